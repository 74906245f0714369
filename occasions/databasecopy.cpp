#include "databasecopy.h"

#include "openoccasionlist.h"
#include "sqlitehandle.h"
#include "translations.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

std::optional<struct stat> statOf(const QString& path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return info;
}

SqliteDb openCopy(const QString& path)
{
    return Sqlite::open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
}

// A rename is on disk only once the folder holding it is: until then a power cut can bring back the
// older copy, or none.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw StoreError(StoreError::Kind::CannotWrite,
            //: %1 a path; %2 the system's reason
            Translations::text("Store", QT_TRANSLATE_NOOP("Store", "Cannot open %1: %2"))
                .arg(folder, systemError(errno)));
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (synced != 0)
        throw StoreError(StoreError::Kind::CannotWrite,
            //: %1 a folder; %2 the system's reason
            Translations::text("Store", QT_TRANSLATE_NOOP("Store", "Cannot write %1 to disk: %2"))
                .arg(folder, systemError(error)));
}

// Removes the temporary copy and its journal unless the copy was renamed into place.
class TemporaryCopy
{
public:
    explicit TemporaryCopy(const QString& target)
    {
        const QFileInfo info(target);
        QTemporaryFile file(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
        file.setAutoRemove(false);
        if (!file.open())
            throw StoreError(StoreError::Kind::CannotOpen,
                //: %1 a folder; %2 the system's reason
                Translations::text("Store", QT_TRANSLATE_NOOP("Store", "Cannot write in %1: %2"))
                    .arg(info.absolutePath(), file.errorString()));
        m_path = file.fileName();
    }
    ~TemporaryCopy()
    {
        if (m_path.isEmpty())
            return;
        QFile::remove(m_path);
        QFile::remove(m_path + QStringLiteral("-journal"));
    }
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;

    const QString& path() const { return m_path; }

    void renameTo(const QString& target)
    {
        if (std::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(target).constData()) != 0)
            throw StoreError(StoreError::Kind::CannotOpen,
                //: %1 a path; %2 the system's reason
                Translations::text("Store", QT_TRANSLATE_NOOP("Store", "Cannot replace %1: %2"))
                    .arg(target, systemError(errno)));
        m_path.clear();
    }

private:
    QString m_path;
};

// Where the copy really goes: a link to a file is written through, so the link stays.
QString resolvedTarget(const QString& targetPath)
{
    const QFileInfo info(targetPath);
    if (info.isSymLink() && info.exists())
        return info.canonicalFilePath();
    return targetPath;
}

void checkTarget(const QString& sourcePath, const QString& targetPath, const struct stat& source)
{
    // A name of blanks only is no usable file name, as on the systems the users come from.
    if (QFileInfo(targetPath).fileName().trimmed().isEmpty())
        throw StoreError(StoreError::Kind::CannotOpen,
            //: %1 the file's path
            Translations::text("Store", QT_TRANSLATE_NOOP("Store", "%1 names no file")).arg(targetPath));
    const auto target = statOf(targetPath);
    if (!target)
        return;
    if (!S_ISREG(target->st_mode))
        throw StoreError(StoreError::Kind::CannotOpen,
            //: %1 the file's path
            Translations::text("Store", QT_TRANSLATE_NOOP("Store", "%1 is not a file")).arg(targetPath));
    // The same inode is the same file, whatever spelling, link or hard link leads to it.
    if (target->st_dev == source.st_dev && target->st_ino == source.st_ino)
        throw StoreError(StoreError::Kind::CannotOpen,
            //: %1 the chosen path; %2 the list's path
            Translations::text("Store", QT_TRANSLATE_NOOP("Store", "%1 is the occasion list itself (%2)"))
                .arg(targetPath, sourcePath));
}

void backUp(sqlite3* source, const QString& sourcePath, sqlite3* target, const QString& targetPath)
{
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup)
        throw Sqlite::error(target, targetPath);
    // All pages in one step: the copy is one consistent state of the source.
    const int step = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (step == SQLITE_BUSY || step == SQLITE_LOCKED)
        throw Sqlite::error(source, sourcePath);
    if (step != SQLITE_DONE)
        throw Sqlite::error(target, targetPath);
}

} // namespace

void copyDatabase(const QString& sourcePath, const QString& targetPath)
{
    const auto source = statOf(sourcePath);
    if (!source)
        throw StoreError(StoreError::Kind::CannotOpen,
            //: %1 a path; %2 the system's reason
            Translations::text("Store", QT_TRANSLATE_NOOP("Store", "Cannot open %1: %2"))
                .arg(sourcePath, systemError(errno)));
    const QString target = resolvedTarget(targetPath);
    checkTarget(sourcePath, target, *source);

    // Read-only, after checking it is an occasion list: the source is never changed.
    SqliteDb from = openOccasionList(sourcePath, OpenMode::ReadOnly);
    TemporaryCopy copy(target);
    {
        SqliteDb to = openCopy(copy.path());
        backUp(from.get(), sourcePath, to.get(), copy.path());
        if (sqlite3_close(to.get()) != SQLITE_OK)
            throw Sqlite::error(to.get(), copy.path());
        // Closed just above: the guard lets go of the handle without closing it again.
        static_cast<void>(to.release());
    }
    // The temporary file was made private; the copy gets the source's permissions, as a plain copy would.
    if (::chmod(QFile::encodeName(copy.path()).constData(), source->st_mode & 0777) != 0)
        throw StoreError(StoreError::Kind::CannotOpen,
            //: %1 the copy; %2 the list; %3 the system's reason
            Translations::text("Store", QT_TRANSLATE_NOOP("Store", "Cannot give %1 the permissions of %2: %3"))
                .arg(copy.path(), sourcePath, systemError(errno)));
    copy.renameTo(target);
    syncFolder(QFileInfo(target).absolutePath());
}
