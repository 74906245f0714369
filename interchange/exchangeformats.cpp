#include "exchangeformats.h"

#include "calendarexport.h"
#include "csvtable.h"
#include "vcardreader.h"

#include <stdexcept>

namespace {

// Where the counted texts of the table are translated.
constexpr const char* kContext = "ExchangeFormat";

FormatReading readContacts(QByteArrayView file)
{
    VCardImport cards = readVCards(file);
    return { false, std::move(cards.rows), cards.malformedCards, std::move(cards.cardOfRow), 0, 0, 0 };
}

FormatReading readSpreadsheet(QByteArrayView file)
{
    CsvImport table = readCsv(file);
    return { !table.hasHeader, std::move(table.rows), table.badRows, {}, 0, table.blankRows, table.unclosedQuoteLine };
}

FormatWriting writeCalendar(const QList<OccasionRecord>& rows, Feb29Rule rule, const QDateTime& now)
{
    CalendarExport events = calendarText(rows, rule, now);
    return { std::move(events.text), events.events, events.skipped, events.beyondRange };
}

FormatWriting writeSpreadsheet(const QList<OccasionRecord>& rows, Feb29Rule /*rule*/, const QDateTime& /*now*/)
{
    return { csvText(rows), int(rows.size()), 0 };
}

QList<ExchangeFormat> makeTable()
{
    ExchangeFormat contacts;
    contacts.name = QStringLiteral("Contacts");
    contacts.filter = QStringLiteral("Contacts (vCard)|*.vcf;*.vcard|");
    contacts.suffix = QStringLiteral("vcf");
    contacts.read = readContacts;
    contacts.importCaption = QStringLiteral("Import &Contacts…");
    contacts.importTitle = QStringLiteral("Import Contacts");
    contacts.importFailure = QStringLiteral("The contacts could not be imported.");
    contacts.unreadable
        = { kContext, QT_TRANSLATE_NOOP("ExchangeFormat", "1 contact could not be read and is skipped."),
              QT_TRANSLATE_N_NOOP("ExchangeFormat", "%n contacts could not be read and are skipped.") };
    contacts.tooLong = { kContext,
        QT_TRANSLATE_NOOP("ExchangeFormat", "1 contact has a text longer than 255 characters and is skipped."),
        QT_TRANSLATE_N_NOOP("ExchangeFormat", "%n contacts have a text longer than 255 characters and are skipped.") };

    ExchangeFormat calendar;
    calendar.name = QStringLiteral("Calendar");
    calendar.filter = QStringLiteral("Calendar (iCalendar)|*.ics|");
    calendar.suffix = QStringLiteral("ics");
    calendar.write = writeCalendar;
    calendar.exportCaption = QStringLiteral("Export Ca&lendar…");
    calendar.exportFailure = QStringLiteral("The calendar could not be exported.");

    ExchangeFormat spreadsheet;
    spreadsheet.name = QStringLiteral("Spreadsheet");
    spreadsheet.filter = QStringLiteral("Spreadsheet (CSV)|*.csv|");
    spreadsheet.suffix = QStringLiteral("csv");
    spreadsheet.read = readSpreadsheet;
    spreadsheet.write = writeSpreadsheet;
    spreadsheet.importCaption = QStringLiteral("Import &Spreadsheet…");
    spreadsheet.importTitle = QStringLiteral("Import Spreadsheet");
    spreadsheet.importFailure = QStringLiteral("The spreadsheet could not be imported.");
    spreadsheet.unreadable = { kContext, QT_TRANSLATE_NOOP("ExchangeFormat", "1 row could not be read and is skipped."),
        QT_TRANSLATE_N_NOOP("ExchangeFormat", "%n rows could not be read and are skipped.") };
    spreadsheet.tooLong = { kContext,
        QT_TRANSLATE_NOOP("ExchangeFormat", "1 row has a text longer than 255 characters and is skipped."),
        QT_TRANSLATE_N_NOOP("ExchangeFormat", "%n rows have a text longer than 255 characters and are skipped.") };
    spreadsheet.refusal = QStringLiteral("%1 holds no occasions: its first row must name the columns Name, Occasion, "
                                         "Month, Day, Year and Zuduza in.");
    spreadsheet.exportCaption = QStringLiteral("Export Sp&readsheet…");
    spreadsheet.exportFailure = QStringLiteral("The spreadsheet could not be exported.");

    return { contacts, calendar, spreadsheet };
}

} // namespace

const QList<ExchangeFormat>& exchangeFormats()
{
    static const QList<ExchangeFormat> table = makeTable();
    return table;
}

const ExchangeFormat& exchangeFormat(QStringView name)
{
    for (const ExchangeFormat& format : exchangeFormats()) {
        if (format.name == name)
            return format;
    }
    throw std::invalid_argument("no exchange format called " + name.toString().toStdString());
}
