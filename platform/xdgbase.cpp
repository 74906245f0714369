#include "xdgbase.h"

#include "suite.h"
#include "translations.h"

#include <QDir>

namespace XdgBase {

QString home(const char* variable, const QString& fallback)
{
    // A relative value is to be ignored, as the rules say.
    QString location = qEnvironmentVariable(variable);
    if (QDir::isAbsolutePath(location))
        return location;
    // Qt's home path would be the root folder here, and its folders the root's.
    const QString homeFolder = qEnvironmentVariable("HOME");
    if (!QDir::isAbsolutePath(homeFolder))
        return QString();
    return QDir::cleanPath(homeFolder) + QLatin1Char('/') + fallback;
}

QString configHome()
{
    return home("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString dataHome()
{
    return home("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

QString stateHome()
{
    return home("XDG_STATE_HOME", QStringLiteral(".local/state"));
}

QString suiteStateFile(const QString& name)
{
    const QString base = stateHome();
    if (base.isEmpty())
        return QString();
    return base + QLatin1Char('/') + Suite::kDataFolderName + QLatin1Char('/') + name;
}

QString noFolderReason()
{
    //: HOME is a name to keep
    return Translations::text(
        "Desktop", QT_TRANSLATE_NOOP("Desktop", "There is no folder to keep it in: HOME is not set."));
}

} // namespace XdgBase
