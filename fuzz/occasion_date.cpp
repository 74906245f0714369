// Any texts as an occasion's Month, Day, Year and Zuduza in, on any day: the two readers of the date
// (from the window's texts and from the stored UTF-8) and the two of the reminder window agree, and a
// date read is the day the occasion really falls on next.
//   input: two bytes of today's date (days after 1 January 1900), then the four texts, each ending at
//   a line feed
#include "check.h"
#include "nextoccurrence.h"
#include "occasiondate.h"
#include "remindin.h"

#include <QByteArrayList>
#include <cstdint>

namespace {

// The month the occasion's text names, as the readers take it: one of the twelve abbreviations.
int monthOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    for (int month = 1; month <= 12; ++month) {
        if (monthText(month) == trimmed)
            return month;
    }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const QDate today = QDate(1900, 1, 1).addDays(data[0] | data[1] << 8);
    QByteArrayList fields = QByteArray(reinterpret_cast<const char*>(data) + 2, qsizetype(size) - 2).split('\n');
    while (fields.size() < 4)
        fields << QByteArray();
    const QString month = QString::fromUtf8(fields[0]);
    const QString day = QString::fromUtf8(fields[1]);
    const QString year = QString::fromUtf8(fields[2]);
    const QString remind = QString::fromUtf8(fields[3]);

    // The stored form of a text is its UTF-8; invalid bytes read as the window would show them.
    const QByteArray monthUtf8 = month.toUtf8();
    const QByteArray dayUtf8 = day.toUtf8();
    const QByteArray yearUtf8 = year.toUtf8();
    const QByteArray remindUtf8 = remind.toUtf8();
    OccurrenceTexts texts;
    const auto next = ComputeNextOccurrence(month, day, year, today, &texts);
    const auto nextUtf8
        = ComputeNextOccurrenceUtf8(monthUtf8.toStdString(), dayUtf8.toStdString(), yearUtf8.toStdString(), today);
    FUZZ_CHECK(next.has_value() == nextUtf8.has_value());
    FUZZ_CHECK(readRemindIn(remind) == readRemindIn(std::string_view(remindUtf8.constData(), remindUtf8.size())));
    if (!next)
        return 0;
    FUZZ_CHECK(next->daysUntil == nextUtf8->daysUntil && next->ordinal == nextUtf8->ordinal);
    FUZZ_CHECK(texts.currentYear == QString::number(today.year()));

    // The next date lies within a year, on the occasion's month and day (29 February kept on the 28th
    // in a year without one), and the ordinal counts the years since the occasion's own.
    FUZZ_CHECK(next->daysUntil >= 0 && next->daysUntil <= 366);
    const QDate on = today.addDays(next->daysUntil);
    const int wantedMonth = monthOf(month);
    const int wantedDay = day.trimmed().toInt();
    FUZZ_CHECK(on.month() == wantedMonth);
    FUZZ_CHECK(on.day() == wantedDay || (wantedMonth == 2 && wantedDay == 29 && on.day() == 28));
    // An empty year is one not known: then there is no ordinal.
    FUZZ_CHECK(year.isEmpty() ? !next->ordinal : next->ordinal == on.year() - year.trimmed().toInt());
    // No day between today and the next date is one.
    if (next->daysUntil > 0) {
        const QDate before = on.addDays(-1);
        FUZZ_CHECK(!(before.month() == wantedMonth && before.day() == wantedDay));
    }
    return 0;
}
