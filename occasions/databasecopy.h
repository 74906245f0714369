#pragma once

#include <QString>

// A consistent copy of an open or closed occasion list, made through the engine's online backup into
// a temporary file beside the target and renamed over it. Throws StoreError; never touches source.
void copyDatabase(const QString& sourcePath, const QString& targetPath);
