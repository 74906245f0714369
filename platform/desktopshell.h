#pragma once

#include "shell.h"

// Starts executables directly and hands other files to the desktop's opener (xdg-open, under X11 and Wayland alike).
class DesktopShell final : public IShell
{
public:
    bool open(const QString& file, const QString& workingDirectory) override;
};
