#include "xdgbase.h"

#include <QDir>

namespace XdgBase {

QString home(QStandardPaths::StandardLocation kind, const QString& fallback)
{
    // Qt hands back a relative XDG_CONFIG_HOME or XDG_DATA_HOME as it stands; the rules say to ignore it.
    QString location = QStandardPaths::writableLocation(kind);
    if (!location.isEmpty() && QDir::isAbsolutePath(location))
        return location;
    return QDir::homePath() + QLatin1Char('/') + fallback;
}

QString stateHome()
{
    QString location = qEnvironmentVariable("XDG_STATE_HOME");
    if (!location.isEmpty() && QDir::isAbsolutePath(location))
        return location;
    return QDir::homePath() + QStringLiteral("/.local/state");
}

} // namespace XdgBase
