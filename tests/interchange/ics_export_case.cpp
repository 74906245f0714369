// Writes the calendar export of a fixed list and prints, as JSON, what the day count says about each
// of its occasions on a table of days, for check_ics_export.py to compare with its own expansion.
//   ics_export_case FOLDER
#include "calendarexport.h"
#include "occasionfixture.h"
#include "savefile.h"

#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>

namespace {

const QList<OccasionRecord> kRows = {
    occasion("Ann", "Birthday", "Mar", "14", "1970", "10"),
    occasion("Leap", "Birthday", "Feb", "29", "1980", "0"),
    occasion("Eve", "Birthday", "Feb", "28", "1975", "2.5"),
    occasion("March", "Wedding Anniversary", "Mar ", " 1", "1985", "30"),
    occasion("New Year", "Birthday", "Jan", "1", "2000", "1"),
    occasion("Old Year", "Birthday", "Dec", "31", "1990", ""),
    occasion("Far ahead", "Birthday", "Aug", "8", "1960", "1,000"),
    occasion("Cleo", "Birthday", "Feb", "29", "", "3"),
    occasion("Dan", "Birthday", "Jul", "04", "", "0"),
    occasion("Smith, \"Zoë\"; Jr. \\ a name long enough that the line must be folded ✓",
        "Wedding\nAnniversary",
        "Jun",
        "20",
        "1998",
        "7"),
    occasion(QString(40, QChar(0x00f6)) + QString(20, QChar(0x2713)), "Birthday", "May", "5", "1950", "1"),
    occasion("Not a date", "Birthday", "Apr", "31", "1970", "1"),
    occasion("Not a leap year", "Birthday", "Feb", "29", "1981", "1"),
    occasion("First year", "Birthday", "Jan", "1", "0001", "1"),
};

// Rows the file holds that begin after every day checked: the last days a calendar file can hold.
const QList<OccasionRecord> kLater = {
    occasion("Far future", "Birthday", "Dec", "30", "3000", "1"),
    occasion("Future leap", "Birthday", "Feb", "29", "2996", "0"),
};

// Rows whose event would begin or end after the last year a calendar file can hold: left out.
const QList<OccasionRecord> kBeyond = {
    occasion("Last day", "Birthday", "Dec", "31", "3000", "1"),
    occasion("Next year", "Birthday", "Jan", "1", "3001", "1"),
    occasion("Last year", "Birthday", "Dec", "31", "9999", "1"),
};

// The days ahead of the alarms whose "Zuduza in" is not plain digits: a fraction rounds half to even,
// and thousands are grouped as the user writes them.
const QHash<QString, int> kAlarmDays = { { "2.5", 2 }, { "1,000", 1000 } };

const QList<QDate> kToday = { QDate(2023, 2, 28), QDate(2023, 3, 1), QDate(2024, 2, 28), QDate(2024, 2, 29),
    QDate(2024, 3, 1), QDate(2025, 2, 28), QDate(2025, 3, 1), QDate(2027, 3, 1), QDate(2025, 1, 1), QDate(2025, 3, 14),
    QDate(2025, 3, 15), QDate(2025, 12, 31) };

const QList<std::pair<const char*, Feb29Rule>> kRules
    = { { "feb28", Feb29Rule::ObservedOnFeb28 }, { "mar1", Feb29Rule::ObservedOnMar1 } };

QString summaryOf(const OccasionRecord& row)
{
    return row.name + QLatin1String("'s ") + row.occasion;
}

bool write(const QString& path, const QByteArray& text)
{
    QString error;
    if (saveFile(path, text, &error))
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QJsonObject rules;
    for (const auto& [name, rule] : kRules) {
        // The second export runs later and over the rows in another order: its UIDs must not change.
        const QList<OccasionRecord> rows = kRows + kLater + kBeyond;
        QList<OccasionRecord> reversed = rows;
        std::reverse(reversed.begin(), reversed.end());
        const CalendarExport first = calendarText(rows, rule, QDateTime(QDate(2025, 1, 1), QTime(8, 0), Qt::UTC));
        const CalendarExport second = calendarText(reversed, rule, QDateTime(QDate(2026, 6, 1), QTime(9, 30), Qt::UTC));
        const QString firstPath = folder.filePath(QLatin1String(name) + QLatin1String("-first.ics"));
        const QString secondPath = folder.filePath(QLatin1String(name) + QLatin1String("-second.ics"));
        if (!write(firstPath, first.text) || !write(secondPath, second.text))
            return 1;

        QJsonArray expected;
        QJsonObject alarms;
        for (const OccasionRecord& row : kRows) {
            if (!ComputeNextOccurrence(row.month, row.day, row.year, kToday.front(), nullptr, rule))
                continue;
            alarms[summaryOf(row)] = kAlarmDays.value(row.zuduzaIn, row.zuduzaIn.toInt());
            for (const QDate& today : kToday) {
                const auto next = ComputeNextOccurrence(row.month, row.day, row.year, today, nullptr, rule);
                if (!next)
                    return 1;
                expected.append(QJsonObject { { "today", today.toString(Qt::ISODate) }, { "summary", summaryOf(row) },
                    { "days", next->daysUntil } });
            }
        }
        for (const OccasionRecord& row : kLater)
            alarms[summaryOf(row)] = row.zuduzaIn.toInt();
        rules[QLatin1String(name)]
            = QJsonObject { { "first", firstPath }, { "second", secondPath }, { "events", first.events },
                  { "skipped", first.skipped.noRealDate }, { "beyondRange", first.skipped.beyondRange },
                  { "beyond", int(kBeyond.size()) }, { "alarms", alarms }, { "expected", expected } };
    }
    std::fputs(QJsonDocument(rules).toJson().constData(), stdout);
    return 0;
}
