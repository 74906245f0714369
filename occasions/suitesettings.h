#pragma once

#include "nextoccurrence.h"

#include <QString>

class QSettings;

// The choices a person may make beyond what the list holds. They are kept in the user's config folder
// (<config>/zuduza/zuduza.conf), never in the list, which other programs and older copies read as it
// is. Without a file, or with a value this version does not know, every choice is the default.
namespace SuiteSettings {

QString filePath(); //!< read afresh each time, so XDG_CONFIG_HOME may change in between

Feb29Rule feb29Rule(); //!< where 29 February falls in common years; 28 February unless chosen otherwise
// False with the reason when the choice could not be kept.
bool setFeb29Rule(Feb29Rule rule, QString* error = nullptr);

bool missedOccasions(); //!< Nudgeling also lists the occasions of the days since its last pass; off unless chosen
// Every list's last pass is forgotten once the choice is kept, so that the next pass over each is a first one.
bool setMissedOccasions(bool on, QString* error = nullptr);

bool reminderNotifications(); //!< Nudgeling reminds through desktop notifications; off unless chosen
bool setReminderNotifications(bool on, QString* error = nullptr);

// The time of day of Nudgeling's daily pass, as "HH:mm"; empty unless chosen. Nudgeling then shows a
// reminder once a day only, however often it runs.
QString dailyAt();
// Only the setting: the timer that runs the pass is the caller's to make or remove.
bool setDailyAt(const QString& at, QString* error = nullptr);

// The calendar collection the list is published to (Nudgeling --publish): its URL, the user name, and
// the command that prints the password (run without a shell, split as a desktop entry's Exec); each empty
// unless chosen. The password itself is never kept here.
QString publishUrl();
QString publishUser();
QString publishPasswordCommand();
// The collection and user name chosen in Brightdate's Publish window.
bool setPublishAccount(const QString& url, const QString& user, QString* error = nullptr);
// How long a publish waits on a server that sends nothing, in seconds: 30 unless chosen.
double publishTimeout();
bool publishAtLogin(); //!< Nudgeling's pass publishes after its reminders; off unless chosen
bool setPublishAtLogin(bool on, QString* error = nullptr);

// Writes what `settings` holds to its file (SettingsFile::writeOut).
bool writeOut(QSettings& settings, QString* error);

} // namespace SuiteSettings
