#include "shownrecord.h"

#include "settingsfile.h"
#include "translations.h"
#include "xdgbase.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSettings>

namespace ShownRecord {

namespace {

const QString kDay = QStringLiteral("Day");
const QString kShown = QStringLiteral("Shown");

QString hashOf(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Empty when the list is not there: a list that cannot be found has no record.
QString groupOf(const QString& list)
{
    const QString canonical = QFileInfo(list).canonicalFilePath();
    return canonical.isEmpty() ? QString() : hashOf(canonical);
}

} // namespace

QString filePath()
{
    return XdgBase::suiteStateFile(QStringLiteral("Shown.conf"));
}

QString reminderKey(qint64 row, const QString& sentence)
{
    // A part of the hash is plenty to tell one day's few sentences of a row apart.
    return QString::number(row) + QLatin1Char('-') + hashOf(sentence).left(16);
}

bool wasShown(const QString& list, const QDate& day, const QString& key)
{
    const QString path = filePath();
    const QString group = groupOf(list);
    if (path.isEmpty() || group.isEmpty() || !QFileInfo::exists(path))
        return false;
    QSettings record(path, QSettings::IniFormat);
    record.beginGroup(group);
    return record.value(kDay).toString() == day.toString(Qt::ISODate)
        && record.value(kShown).toStringList().contains(key);
}

bool markShown(const QString& list, const QDate& day, const QString& key, QString* error)
{
    const QString path = filePath();
    const QString group = groupOf(list);
    if (path.isEmpty() || group.isEmpty()) {
        if (error && path.isEmpty()) {
            *error = XdgBase::noFolderReason();
        } else if (error) {
            //: %1 the list's path
            *error = Translations::text("Store", QT_TRANSLATE_NOOP("Store", "%1 cannot be found.")).arg(list);
        }
        return false;
    }
    QSettings record(path, QSettings::IniFormat);
    record.beginGroup(group);
    const QString today = day.toString(Qt::ISODate);
    // Another day's keys are of no use any more.
    QStringList shown = record.value(kDay).toString() == today ? record.value(kShown).toStringList() : QStringList();
    if (!shown.contains(key))
        shown << key;
    record.setValue(kDay, today);
    record.setValue(kShown, shown);
    record.endGroup();
    return SettingsFile::writeOut(record, error);
}

} // namespace ShownRecord
