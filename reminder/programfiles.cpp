/*
 * Locates Nudgeling's modules from the running program's own path, preferring a file beside the
 * program over the installed module folder.
 */
#include "programfiles.h"

#include "suite.h"

#include <QDir>
#include <QFileInfo>

namespace ProgramFiles {

QString programFolder()
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QFileInfo(program).absolutePath();
}

QString moduleFile(const QString& name)
{
    const QDir programs(programFolder());
    QString beside = programs.filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    // cleanPath removes any "." or ".." steps the joined path holds.
    return QDir::cleanPath(programs.filePath(Suite::kModuleFolderFromPrograms + QLatin1Char('/') + name));
}

} // namespace ProgramFiles
