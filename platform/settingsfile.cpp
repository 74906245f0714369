#include "settingsfile.h"

#include "suite.h"
#include "translations.h"
#include "xdgbase.h"

#include <QFileInfo>
#include <QSettings>

namespace SettingsFile {

QString path()
{
    const QString base = XdgBase::configHome();
    if (base.isEmpty())
        return QString();
    return base + QLatin1Char('/') + Suite::kDataFolderName + QLatin1Char('/') + Suite::kDataFolderName
        + QStringLiteral(".conf");
}

QString value(const QString& key)
{
    // Nudgeling reads this at every login: without a file there is nothing to parse.
    const QString file = path();
    if (!QFileInfo::exists(file))
        return QString();
    const QVariant stored = QSettings(file, QSettings::IniFormat).value(key);
    // Written by hand without quotes, "10,5,1" reads as a list.
    if (stored.metaType().id() == QMetaType::QStringList)
        return stored.toStringList().join(QLatin1Char(','));
    return stored.toString();
}

bool setValue(const QString& key, const QString& text, QString* error)
{
    const QString file = path();
    if (file.isEmpty()) {
        if (error)
            *error = XdgBase::noFolderReason();
        return false;
    }
    QSettings settings(file, QSettings::IniFormat);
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

bool writeOut(QSettings& settings, QString* error)
{
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    if (error && settings.status() == QSettings::AccessError) {
        //: %1 the file's path
        *error = Translations::text("Desktop", QT_TRANSLATE_NOOP("Desktop", "%1 cannot be written."))
                     .arg(settings.fileName());
    } else if (error) {
        //: %1 the file's path
        *error = Translations::text("Desktop", QT_TRANSLATE_NOOP("Desktop", "%1 is not a settings file."))
                     .arg(settings.fileName());
    }
    return false;
}

} // namespace SettingsFile
