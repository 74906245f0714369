#pragma once

#include "calendarexport.h"
#include "calendarserver.h"

#include <QHash>
#include <QString>
#include <functional>

// The one-way publish of the list's events into a calendar collection the suite owns. Only items named
// as the suite names them (kEventPrefix, a digest, ".ics") are ever written or deleted; the others are
// someone else's. What the server held after the last publish (those items' ETags and the sync token)
// is kept in a state file, never in the list, written whole or not at all.
namespace Publisher {

struct State
{
    QString collection; //!< the URL the state is about: another URL starts afresh
    QString located; //!< the calendar collection that URL led to; empty until found
    QByteArray token;
    QHash<QString, QByteArray> items; //!< the suite's items on the server, name -> ETag ("" when unknown)
};

State readState(const QString& path, const QString& collection);
bool writeState(const QString& path, const State& state, QString* error);

struct Result
{
    bool ok = false;
    QString message; //!< what went wrong, or what was done
    int created = 0;
    int deleted = 0;
};

// Told before each write how many of the writes this publish plans are done; returns false to stop
// there, as a Cancel does.
using Progress = std::function<bool(int done, int total)>;

// Brings the collection to hold exactly `events` among the suite's items: a new one is created, one no
// longer in the list deleted, an unchanged one left alone. The collection the URL leads to is found once
// and kept with the state; a missing one is made first. Every
// failure is reported, never retried in a loop; the state file then says what the server holds as far
// as is known. Stopped by `progress`, it is a failure that says so, and the state file holds what was
// done until then.
Result publish(ICalendarServer& server,
    const QList<CalendarEvent>& events,
    const QString& statePath,
    const QString& collection,
    const Progress& progress = {});

inline const QString kCollectionName = QStringLiteral("Brightdate occasions");

} // namespace Publisher
