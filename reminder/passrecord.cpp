#include "passrecord.h"

#include "settingsfile.h"
#include "translations.h"
#include "xdgbase.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <algorithm>

namespace PassRecord {

namespace {

// Empty when the file is not there: a list that cannot be found has no record.
QString keyOf(const QString& list)
{
    const QString canonical = QFileInfo(list).canonicalFilePath();
    if (canonical.isEmpty())
        return QString();
    return QString::fromLatin1(QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex());
}

const QString kList = QStringLiteral("List");
const QString kLastPass = QStringLiteral("LastPass");

// One list's record takes about 150 bytes: a file far larger was not written here, and reading it
// would hold up the login for seconds.
constexpr qint64 kLargestRecord = qint64(64) * 1024;

// Some keys, each a list's hash and one of its two values.
bool holdsRecordsOnly(const QSettings& record)
{
    static const QRegularExpression key(QStringLiteral("^[0-9a-f]{64}/(%1|%2)$").arg(kList, kLastPass));
    const QStringList keys = record.allKeys();
    return !keys.isEmpty()
        && std::all_of(keys.begin(), keys.end(), [](const QString& name) { return key.match(name).hasMatch(); });
}

} // namespace

QString filePath()
{
    return XdgBase::suiteStateFile(QStringLiteral("Nudgeling.conf"));
}

std::optional<QDate> lastPass(const QString& list, QString* damage)
{
    const QString path = filePath();
    const QFileInfo file(path);
    if (!file.exists())
        return std::nullopt;
    QDate day;
    bool damaged = file.size() > kLargestRecord;
    if (!damaged) {
        const QSettings record(path, QSettings::IniFormat);
        // The status is known once the keys have been read.
        damaged = !holdsRecordsOnly(record) || record.status() != QSettings::NoError;
        if (const QString key = keyOf(list); !damaged && !key.isEmpty())
            day = QDate::fromString(record.value(key + QLatin1Char('/') + kLastPass).toString(), Qt::ISODate);
    }
    if (damaged) {
        QFile::remove(path);
        if (damage)
            *damage =
                //: %1 the record file's path
                Translations::text("Store", QT_TRANSLATE_NOOP("Store", "%1 was damaged and is replaced by a new one."))
                    .arg(path);
        return std::nullopt;
    }
    if (!day.isValid())
        return std::nullopt;
    return day;
}

bool setLastPass(const QString& list, const QDate& day, QString* error)
{
    const QString key = keyOf(list);
    if (key.isEmpty()) {
        if (error)
            *error =
                //: %1 the list's path
                Translations::text("Store", QT_TRANSLATE_NOOP("Store", "%1 cannot be found.")).arg(list);
        return false;
    }
    if (filePath().isEmpty()) {
        if (error)
            *error = XdgBase::noFolderReason();
        return false;
    }
    QSettings record(filePath(), QSettings::IniFormat);
    record.beginGroup(key);
    // The path itself only helps a person reading the file.
    record.setValue(kList, QFileInfo(list).canonicalFilePath());
    record.setValue(kLastPass, day.toString(Qt::ISODate));
    record.endGroup();
    return SettingsFile::writeOut(record, error);
}

void forgetAll()
{
    QFile::remove(filePath());
}

} // namespace PassRecord
