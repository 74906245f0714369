#include "openoccasionlist.h"

#include "translations.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

// Waiting for another program's lock. The engine's own wait sleeps longer and longer, up to a tenth of
// a second at a time; a program that saves without pause leaves only instants between its saves, which
// such sleeps keep missing, so a reader could wait out any timeout. Looking again every quarter of a
// millisecond finds the first instant. Five seconds of it end in a "locked" failure.
constexpr auto kLockPoll = std::chrono::microseconds(250);
std::atomic<long long> lockPolls { std::chrono::seconds(5) / kLockPoll };

int waitForLock(void* /*unused*/, int polls)
{
    if (polls >= lockPolls.load(std::memory_order_relaxed))
        return 0;
    std::this_thread::sleep_for(kLockPoll);
    return 1;
}

const QStringList kRequiredColumns = { QStringLiteral("Name"), QStringLiteral("Occasion"), QStringLiteral("Month"),
    QStringLiteral("Day"), QStringLiteral("Year"), QStringLiteral("Zuduza in") };
const QStringList kKeyNames = { QStringLiteral("rowid"), QStringLiteral("_rowid_"), QStringLiteral("oid") };

// pragma_table_xinfo's "hidden": 2 and 3 mark a generated column (virtual or stored).
constexpr int kFirstGeneratedKind = 2;

StoreError notAList(const QString& path, const QString& why)
{
    return StoreError(StoreError::Kind::NotAList,
        //: %1 the file's path; %2 why, one of the reasons below
        Translations::text("Store", QT_TRANSLATE_NOOP("Store", "%1 is not an occasion list: %2.")).arg(path, why));
}

// Why the path names no file: a loop of links and a link to nothing are told apart from a missing file.
StoreError noFile(const QString& path, int error)
{
    if (error == ELOOP) {
        return StoreError(StoreError::Kind::CannotOpen,
            //: %1 the file's path
            Translations::text("Store",
                QT_TRANSLATE_NOOP("Store",
                    "%1 is a symbolic link that leads round a loop of links back to itself, so it names no "
                    "file."))
                .arg(path));
    }
    const QFileInfo info(path);
    if (error == ENOENT && info.isSymLink()) {
        return StoreError(StoreError::Kind::CannotOpen,
            //: %1 the link's path; %2 where it leads
            Translations::text("Store", QT_TRANSLATE_NOOP("Store", "%1 is a link to %2, which does not exist."))
                .arg(path, info.symLinkTarget()));
    }
    if (error == ENOENT)
        return StoreError(StoreError::Kind::CannotOpen,
            //: %1 the file's path
            Translations::text("Store", QT_TRANSLATE_NOOP("Store", "%1 does not exist.")).arg(path));
    return StoreError(StoreError::Kind::CannotOpen,
        //: %1 the file's path; %2 the system's reason
        Translations::text("Store", QT_TRANSLATE_NOOP("Store", "%1 cannot be opened: %2."))
            .arg(path, QString::fromLocal8Bit(strerror(error))));
}

// Looks at the file's first bytes, so that nothing that is not an SQLite file ever reaches the engine.
void checkFile(const QString& path)
{
    if (path.isEmpty())
        throw StoreError(StoreError::Kind::Misuse, QStringLiteral("No occasion list is set: the path is empty."));
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        throw noFile(path, errno);
    if (S_ISDIR(status.st_mode))
        throw StoreError(StoreError::Kind::CannotOpen,
            //: %1 the file's path
            Translations::text("Store", QT_TRANSLATE_NOOP("Store", "%1 is a folder, not an occasion list.")).arg(path));
    if (!S_ISREG(status.st_mode))
        throw StoreError(StoreError::Kind::CannotOpen,
            //: %1 the file's path
            Translations::text("Store", QT_TRANSLATE_NOOP("Store", "%1 is not a regular file.")).arg(path));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StoreError(StoreError::Kind::CannotOpen,
            //: %1 the file's path; %2 the system's reason
            Translations::text("Store", QT_TRANSLATE_NOOP("Store", "%1 cannot be read: %2."))
                .arg(path, file.errorString()));
    const QByteArray head = file.read(32);
    if (head.isEmpty())
        throw StoreError(StoreError::Kind::NotAList,
            //: %1 the file's path
            Translations::text("Store", QT_TRANSLATE_NOOP("Store", "%1 is not an occasion list: the file is empty."))
                .arg(path));
    if (head.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return;
    const QByteArray jetTag = head.mid(4, 15);
    if (jetTag == "Standard Jet DB" || jetTag == "Standard ACE DB")
        throw StoreError(StoreError::Kind::NotAList,
            //: %1 the file's path
            Translations::text("Store",
                QT_TRANSLATE_NOOP("Store",
                    "%1 is an old Microsoft Access database, not an occasion list this program "
                    "can read."))
                .arg(path));
    throw StoreError(StoreError::Kind::NotAList,
        //: %1 the file's path
        Translations::text("Store", QT_TRANSLATE_NOOP("Store", "%1 is not a database.")).arg(path));
}

// Whether the engine could roll back a save left unfinished: that takes writing the file and removing
// the journal beside it.
bool mayWrite(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    return ::access(file.constData(), R_OK | W_OK) == 0 && ::access(folder.constData(), W_OK | X_OK) == 0;
}

template <typename Row> void forEachRow(sqlite3* db, const QString& path, const QString& sql, Row row)
{
    auto statement = Sqlite::prepare(db, sql, path);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW)
        row(statement.get());
    if (rc != SQLITE_DONE)
        throw Sqlite::error(db, path);
}

