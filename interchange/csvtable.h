#pragma once

#include "occasionrecord.h"
#include "skippeditems.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// The list as a spreadsheet file: CSV after RFC 4180 in UTF-8, the six column names as the header
// row, records ended by CRLF. A field is quoted when it holds a comma, a quote, a line break or
// blanks at either end. A text that begins with =, +, -, @, a tab or a carriage return (after any
// apostrophes) gets one apostrophe in front, so that no spreadsheet takes it for a formula.
QByteArray csvText(const QList<OccasionRecord>& rows);

struct CsvImport
{
    bool hasHeader = false; //!< the first record names the six columns in order; without it nothing is read
    QList<OccasionRecord> rows; //!< the texts as they stand, usable dates or not
    SkippedItems skipped; //!< unreadable and blank records
    int unclosedQuoteLine = 0; //!< the line (from 1) where a quote begins that never closes, 0 when none
};

// Reads a CSV file with the header csvText writes (names in any letter case, blanks around them
// ignored). Only the file's start may hold a UTF-8 byte order mark; one further on is text. Line ends
// may be CRLF, LF or CR. Records whose fields are all empty or blank, as spreadsheets leave below a
// table, are passed over and counted. A quote that never closes takes the rest of the file into its
// record, which is bad. The apostrophe csvText puts before a formula character is removed again.
CsvImport readCsv(QByteArrayView file);
