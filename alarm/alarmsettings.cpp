/*
 * Reads and writes the alarm clock's choices through OnOffSetting and SettingsFile; turning
 * keeping off also forgets the kept rows.
 */
#include "alarmsettings.h"

#include "keptalarms.h"
#include "onoffsetting.h"
#include "settingsfile.h"

namespace AlarmSettings {

namespace {
const OnOffSetting kNotifications(QStringLiteral("Alarm/Notifications"));
const QString kSnoozeKey = QStringLiteral("Alarm/SnoozeMinutes");
const OnOffSetting kKeep(QStringLiteral("Alarm/KeepAlarms"));
} // namespace

bool notifications()
{
    return kNotifications.isOn();
}

bool setNotifications(bool on, QString* error)
{
    return kNotifications.set(on, error);
}

int snoozeMinutes()
{
    bool read = false;
    const int minutes = SettingsFile::value(kSnoozeKey).toInt(&read);
    // Text that is not a number, zero, negative or over kLongestSnooze reads as 0, no snooze:
    // "1500" gives 0.
    return read && minutes > 0 && minutes <= kLongestSnooze ? minutes : 0;
}

bool setSnoozeMinutes(int minutes, QString* error)
{
    // Written unchecked; the read limits it.
    return SettingsFile::setValue(kSnoozeKey, QString::number(minutes), error);
}

bool keepAlarms()
{
    return kKeep.isOn();
}

bool setKeepAlarms(bool on, QString* error)
{
    if (!kKeep.set(on, error))
        return false;
    // Forgotten only once the setting was written, so a failed write leaves the rows kept.
    if (!on)
        KeptAlarms::forget();
    return true;
}

} // namespace AlarmSettings
