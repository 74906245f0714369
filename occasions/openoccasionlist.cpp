#include "openoccasionlist.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kBusyTimeoutMs = 5000;

const QStringList kRequiredColumns = { QStringLiteral("Name"), QStringLiteral("Occasion"), QStringLiteral("Month"),
    QStringLiteral("Day"), QStringLiteral("Year"), QStringLiteral("Zuduza in") };

// Looks at the file's first bytes, so that nothing that is not an SQLite file ever reaches the engine.
void checkFile(const QString& path)
{
    if (path.isEmpty())
        throw StoreError(SQLITE_MISUSE, QStringLiteral("No occasion list is set: the path is empty."));
    const QFileInfo info(path);
    if (!info.exists())
        throw StoreError(SQLITE_CANTOPEN, QStringLiteral("%1 does not exist.").arg(path));
    if (info.isDir())
        throw StoreError(SQLITE_CANTOPEN, QStringLiteral("%1 is a folder, not an occasion list.").arg(path));
    if (!info.isFile())
        throw StoreError(SQLITE_CANTOPEN, QStringLiteral("%1 is not a regular file.").arg(path));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StoreError(SQLITE_CANTOPEN, QStringLiteral("%1 cannot be read: %2.").arg(path, file.errorString()));
    const QByteArray head = file.read(32);
    if (head.isEmpty())
        throw StoreError(SQLITE_NOTADB, QStringLiteral("%1 is not an occasion list: the file is empty.").arg(path));
    if (head.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return;
    const QByteArray jetTag = head.mid(4, 15);
    if (jetTag == "Standard Jet DB" || jetTag == "Standard ACE DB")
        throw StoreError(SQLITE_NOTADB,
            QStringLiteral("%1 is an old Microsoft Access database, not an occasion list this program "
                           "can read.")
                .arg(path));
    throw StoreError(SQLITE_NOTADB, QStringLiteral("%1 is not a database.").arg(path));
}

void checkShape(sqlite3* db, const QString& path, QStringList* columnsInTableOrder)
{
    auto table = Sqlite::prepare(db,
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'Calender' COLLATE NOCASE"), path);
    const int rc = sqlite3_step(table.get());
    if (rc == SQLITE_DONE)
        throw StoreError(
            SQLITE_ERROR, QStringLiteral("%1 is not an occasion list: it has no table Calender.").arg(path));
    if (rc != SQLITE_ROW)
        throw Sqlite::error(db, path);

    auto info = Sqlite::prepare(db, QStringLiteral("SELECT name FROM pragma_table_info('Calender')"), path);
    QStringList present;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(info.get())) == SQLITE_ROW)
        present << Sqlite::columnText(info.get(), 0);
    if (step != SQLITE_DONE)
        throw Sqlite::error(db, path);

    QStringList inOrder;
    for (const QString& column : present) {
        if (kRequiredColumns.contains(column, Qt::CaseInsensitive))
            inOrder << column;
    }
    QStringList missing;
    for (const QString& column : kRequiredColumns) {
        if (!present.contains(column, Qt::CaseInsensitive))
            missing << QLatin1Char('"') + column + QLatin1Char('"');
    }
    if (missing.size() == 1)
        throw StoreError(SQLITE_ERROR,
            QStringLiteral("%1 is not an occasion list: column %2 is missing from the "
                           "table Calender.")
                .arg(path, missing.first()));
    if (!missing.isEmpty())
        throw StoreError(SQLITE_ERROR,
            QStringLiteral("%1 is not an occasion list: columns %2 are missing from the "
                           "table Calender.")
                .arg(path, missing.join(QStringLiteral(", "))));
    if (columnsInTableOrder)
        *columnsInTableOrder = inOrder;
}

} // namespace

SqliteDb openOccasionList(const QString& path, OpenMode mode, QStringList* columnsInTableOrder)
{
    checkFile(path);
    // The engine's allocation statistics take a global lock per allocation; nothing here reads them.
    static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    Q_UNUSED(configured);
    const int flags = (mode == OpenMode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, flags, nullptr);
    SqliteDb db(raw);
    if (rc != SQLITE_OK)
        throw Sqlite::error(db.get(), path);
    sqlite3_extended_result_codes(db.get(), 1);
    // Brightdate and Nudgeling may have the file open at once: wait for the other's lock, don't fail.
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    checkShape(db.get(), path, columnsInTableOrder);
    if (mode == OpenMode::ReadOnly) {
        // A read-only pass reads each page once: a small page cache saves allocating one for the file.
        Sqlite::execute(db.get(), QStringLiteral("PRAGMA cache_size = -256"), path);
    }
    return db;
}
