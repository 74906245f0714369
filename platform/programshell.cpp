/*
 * Starts an existing executable file detached, with no arguments, in the given directory; any
 * other file returns false.
 */
#include "programshell.h"

#include <QFileInfo>
#include <QProcess>

bool ProgramShell::open(const QString& file, const QString& workingDirectory)
{
    const QFileInfo info(file);
    if (!info.isFile() || !info.isExecutable())
        return false;
    return QProcess::startDetached(info.absoluteFilePath(), {}, workingDirectory);
}
