#pragma once

#include <QString>

namespace OccasionPaths {

inline const QString kFileName = QStringLiteral("Zuduza.mdb");

// The directory text followed directly by "/Zuduza.mdb", with no check for a trailing "/".
QString joinCurrentDirectory(const QString& directory);
// The folder, a "/" only when it does not already end in one, then "Zuduza.mdb".
QString joinProgramFolder(const QString& folder);

QString currentDirectoryPath(); //!< the process's current directory, read now
QString programFolderPath(); //!< the folder of the running program file

} // namespace OccasionPaths
