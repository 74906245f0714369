#pragma once

#include <QString>

// The alarm clock's choices in the suite's settings file, made in Brightdate's Options menu and read by
// the alarm window of Brightdate and of Chimewatch each time it needs them, so a choice made meanwhile
// counts from the next alarm on. Without a file, or with a value this version does not know, each is off.
namespace AlarmSettings {

bool notifications(); //!< a message alarm rings as an urgent desktop notification instead of its window
bool setNotifications(bool on, QString* error = nullptr);

int snoozeMinutes(); //!< what "Snooze N Minutes" offers; 0: no snooze
bool setSnoozeMinutes(int minutes, QString* error = nullptr);

//! The rows are kept in the state folder while they change and restored when the alarm clock opens.
bool keepAlarms();
//! Turned off, the kept rows are removed too.
bool setKeepAlarms(bool on, QString* error = nullptr);

//! The longest snooze taken from the file: a day, after which the same alarm would ring anyway.
inline constexpr int kLongestSnooze = 24 * 60;

} // namespace AlarmSettings
