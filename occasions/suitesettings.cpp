#include "suitesettings.h"

#include "passrecord.h"
#include "suite.h"
#include "xdgbase.h"

#include <QFileInfo>
#include <QSettings>

namespace SuiteSettings {

namespace {

const QString kFeb29Key = QStringLiteral("Occasions/Feb29InCommonYears");
const QString kFeb28 = QStringLiteral("Feb28");
const QString kMar1 = QStringLiteral("Mar1");
const QString kMissedKey = QStringLiteral("Reminder/MissedOccasions");
const QString kNotificationsKey = QStringLiteral("Reminder/Notifications");
const QString kOn = QStringLiteral("true");
const QString kOff = QStringLiteral("false");
const QString kNoFolder = QStringLiteral("There is no folder to keep it in: HOME is not set.");

QString value(const QString& key)
{
    // Nudgeling reads this at every login: without a file there is nothing to parse.
    const QString path = filePath();
    if (!QFileInfo::exists(path))
        return QString();
    return QSettings(path, QSettings::IniFormat).value(key).toString();
}

bool setValue(const QString& key, const QString& text, QString* error)
{
    if (filePath().isEmpty()) {
        if (error)
            *error = kNoFolder;
        return false;
    }
    QSettings settings(filePath(), QSettings::IniFormat);
    const QVariant before = settings.value(key);
    settings.setValue(key, text);
    if (writeOut(settings, error))
        return true;
    // Qt keeps a change it could not write for every later reading in this process: take it back, so the
    // menus show the choice in force.
    if (before.isValid())
        settings.setValue(key, before);
    else
        settings.remove(key);
    return false;
}

} // namespace

bool writeOut(QSettings& settings, QString* error)
{
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    if (error) {
        *error = settings.status() == QSettings::AccessError
            ? QStringLiteral("%1 cannot be written.").arg(settings.fileName())
            : QStringLiteral("%1 is not a settings file.").arg(settings.fileName());
    }
    return false;
}

QString filePath()
{
    const QString base = XdgBase::configHome();
    if (base.isEmpty())
        return QString();
    return base + QLatin1Char('/') + Suite::kDataFolderName + QLatin1Char('/') + Suite::kDataFolderName
        + QStringLiteral(".conf");
}

Feb29Rule feb29Rule()
{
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

} // namespace SuiteSettings
