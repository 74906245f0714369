/*
 * Holds the fixed table of exchange formats (contacts, calendar and spreadsheet), each pairing its
 * menu texts with adapter functions that turn the vCard, iCalendar and CSV modules' results into
 * FormatReading and FormatWriting. The table is built on first use and kept for the program's
 * life. Its texts stay in English and are translated through shownText, in the same context they
 * are marked in. Callers find a format by its untranslated name.
 */
#include "exchangeformats.h"

#include "calendarexport.h"
#include "csvtable.h"
#include "vcardreader.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {

// Where the counted texts of the table are translated.
constexpr const char* kContext = "ExchangeFormat";

FormatReading readContacts(QByteArrayView file)
{
    VCardImport cards = readVCards(file);
    // Contact files are never refused. Each row keeps its card number, so the rows from one card
    // stay one item, and no quote line applies.
    return { false, std::move(cards.rows), cards.skipped, std::move(cards.cardOfRow), 0 };
}

FormatReading readSpreadsheet(QByteArrayView file)
{
    CsvImport table = readCsv(file);
    // Without the header row the file is refused. The empty item list means each row counts as its
    // own item.
    return { !table.hasHeader, std::move(table.rows), table.skipped, {}, table.unclosedQuoteLine };
}

FormatWriting writeCalendar(const QList<OccasionRecord>& rows, Feb29Rule rule, const QDateTime& now)
{
    CalendarExport events = calendarText(rows, rule, now);
    return { std::move(events.text), events.events, events.skipped };
}

// Every row is written, so the count is the list's size and nothing is skipped; the rule and the
// time have no effect on CSV.
FormatWriting writeSpreadsheet(const QList<OccasionRecord>& rows, Feb29Rule /*rule*/, const QDateTime& /*now*/)
{
    return { csvText(rows), int(rows.size()), {} };
}

// QT_TRANSLATE_NOOP only marks each text for lupdate and yields the English. Translation waits for
// shownText, so a text marked in any context other than kContext would not be found.
QList<ExchangeFormat> makeTable()
{
    ExchangeFormat contacts;
    contacts.name = QStringLiteral("Contacts");
    //: the file chooser's filter: its name, then after | the patterns, which stay as they are
    contacts.filter = QString::fromUtf8(QT_TRANSLATE_NOOP("ExchangeFormat", "Contacts (vCard)|*.vcf;*.vcard|"));
    contacts.suffix = QStringLiteral("vcf");
    contacts.read = readContacts;
    contacts.importCaption = QString::fromUtf8(QT_TRANSLATE_NOOP("ExchangeFormat", "Import &Contacts…"));
    contacts.importTitle = QString::fromUtf8(QT_TRANSLATE_NOOP("ExchangeFormat", "Import Contacts"));
    contacts.importFailure
        = QString::fromUtf8(QT_TRANSLATE_NOOP("ExchangeFormat", "The contacts could not be imported."));
    // Counted messages carry the context pointer, so CountedMessage::text translates them itself
    // rather than through shownText.
    contacts.unreadable
        = { kContext, QT_TRANSLATE_NOOP("ExchangeFormat", "1 contact could not be read and is skipped."),
              QT_TRANSLATE_N_NOOP("ExchangeFormat", "%n contacts could not be read and are skipped.") };
    contacts.tooLong = { kContext,
        QT_TRANSLATE_NOOP("ExchangeFormat", "1 contact has a text longer than 255 characters and is skipped."),
        QT_TRANSLATE_N_NOOP("ExchangeFormat", "%n contacts have a text longer than 255 characters and are skipped.") };

    // The calendar has no reader, so it appears only under Export.
    ExchangeFormat calendar;
    calendar.name = QStringLiteral("Calendar");
    calendar.filter = QString::fromUtf8(QT_TRANSLATE_NOOP("ExchangeFormat", "Calendar (iCalendar)|*.ics|"));
    calendar.suffix = QStringLiteral("ics");
    calendar.write = writeCalendar;
    calendar.exportCaption = QString::fromUtf8(QT_TRANSLATE_NOOP("ExchangeFormat", "Export Ca&lendar…"));
    calendar.exportFailure
        = QString::fromUtf8(QT_TRANSLATE_NOOP("ExchangeFormat", "The calendar could not be exported."));

    ExchangeFormat spreadsheet;
    spreadsheet.name = QStringLiteral("Spreadsheet");
    spreadsheet.filter = QString::fromUtf8(QT_TRANSLATE_NOOP("ExchangeFormat", "Spreadsheet (CSV)|*.csv|"));
    spreadsheet.suffix = QStringLiteral("csv");
    spreadsheet.read = readSpreadsheet;
    spreadsheet.write = writeSpreadsheet;
    spreadsheet.importCaption = QString::fromUtf8(QT_TRANSLATE_NOOP("ExchangeFormat", "Import &Spreadsheet…"));
    spreadsheet.importTitle = QString::fromUtf8(QT_TRANSLATE_NOOP("ExchangeFormat", "Import Spreadsheet"));
    spreadsheet.importFailure
        = QString::fromUtf8(QT_TRANSLATE_NOOP("ExchangeFormat", "The spreadsheet could not be imported."));
    spreadsheet.unreadable = { kContext, QT_TRANSLATE_NOOP("ExchangeFormat", "1 row could not be read and is skipped."),
        QT_TRANSLATE_N_NOOP("ExchangeFormat", "%n rows could not be read and are skipped.") };
    spreadsheet.tooLong = { kContext,
        QT_TRANSLATE_NOOP("ExchangeFormat", "1 row has a text longer than 255 characters and is skipped."),
        QT_TRANSLATE_N_NOOP("ExchangeFormat", "%n rows have a text longer than 255 characters and are skipped.") };
    //: %1 the file chosen; the column names stay in English: they are the spreadsheet's own
    spreadsheet.refusal = QString::fromUtf8(QT_TRANSLATE_NOOP("ExchangeFormat",
        "%1 holds no occasions: its first row must name the columns Name, Occasion, Month, Day, Year and Zuduza in."));
    spreadsheet.exportCaption = QString::fromUtf8(QT_TRANSLATE_NOOP("ExchangeFormat", "Export Sp&readsheet…"));
    spreadsheet.exportFailure
        = QString::fromUtf8(QT_TRANSLATE_NOOP("ExchangeFormat", "The spreadsheet could not be exported."));

    // This order is the menu order that exchangeFormats promises.
    return { contacts, calendar, spreadsheet };
}

} // namespace

QString shownText(const QString& text)
{
    // The English text is the lookup key, so a text missing from the translation comes back as
    // given.
    return QCoreApplication::translate(kContext, text.toUtf8().constData());
}

const QList<ExchangeFormat>& exchangeFormats()
{
    // The function-local static is built once, on the first call, and references to its rows stay
    // valid afterwards.
    static const QList<ExchangeFormat> table = makeTable();
    return table;
}

const ExchangeFormat& exchangeFormat(QStringView name)
{
    for (const ExchangeFormat& format : exchangeFormats()) {
        if (format.name == name)
            return format;
    }
    // Names compare exactly, letter case included; an unknown name is a caller's error, not a
    // file's.
    throw std::invalid_argument("no exchange format called " + name.toString().toStdString());
}
