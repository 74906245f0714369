#pragma once

#include <QString>

namespace OccasionPaths {

inline const QString kFileName = QStringLiteral("Zuduza.mdb");

// The directory text followed directly by "/Zuduza.mdb", with no check for a trailing "/".
QString joinCurrentDirectory(const QString& directory);

QString currentDirectoryPath(); //!< the process's current directory, read now

} // namespace OccasionPaths
