#pragma once

#include <QString>

class IShell
{
public:
    virtual ~IShell() = default;
    /** Starts an executable directly (no shell, no arguments) in workingDirectory, or opens any other
        file with its associated program. Fails quietly: the result is only for callers that care. */
    virtual bool open(const QString& file, const QString& workingDirectory) = 0;
};
