/*
 * Builds the list file's path from a given directory or from the process's current one.
 */
#include "occasionpaths.h"

#include <QDir>

namespace OccasionPaths {

QString joinCurrentDirectory(const QString& directory)
{
    return directory + QLatin1Char('/') + kFileName;
}

QString currentDirectoryPath()
{
    return joinCurrentDirectory(QDir::currentPath());
}

} // namespace OccasionPaths
