/*
 * Reads and writes the three reminder settings through the suite's settings file, two as on/off
 * values and the daily time as a plain string.
 */
#include "remindersettings.h"

#include "onoffsetting.h"
#include "passrecord.h"
#include "settingsfile.h"

namespace ReminderSettings {

namespace {
const OnOffSetting kMissed(QStringLiteral("Reminder/MissedOccasions"));
const OnOffSetting kNotifications(QStringLiteral("Reminder/Notifications"));
const QString kDailyAtKey = QStringLiteral("Reminder/DailyAt");
} // namespace

bool missedOccasions()
{
    return kMissed.isOn();
}

bool setMissedOccasions(bool on, QString* error)
{
    // When the choice could not be kept, the pass records stay as they are.
    if (!kMissed.set(on, error))
        return false;
    // Days counted before a change would list occasions that were never missed: counting starts afresh.
    PassRecord::forgetAll();
    return true;
}

bool reminderNotifications()
{
    return kNotifications.isOn();
}

bool setReminderNotifications(bool on, QString* error)
{
    return kNotifications.set(on, error);
}

QString dailyAt()
{
    return SettingsFile::value(kDailyAtKey);
}

// The text is kept as given; nothing here checks that it is "HH:mm".
bool setDailyAt(const QString& at, QString* error)
{
    return SettingsFile::setValue(kDailyAtKey, at, error);
}

} // namespace ReminderSettings
