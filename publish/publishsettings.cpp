#include "publishsettings.h"

#include "onoffsetting.h"
#include "settingsfile.h"

namespace PublishSettings {

namespace {
const QString kUrlKey = QStringLiteral("Publish/Url");
const QString kUserKey = QStringLiteral("Publish/User");
const QString kPasswordCommandKey = QStringLiteral("Publish/PasswordCommand");
const QString kTimeoutKey = QStringLiteral("Publish/TimeoutSeconds");
constexpr double kDefaultTimeout = 30;
const OnOffSetting kAtLogin(QStringLiteral("Publish/AtLogin"));
} // namespace

QString filePath()
{
    return SettingsFile::path();
}

QString publishUrl()
{
    return SettingsFile::value(kUrlKey).trimmed();
}

QString publishUser()
{
    return SettingsFile::value(kUserKey);
}

bool setPublishAccount(const QString& url, const QString& user, QString* error)
{
    return SettingsFile::setValue(kUrlKey, url, error) && SettingsFile::setValue(kUserKey, user, error);
}

QString publishPasswordCommand()
{
    return SettingsFile::value(kPasswordCommandKey).trimmed();
}

double publishTimeout()
{
    bool ok = false;
    const double seconds = SettingsFile::value(kTimeoutKey).toDouble(&ok);
    return ok && seconds > 0 ? seconds : kDefaultTimeout;
}

bool publishAtLogin()
{
    return kAtLogin.isOn();
}

bool setPublishAtLogin(bool on, QString* error)
{
    return kAtLogin.set(on, error);
}

} // namespace PublishSettings
