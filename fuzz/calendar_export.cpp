// Any texts in the six columns, as a list may hold them: the calendar export counts every row once,
// as an event, as without a real date or as beyond range, and libical is handed nothing it cannot write.
#include "calendarexport.h"
#include "check.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Rows end at a NUL and columns at a unit separator, so that any other byte can stand in a text.
    QList<OccasionRecord> rows;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QByteArray& record : input.split('\0')) {
        OccasionRecord row;
        qsizetype column = 0;
        for (const QByteArray& text : record.split('\x1f')) {
            if (column < qsizetype(kOccasionColumns.size()))
                row.text(kOccasionColumns[size_t(column++)]) = QString::fromUtf8(text);
        }
        rows.append(row);
    }
    for (const Feb29Rule rule : { Feb29Rule::ObservedOnFeb28, Feb29Rule::ObservedOnMar1 }) {
        const CalendarExport calendar = calendarText(rows, rule, QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
        FUZZ_CHECK(calendar.events + calendar.skipped.noRealDate + calendar.skipped.beyondRange == rows.size());
        FUZZ_CHECK(!calendar.text.contains("00000000T000000")); // the null time libical writes for a date it cannot
        FUZZ_CHECK(calendar.text.startsWith("BEGIN:VCALENDAR\r\n") && calendar.text.endsWith("END:VCALENDAR\r\n"));
        FUZZ_CHECK(calendar.text.count("BEGIN:VEVENT\r\n") == calendar.events);
    }
    return 0;
}
