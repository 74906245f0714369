#pragma once

#include "shell.h"

// Starts executables directly, with no shell, and opens nothing else: QtCore only, for a program that
// has no GUI to hand a document to the desktop's opener with.
class ProgramShell final : public IShell
{
public:
    bool open(const QString& file, const QString& workingDirectory) override;
};
