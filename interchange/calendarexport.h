#pragma once

#include "nextoccurrence.h"
#include "occasionrecord.h"
#include "skippeditems.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

// The list as an iCalendar file (RFC 5545): one all-day event a year per occasion with a usable date,
// "Ann's Birthday", with an alarm "Zuduza in" days before when that is above 0. Each event's UID
// comes from Name, Occasion, Month and Day only, so a calendar that imports the file again updates
// its events instead of adding them twice. An occasion whose first day or the day after it lies
// after 3000 is left out: libical writes no later date (it writes a null time in its place), and
// calendar readers refuse the file that holds one.
struct CalendarExport
{
    QByteArray text; //!< the whole file, UTF-8 with CRLF line ends
    int events = 0;
    SkippedItems skipped; //!< rows without a real date, and rows whose year is before 1 or after 3000
};

// `stamp` is the time the file is made (each event's DTSTAMP); nothing else depends on the time.
CalendarExport calendarText(const QList<OccasionRecord>& rows, Feb29Rule rule, const QDateTime& stamp);

// The same events for a calendar server, one calendar object each. Each is named after its content: the
// suite's prefix and a digest of the event, so that an edited row is another name (a delete and a create),
// an unchanged one the same name in every run; its UID is the name with "@zuduza".
inline constexpr char kEventPrefix[] = "zuduza-";

struct CalendarEvent
{
    QByteArray name; //!< kEventPrefix and hex digits: usable as a file name and in a URL as it is
    QByteArray text; //!< a VCALENDAR holding one VEVENT, UTF-8 with CRLF line ends
};

struct CalendarEvents
{
    QList<CalendarEvent> events;
    SkippedItems skipped; //!< as in CalendarExport
};

CalendarEvents calendarEvents(const QList<OccasionRecord>& rows, Feb29Rule rule, const QDateTime& stamp);
