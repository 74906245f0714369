#pragma once

#include <QDate>
#include <QString>

// The reminders Nudgeling has shown today for each list, kept in the user's state folder
// (<state>/zuduza/Shown.conf) so that a second pass on the same day shows nothing already shown. Like
// the pass record, each list has a group named by a hash of its canonical path; a day's keys replace the
// day before's.
namespace ShownRecord {

QString filePath(); //!< read afresh each time, so XDG_STATE_HOME may change in between

// The key of one reminder: the row and what it said, so that a row changed since says its new words.
QString reminderKey(qint64 row, const QString& sentence);

bool wasShown(const QString& list, const QDate& day, const QString& key);
// Adds the key to the day's; QSettings replaces the file in one step. False with the reason when it
// could not be kept.
bool markShown(const QString& list, const QDate& day, const QString& key, QString* error = nullptr);

} // namespace ShownRecord
