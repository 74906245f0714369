#pragma once

#include "occasionrecord.h"
#include "storeerror.h"

#include <QList>
#include <QString>

// Whole-list reading and writing for what moves many rows at once (imports, exports), each on a
// connection of its own that is closed again before the call returns. Failures throw StoreError.

QList<OccasionRecord> readOccasions(const QString& path); //!< every row, in the table's order

// Adds the rows in one transaction: all of them are in the list afterwards, or none.
void addOccasions(const QString& path, const QList<OccasionRecord>& rows);
