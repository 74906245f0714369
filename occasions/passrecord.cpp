/*
 * Records, for each occasion list, the day of its last pass in an INI file under the state home
 * folder. Each list gets a group named by the SHA-256 hex digest of its canonical path, so two
 * spellings of one path share a single entry. lastPass reads the group's LastPass value.
 * setLastPass writes that value together with the path, and forgetAll deletes the whole file.
 */
#include "passrecord.h"

#include "suite.h"
#include "suitesettings.h"
#include "xdgbase.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace PassRecord {

namespace {

// Empty when the file is not there: a list that cannot be found has no record.
QString keyOf(const QString& list)
{
    // canonicalFilePath resolves links and dot segments, and it comes back empty when the file
    // does not exist, which is what leaves the key empty.
    const QString canonical = QFileInfo(list).canonicalFilePath();
    if (canonical.isEmpty())
        return QString();
    // The digest gives a group name of 64 hex digits whatever characters the path holds, including
    // the slashes that QSettings would otherwise read as nested groups.
    return QString::fromLatin1(QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace

QString filePath()
{
    return XdgBase::stateHome() + QLatin1Char('/') + Suite::kDataFolderName + QStringLiteral("/Nudgeling.conf");
}

std::optional<QDate> lastPass(const QString& list)
{
    const QString key = keyOf(list);
    const QString path = filePath();
    // A missing list and a missing record file both mean that no pass is recorded, not an error.
    if (key.isEmpty() || !QFileInfo::exists(path))
        return std::nullopt;
    const QSettings record(path, QSettings::IniFormat);
    // A missing or malformed value parses to an invalid date, which is also reported as no pass.
    const QDate day = QDate::fromString(record.value(key + QStringLiteral("/LastPass")).toString(), Qt::ISODate);
    if (!day.isValid())
        return std::nullopt;
    return day;
}

bool setLastPass(const QString& list, const QDate& day, QString* error)
{
    const QString key = keyOf(list);
    if (key.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1 cannot be found.").arg(list);
        return false;
    }
    QSettings record(filePath(), QSettings::IniFormat);
    record.beginGroup(key);
    // The path itself only helps a person reading the file.
    record.setValue(QStringLiteral("List"), QFileInfo(list).canonicalFilePath());
    record.setValue(QStringLiteral("LastPass"), day.toString(Qt::ISODate));
    record.endGroup();
    // The result, and any error text, come from SuiteSettings::writeOut.
    return SuiteSettings::writeOut(record, error);
}

void forgetAll()
{
    // The result of the removal is ignored, so a file that is not there is no error here.
    QFile::remove(filePath());
}

} // namespace PassRecord
