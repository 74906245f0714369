#pragma once

#include <QString>

// How Nudgeling reminds, kept in the suite's settings file (SettingsFile), never in the list. Brightdate's
// Options menu writes them, Nudgeling's pass reads them. Without a file, or with a value this version does
// not know, each is off.
namespace ReminderSettings {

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

} // namespace ReminderSettings
