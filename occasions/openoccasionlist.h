#pragma once

#include "openmode.h"
#include "sqlitehandle.h"

#include <QString>
#include <QStringList>

// Opens an existing occasion list, after checking that the file is one; never creates or changes it.
SqliteDb openOccasionList(const QString& path, OpenMode mode, QStringList* columnsInTableOrder = nullptr);
