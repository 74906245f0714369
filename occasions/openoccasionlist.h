#pragma once

#include "openmode.h"
#include "sqlitehandle.h"

#include <QString>
#include <QStringList>
#include <chrono>

// What opening found out about the table Calender.
struct OccasionTable
{
    QStringList columns; //!< the six names as the table spells them, in its order
    // The name that reaches the engine's own row number: rowid, _rowid_ or oid, the first that no column of
    // the table takes. A column called rowid would otherwise stand in for it, and one edit change many rows.
    QString key;
};

// Opens an existing occasion list, after checking that the file is one; never creates it, nor changes
// it but for rolling back a save that a stopped program left unfinished (as every engine that may write
// the file does on opening it). Read-only opening runs no statement that writes.
SqliteDb openOccasionList(const QString& path, OpenMode mode, OccasionTable* table = nullptr);

// How long every handle, open or still to be opened, waits for another program's lock before the "in use"
// failure: five seconds unless changed. Tests that hold a lock on purpose shorten it, so as not to wait.
// Returns the wait it replaces.
std::chrono::milliseconds setLockWait(std::chrono::milliseconds wait);
