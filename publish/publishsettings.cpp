/*
 * Reads and writes the publish choices through SettingsFile, keeping no copy, so each getter asks
 * the file again on every call. The URL and password command are trimmed; the user name is
 * returned as written.
 */
#include "publishsettings.h"

#include "onoffsetting.h"
#include "settingsfile.h"

#include <algorithm>
#include <cmath>

namespace PublishSettings {

namespace {
const QString kUrlKey = QStringLiteral("Publish/Url");
const QString kUserKey = QStringLiteral("Publish/User");
const QString kPasswordCommandKey = QStringLiteral("Publish/PasswordCommand");
const QString kTimeoutKey = QStringLiteral("Publish/TimeoutSeconds");
constexpr double kDefaultTimeout = 30;
constexpr double kShortestTimeout = 1;
constexpr double kLongestTimeout = 3600;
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

// The && stops at the first failed write. If the URL cannot be written, the user is left untouched
// and `error` holds that failure. If only the user fails, the new URL stays written.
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
    // Whatever is written (inf, 1e300, 0.0001), a wait that ends and is not zero.
    if (!ok || std::isnan(seconds))
        return kDefaultTimeout;
    return std::clamp(seconds, kShortestTimeout, kLongestTimeout);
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
