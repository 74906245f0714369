#pragma once

#include <QDate>
#include <QString>

// The reminders Nudgeling has shown today for each list, kept in the user's state folder
// (<state>/zuduza/Shown.conf) so that a second pass on the same day shows nothing already shown. Like
// the pass record, each list has a group named by a hash of its canonical path; a day's keys replace the
// day before's.
//
// A pass claims a reminder before it shows it and gives the claim back when it reached nobody. Each
// claim reads, checks and writes the record under a lock file beside it, so that of two passes started
// together only one finds a reminder unshown.
namespace ShownRecord {

QString filePath(); //!< read afresh each time, so XDG_STATE_HOME may change in between
QString lockPath(); //!< the lock held around each claim and release

// The key of one reminder: the row and what it said, so that a row changed since says its new words.
QString reminderKey(qint64 row, const QString& sentence);

// Adds the key to the day's unless it is there already. False: shown today before (or being shown by
// another pass now). True also when the claim could not be kept, with the reason in `error`: a reminder
// shown twice is better than one never shown.
bool claim(const QString& list, const QDate& day, const QString& key, QString* error = nullptr);
// Takes the key out of the day's again: the reminder reached nobody, so a later pass shows it. False with
// the reason when the record could not be changed.
bool release(const QString& list, const QDate& day, const QString& key, QString* error = nullptr);

} // namespace ShownRecord
