#include "alarmsettings.h"

#include "keptalarms.h"
#include "settingsfile.h"

namespace AlarmSettings {

namespace {
const QString kNotificationsKey = QStringLiteral("Alarm/Notifications");
const QString kSnoozeKey = QStringLiteral("Alarm/SnoozeMinutes");
const QString kKeepKey = QStringLiteral("Alarm/KeepAlarms");
const QString kOn = QStringLiteral("true");
const QString kOff = QStringLiteral("false");
} // namespace

bool notifications()
{
    return SettingsFile::value(kNotificationsKey) == kOn;
}

bool setNotifications(bool on, QString* error)
{
    return SettingsFile::setValue(kNotificationsKey, on ? kOn : kOff, error);
}

int snoozeMinutes()
{
    bool read = false;
    const int minutes = SettingsFile::value(kSnoozeKey).toInt(&read);
    return read && minutes > 0 && minutes <= kLongestSnooze ? minutes : 0;
}

bool setSnoozeMinutes(int minutes, QString* error)
{
    return SettingsFile::setValue(kSnoozeKey, QString::number(minutes), error);
}

bool keepAlarms()
{
    return SettingsFile::value(kKeepKey) == kOn;
}

bool setKeepAlarms(bool on, QString* error)
{
    if (!SettingsFile::setValue(kKeepKey, on ? kOn : kOff, error))
        return false;
    if (!on)
        KeptAlarms::forget();
    return true;
}

} // namespace AlarmSettings
