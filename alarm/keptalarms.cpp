#include "keptalarms.h"

#include "onoffsetting.h"
#include "settingsfile.h"
#include "xdgbase.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KeptAlarms {

namespace {

const QString kSaved = QStringLiteral("Saved");
const QString kTime = QStringLiteral("Time");
const QString kMessage = QStringLiteral("Message");
const QString kProgram = QStringLiteral("Program");
const QString kPrompt = QStringLiteral("Prompt");
const QString kShutdown = QStringLiteral("Shutdown");
const QString kWaveFile = QStringLiteral("Sound/WaveFile");

// Five rows of short texts take well under a kilobyte: a file far larger was not written here.
constexpr qint64 kLargestFile = qint64(64) * 1024;

QString alarmGroup(int row)
{
    return QStringLiteral("Alarm%1").arg(row + 1);
}

// A key the file lacks reads as the field's blank; a text with commas, edited by hand without its quotes,
// as it was typed.
QString text(const QSettings& file, const QString& key, const QString& missing = QStringLiteral(" "))
{
    const QVariant stored = file.value(key, missing);
    if (stored.metaType().id() == QMetaType::QStringList)
        return stored.toStringList().join(QLatin1Char(','));
    return stored.toString();
}

// Only a small regular file of the person's own is read: a named pipe would hold the clock before its window
// ever shows, a device could be anything, and a link may lead to a file that is not the clock's. Opened
// without following a link and without waiting for a writer, and checked on what was opened.
bool isOwnRegularFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat seen
    {
    };
    if (::lstat(name.constData(), &seen) != 0 || !S_ISREG(seen.st_mode))
        return false;
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened
    {
    };
    const bool regular = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_ino == seen.st_ino
        && opened.st_dev == seen.st_dev && opened.st_uid == ::geteuid() && opened.st_size <= kLargestFile;
    ::close(fd);
    return regular;
}

} // namespace

QString filePath()
{
    return XdgBase::suiteStateFile(QStringLiteral("Alarms.conf"));
}

std::optional<Rows> read()
{
    const QString path = filePath();
    if (path.isEmpty() || !isOwnRegularFile(path))
        return std::nullopt;
    const QSettings file(path, QSettings::IniFormat);
    Rows rows;
    const QDateTime saved = QDateTime::fromString(file.value(kSaved).toString(), Qt::ISODate);
    // The status is known once a key has been read.
    if (file.status() != QSettings::NoError || !saved.isValid())
        return std::nullopt;
    rows.saved = QDateTime(saved.date(), saved.time(), Qt::UTC);
    for (int row = 0; row < int(rows.alarms.size()); ++row) {
        const QString group = alarmGroup(row) + QLatin1Char('/');
        rows.alarms.at(row)
            = Row { text(file, group + kTime), text(file, group + kMessage), text(file, group + kProgram) };
    }
    rows.shutdownTime = text(file, kShutdown + QLatin1Char('/') + kTime);
    rows.prompt = OnOffSetting::isOnText(file.value(kShutdown + QLatin1Char('/') + kPrompt).toString());
    rows.waveFile = text(file, kWaveFile, QString());
    return rows;
}

bool write(const Rows& rows, QString* error)
{
    const QString path = filePath();
    if (path.isEmpty()) {
        if (error)
            *error = XdgBase::noFolderReason();
        return false;
    }
    // QSettings writes a new file and renames it over the old one, but it follows a link and reads whatever
    // is there first: anything in its place but a file of the person's own (a link, a pipe) goes first, so that
    // it is replaced, never written through or waited on.
    if (const QFileInfo there(path); (there.exists() || there.isSymLink()) && !there.isDir() && !isOwnRegularFile(path))
        QFile::remove(path);
    QSettings file(path, QSettings::IniFormat);
    // Whatever else the file held, a damaged one included, is replaced.
    file.clear();
    // The clock's face, without a zone: the moment as the person saw it.
    file.setValue(kSaved, rows.saved.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    for (int row = 0; row < int(rows.alarms.size()); ++row) {
        const Row& alarm = rows.alarms.at(row);
        file.beginGroup(alarmGroup(row));
        file.setValue(kTime, alarm.time);
        file.setValue(kMessage, alarm.message);
        file.setValue(kProgram, alarm.program);
        file.endGroup();
    }
    file.beginGroup(kShutdown);
    file.setValue(kTime, rows.shutdownTime);
    file.setValue(kPrompt, OnOffSetting::textOf(rows.prompt));
    file.endGroup();
    file.setValue(kWaveFile, rows.waveFile);
    return SettingsFile::writeOut(file, error);
}

void forget()
{
    if (const QString path = filePath(); !path.isEmpty())
        QFile::remove(path);
}

} // namespace KeptAlarms
