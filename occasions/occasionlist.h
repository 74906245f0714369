#pragma once

#include "storeerror.h"

#include <QString>

// Closes every snapshot, then every connection and record-source table of this process.
void CloseAllDatabaseObjects();

// Makes a new occasion list of the shape in schema.sql (table Calender, six text columns, index Name).
// Refuses to touch an existing file.
void createOccasionList(const QString& path);
