#include "occasionpaths.h"

#include <QCoreApplication>
#include <QDir>

namespace OccasionPaths {

QString joinCurrentDirectory(const QString& directory)
{
    return directory + QLatin1Char('/') + kFileName;
}

QString joinProgramFolder(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + kFileName : folder + QLatin1Char('/') + kFileName;
}

QString currentDirectoryPath()
{
    return joinCurrentDirectory(QDir::currentPath());
}

QString programFolderPath()
{
    return joinProgramFolder(QCoreApplication::applicationDirPath());
}

} // namespace OccasionPaths
