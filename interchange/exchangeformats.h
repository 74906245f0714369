#pragma once

#include "countedmessage.h"
#include "nextoccurrence.h"
#include "occasionrecord.h"
#include "skippeditems.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

// What a reader makes of a file's bytes.
struct FormatReading
{
    bool refused = false; //!< the file is not of this kind at all: nothing is offered
    QList<OccasionRecord> rows; //!< the texts as they stand, usable dates or not
    SkippedItems skipped; //!< items of the file left out: unreadable, blank, and once cleaned, too long
    QList<int> itemOfRow; //!< for each row, the item (card) it comes from; empty: every row is an item
    int unclosedQuoteLine = 0; //!< the line (from 1) where a quote begins that never closes, 0 when none
};

// What a writer makes of the list.
struct FormatWriting
{
    QByteArray bytes; //!< the whole file
    int written = 0; //!< occasions in the file
    SkippedItems skipped; //!< occasions left out: without a real date, or with a year the format cannot hold
};

// Readers and writers are pure: bytes in, rows out and back, with no windows and no store, so that
// they can run anywhere.
using FormatReader = FormatReading (*)(QByteArrayView file);
// `now` is the time the file is made; `rule` places 29 February in common years.
using FormatWriter = FormatWriting (*)(const QList<OccasionRecord>& rows, Feb29Rule rule, const QDateTime& now);

// One file format the calendar exchanges occasions through, with everything the File menu and the
// import and export commands say about it. A format with a reader is offered under Import, one with a
// writer under Export, each in the order of the table.
struct ExchangeFormat
{
    QString name; //!< "Contacts": finds the row, and names the menu entries (mnuImportContacts)
    QString filter; //!< the file chooser's pairs: "Contacts (vCard)|*.vcf;*.vcard|"
    QString suffix; //!< added to a file name saved without one
    FormatReader read = nullptr; //!< none: the format is not imported
    FormatWriter write = nullptr; //!< none: the format is not exported

    QString importCaption; //!< "Import &Contacts…"
    QString importTitle; //!< the preview's title
    QString importFailure; //!< what the window says when the import fails unreported
    CountedMessage unreadable; //!< items the reader could not read
    CountedMessage tooLong; //!< items with a text too long to keep
    QString refusal; //!< %1 (the file) is not of this kind

    QString exportCaption; //!< "Export Ca&lendar…"
    QString exportFailure; //!< what the window says when the export fails unreported
};

// Every format, in menu order.
const QList<ExchangeFormat>& exchangeFormats();
// A text of the table (caption, title, failure, filter, refusal) in the person's language: the table keeps
// the English, made once, and each is translated where it is shown.
QString shownText(const QString& text);

// The format called `name`; throws std::invalid_argument for a name the table does not hold.
const ExchangeFormat& exchangeFormat(QStringView name);
