#pragma once

#include <QByteArray>
#include <QString>

// Writes `contents` to a temporary file beside `path` and renames it over `path`, so that a reader
// finds the old file or the new one, never half of one. On failure `error` says why and `path` is
// as it was.
bool saveFile(const QString& path, const QByteArray& contents, QString* error);