void checkTable(sqlite3* db, const QString& path)
{
    bool found = false;
    forEachRow(db, path,
        QStringLiteral("SELECT type, wr FROM pragma_table_list WHERE schema = 'main' AND name = 'Calender' COLLATE "
                       "NOCASE"),
        [&](sqlite3_stmt* row) {
            found = true;
            const QString type = Sqlite::columnText(row, 0);
            if (type == QLatin1String("view"))
                throw notAList(path,
                    //: a reason after "is not an occasion list:"; Calender is the table's name
                    Translations::text("Store", QT_TRANSLATE_NOOP("Store", "its Calender is a view, not a table")));
            if (type != QLatin1String("table"))
                throw notAList(path,
                    //: a reason; %1 the kind of table, as the database names it
                    Translations::text("Store", QT_TRANSLATE_NOOP("Store", "its table Calender is a %1 table"))
                        .arg(type));
            if (sqlite3_column_int(row, 1) != 0)
                throw notAList(path,
                    //: a reason; WITHOUT ROWID is a database term
                    Translations::text("Store",
                        QT_TRANSLATE_NOOP("Store",
                            "its table Calender is a WITHOUT ROWID table, which has no row numbers to find "
                            "each occasion by")));
        });
    if (!found)
        throw notAList(path,
            //: a reason
            Translations::text("Store", QT_TRANSLATE_NOOP("Store", "it has no table Calender")));
}

OccasionTable checkShape(sqlite3* db, const QString& path, OpenMode mode)
{
    checkTable(db, path);
    QStringList present;
    QStringList generated;
    forEachRow(
        db, path, QStringLiteral("SELECT name, hidden FROM pragma_table_xinfo('Calender')"), [&](sqlite3_stmt* row) {
            const QString name = Sqlite::columnText(row, 0);
            present << name;
            if (sqlite3_column_int(row, 1) >= kFirstGeneratedKind
                && kRequiredColumns.contains(name, Qt::CaseInsensitive))
                generated << name;
        });

    OccasionTable table;
    for (const QString& column : std::as_const(present)) {
        if (kRequiredColumns.contains(column, Qt::CaseInsensitive))
            table.columns << column;
    }
    QStringList missing;
    for (const QString& column : kRequiredColumns) {
        if (!present.contains(column, Qt::CaseInsensitive))
            missing << QLatin1Char('"') + column + QLatin1Char('"');
    }
    if (missing.size() == 1)
        throw notAList(path,
            //: a reason; %1 the column's name in quotes
            Translations::text("Store", QT_TRANSLATE_NOOP("Store", "column %1 is missing from the table Calender"))
                .arg(missing.first()));
    if (!missing.isEmpty())
        throw notAList(path,
            //: a reason; %1 the columns' names in quotes
            Translations::text("Store", QT_TRANSLATE_NOOP("Store", "columns %1 are missing from the table Calender"))
                .arg(missing.join(QStringLiteral(", "))));
    if (!generated.isEmpty() && mode == OpenMode::ReadWrite) {
        throw StoreError(StoreError::Kind::NotAList,
            //: %1 the file's path; %2 the column's name
            Translations::text("Store",
                QT_TRANSLATE_NOOP("Store",
                    "%1 cannot be edited: column \"%2\" of the table Calender is a generated column, worked out "
                    "by the database from other columns, so it cannot hold what is typed."))
                .arg(path, generated.first()));
    }

    for (const QString& key : kKeyNames) {
        if (!present.contains(key, Qt::CaseInsensitive)) {
            table.key = key;
            return table;
        }
    }
    throw notAList(path,
        //: a reason; rowid, _rowid_ and oid are names to keep
        Translations::text("Store",
            QT_TRANSLATE_NOOP("Store",
                "its table Calender has columns named rowid, _rowid_ and oid, which hide the row numbers "
                "that each occasion is found by")));
}

} // namespace

std::chrono::milliseconds setLockWait(std::chrono::milliseconds wait)
{
    const long long before = lockPolls.exchange(wait / kLockPoll, std::memory_order_relaxed);
    return std::chrono::duration_cast<std::chrono::milliseconds>(before * kLockPoll);
}

SqliteDb openOccasionList(const QString& path, OpenMode mode, OccasionTable* table)
{
    checkFile(path);
    // A read-only pass opens for writing where it may, only so that the engine can roll back a save that
    // a stopped program left unfinished; query_only keeps every statement of its own from writing.
    const bool writable = mode == OpenMode::ReadWrite || mayWrite(path);
    SqliteDb db = Sqlite::open(path, (writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX);
    if (mode == OpenMode::ReadOnly && writable)
        Sqlite::execute(db.get(), QStringLiteral("PRAGMA query_only = 1"), path);
    // Brightdate and Nudgeling may have the file open at once: wait for the other's lock, don't fail.
    sqlite3_busy_handler(db.get(), waitForLock, nullptr);
    OccasionTable shape = checkShape(db.get(), path, mode);
    if (mode == OpenMode::ReadOnly) {
        // A read-only pass reads each page once: a small page cache saves allocating one for the file.
        Sqlite::execute(db.get(), QStringLiteral("PRAGMA cache_size = -256"), path);
    }
    if (table)
        *table = std::move(shape);
    return db;
}
