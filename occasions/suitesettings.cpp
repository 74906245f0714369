/*
 * Reads and writes the user's choices through SettingsFile, one key per choice, with booleans
 * stored as the texts "true" and "false". A reader maps any value it does not recognise, or a
 * missing one, to the default. A setter passes on the write's result and its reason.
 */
#include "suitesettings.h"

#include "passrecord.h"
#include "settingsfile.h"

namespace SuiteSettings {

namespace {

const QString kFeb29Key = QStringLiteral("Occasions/Feb29InCommonYears");
const QString kFeb28 = QStringLiteral("Feb28");
const QString kMar1 = QStringLiteral("Mar1");
const QString kMissedKey = QStringLiteral("Reminder/MissedOccasions");
const QString kNotificationsKey = QStringLiteral("Reminder/Notifications");
const QString kDailyAtKey = QStringLiteral("Reminder/DailyAt");
const QString kPublishUrlKey = QStringLiteral("Publish/Url");
const QString kPublishUserKey = QStringLiteral("Publish/User");
const QString kPasswordCommandKey = QStringLiteral("Publish/PasswordCommand");
const QString kPublishTimeoutKey = QStringLiteral("Publish/TimeoutSeconds");
const QString kPublishAtLoginKey = QStringLiteral("Publish/AtLogin");
constexpr double kDefaultPublishTimeout = 30;
const QString kOn = QStringLiteral("true");
const QString kOff = QStringLiteral("false");

using SettingsFile::setValue;
using SettingsFile::value;

} // namespace

bool writeOut(QSettings& settings, QString* error)
{
    return SettingsFile::writeOut(settings, error);
}

QString filePath()
{
    return SettingsFile::path();
}

Feb29Rule feb29Rule()
{
    // Only the exact text "Mar1" chooses 1 March; anything else, an empty value included, keeps 28
    // February.
    return value(kFeb29Key) == kMar1 ? Feb29Rule::ObservedOnMar1 : Feb29Rule::ObservedOnFeb28;
}

bool setFeb29Rule(Feb29Rule rule, QString* error)
{
    return setValue(kFeb29Key, rule == Feb29Rule::ObservedOnMar1 ? kMar1 : kFeb28, error);
}

bool missedOccasions()
{
    return value(kMissedKey) == kOn;
}

bool setMissedOccasions(bool on, QString* error)
{
    if (!setValue(kMissedKey, on ? kOn : kOff, error))
        return false;
    // Days counted before a change would list occasions that were never missed: counting starts afresh.
    PassRecord::forgetAll();
    return true;
}

bool reminderNotifications()
{
    return value(kNotificationsKey) == kOn;
}

bool setReminderNotifications(bool on, QString* error)
{
    return setValue(kNotificationsKey, on ? kOn : kOff, error);
}

QString dailyAt()
{
    return value(kDailyAtKey);
}

bool setDailyAt(const QString& at, QString* error)
{
    return setValue(kDailyAtKey, at, error);
}

QString publishUrl()
{
    return value(kPublishUrlKey).trimmed();
}

QString publishUser()
{
    return value(kPublishUserKey);
}

bool setPublishAccount(const QString& url, const QString& user, QString* error)
{
    // If the URL is not written, the user name is not tried, and `error` holds the URL's reason.
    return setValue(kPublishUrlKey, url, error) && setValue(kPublishUserKey, user, error);
}

QString publishPasswordCommand()
{
    return value(kPasswordCommandKey).trimmed();
}

double publishTimeout()
{
    bool ok = false;
    const double seconds = value(kPublishTimeoutKey).toDouble(&ok);
    return ok && seconds > 0 ? seconds : kDefaultPublishTimeout;
}

bool publishAtLogin()
{
    return value(kPublishAtLoginKey) == kOn;
}

bool setPublishAtLogin(bool on, QString* error)
{
    return setValue(kPublishAtLoginKey, on ? kOn : kOff, error);
}

} // namespace SuiteSettings
