#pragma once

#include "nextoccurrence.h"
#include "occasionrecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

// The list as an iCalendar file (RFC 5545): one all-day event a year per occasion with a usable date,
// "Ann's Birthday", with an alarm "Zuduza in" days before when that is above 0. Each event's UID
// comes from Name, Occasion, Month and Day only, so a calendar that imports the file again updates
// its events instead of adding them twice.
struct CalendarExport
{
    QByteArray text; //!< the whole file, UTF-8 with CRLF line ends
    int events = 0;
    int skipped = 0; //!< rows whose Month, Day and Year make no date
};

// `stamp` is the time the file is made (each event's DTSTAMP); nothing else depends on the time.
CalendarExport calendarText(const QList<OccasionRecord>& rows, Feb29Rule rule, const QDateTime& stamp);
