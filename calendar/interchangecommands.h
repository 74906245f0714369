#pragma once

#include "importpreview.h"
#include "services.h"

class RecordSource;

// Occasions in from other programs' files and out to them. Each command works on the list that
// `source` has open, writes the pending edit first so that what is shown is what moves, and throws
// what it does not report itself (StoreError and the like).

enum class ImportKind {
    Contacts, //!< a vCard file, as address books export them
    Spreadsheet, //!< a CSV file with the six column names as its header
};

// Reads the file the person picks, previews what it would add (leaving out rows the list already has)
// and, once confirmed, adds all of it in one transaction. The record source is refreshed afterwards.
void importOccasions(RecordSource& source, Services& services, IImportPreview& preview, ImportKind kind);

enum class ExportKind {
    Calendar, //!< iCalendar: yearly all-day events, 29 February placed as the person chose
    Spreadsheet, //!< CSV with the six columns
};

// Writes the whole list to the file the person picks, through a temporary file, and says what it wrote.
void exportOccasions(RecordSource& source, Services& services, ExportKind kind);
