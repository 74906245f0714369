#pragma once

#include "shell.h"

// Starts executables directly and hands other files to the desktop's opener (xdg-open on X11).
class DesktopShell final : public IShell
{
public:
    bool open(const QString& file, const QString& workingDirectory) override;
};
