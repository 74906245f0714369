#include "shownrecord.h"

#include "settingsfile.h"
#include "translations.h"
#include "xdgbase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <chrono>
#include <functional>

namespace ShownRecord {

namespace {

const QString kDay = QStringLiteral("Day");
const QString kShown = QStringLiteral("Shown");

// A claim holds the lock for a few milliseconds: one held longer belongs to a pass that is stuck, and a
// pass that died leaves a lock QLockFile knows to be stale at once.
constexpr std::chrono::seconds kStaleAfter { 5 };
constexpr std::chrono::seconds kLockWait { 10 };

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

QString cannotWrite(const QString& path)
{
    //: %1 the file's path
    return Translations::text("Desktop", QT_TRANSLATE_NOOP("Desktop", "%1 cannot be written.")).arg(path);
}

enum class Change { Written, Unchanged, NotKept };

// Reads the day's keys of the list, lets `change` change them, and writes them back, all under the lock.
// `change` returns false to leave the record as it is.
Change changeDay(const QString& list, const QDate& day, QString* error, const std::function<bool(QStringList&)>& change)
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
        return Change::NotKept;
    }
    // The lock file needs its folder before QSettings would make it.
    if (!QDir().mkpath(QFileInfo(path).path())) {
        if (error)
            *error = cannotWrite(path);
        return Change::NotKept;
    }
    QLockFile lock(lockPath());
    lock.setStaleLockTime(kStaleAfter);
    if (!lock.tryLock(kLockWait)) {
        if (error)
            *error = cannotWrite(lockPath());
        return Change::NotKept;
    }
    QSettings record(path, QSettings::IniFormat);
    record.beginGroup(group);
    const QString today = day.toString(Qt::ISODate);
    // Another day's keys are of no use any more.
    QStringList shown = record.value(kDay).toString() == today ? record.value(kShown).toStringList() : QStringList();
    if (!change(shown))
        return Change::Unchanged;
    record.setValue(kDay, today);
    record.setValue(kShown, shown);
    record.endGroup();
    return SettingsFile::writeOut(record, error) ? Change::Written : Change::NotKept;
}

} // namespace

QString filePath()
{
    return XdgBase::suiteStateFile(QStringLiteral("Shown.conf"));
}

QString lockPath()
{
    // Not QSettings' own "<file>.lock": QSettings takes that one itself while it writes.
    return XdgBase::suiteStateFile(QStringLiteral("Shown.conf.claim"));
}

QString reminderKey(qint64 row, const QString& sentence)
{
    // A part of the hash is plenty to tell one day's few sentences of a row apart.
    return QString::number(row) + QLatin1Char('-') + hashOf(sentence).left(16);
}

bool claim(const QString& list, const QDate& day, const QString& key, QString* error)
{
    return changeDay(list, day, error, [&key](QStringList& shown) {
        if (shown.contains(key))
            return false;
        shown << key;
        return true;
    }) != Change::Unchanged;
}

bool release(const QString& list, const QDate& day, const QString& key, QString* error)
{
    return changeDay(list, day, error, [&key](QStringList& shown) { return shown.removeAll(key) > 0; })
        != Change::NotKept;
}

} // namespace ShownRecord
