#include "sqlitehandle.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace Sqlite {

namespace {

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
    auto table = prepare(db,
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'Calender' COLLATE NOCASE"), path);
    const int rc = sqlite3_step(table.get());
    if (rc == SQLITE_DONE)
        throw StoreError(
            SQLITE_ERROR, QStringLiteral("%1 is not an occasion list: it has no table Calender.").arg(path));
    if (rc != SQLITE_ROW)
        throw error(db, path);

    auto info = prepare(db, QStringLiteral("SELECT name FROM pragma_table_info('Calender')"), path);
    QStringList present;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(info.get())) == SQLITE_ROW)
        present << columnText(info.get(), 0);
    if (step != SQLITE_DONE)
        throw error(db, path);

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

StoreError error(sqlite3* db, const QString& path)
{
    const int code = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
    if (code == SQLITE_READONLY_ROLLBACK) {
        return StoreError(code,
            QStringLiteral("%1 was left unfinished by a program that stopped while saving it; open it in "
                           "Brightdate once to repair it.")
                .arg(path));
    }
    switch (code & 0xff) {
    case SQLITE_NOTADB:
        return StoreError(code, QStringLiteral("%1 is not a database.").arg(path));
    case SQLITE_CORRUPT:
        return StoreError(code, QStringLiteral("%1 is damaged: %2.").arg(path, message));
    case SQLITE_READONLY:
        return StoreError(code, QStringLiteral("%1 is read-only: the change cannot be saved.").arg(path));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return StoreError(code, QStringLiteral("%1 is in use by another program; try again.").arg(path));
    case SQLITE_CANTOPEN:
        return StoreError(code, QStringLiteral("%1 cannot be opened: %2.").arg(path, message));
    default:
        return StoreError(code, QStringLiteral("%1: %2.").arg(path, message));
    }
}

SqliteStatement prepare(sqlite3* db, const QString& sql, const QString& path)
{
    sqlite3_stmt* raw = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v3(db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &raw, nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(raw);
        throw error(db, path);
    }
    return SqliteStatement(raw);
}

void bindText(sqlite3_stmt* statement, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text64(statement, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

QString columnText(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_FLOAT: {
        // A whole number kept in a numeric column reads as a text field would show it: "14", not "14.0".
        const double value = sqlite3_column_double(statement, column);
        if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
            return QString::number(qint64(value));
        return QString::number(value, 'g', 15);
    }
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
    }
    }
}

void columnUtf8(sqlite3_stmt* statement, int column, std::string& text)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        text.clear();
        return;
    case SQLITE_FLOAT:
        text = columnText(statement, column).toStdString();
        return;
    default:
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        if (bytes)
            text.assign(bytes, size_t(sqlite3_column_bytes(statement, column)));
        else
            text.clear();
    }
}

void execute(sqlite3* db, const QString& sql, const QString& path)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        sqlite3_free(message);
        throw error(db, path);
    }
}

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
        throw error(db.get(), path);
    sqlite3_extended_result_codes(db.get(), 1);
    // Brightdate and Nudgeling may have the file open at once: wait for the other's lock, don't fail.
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    checkShape(db.get(), path, columnsInTableOrder);
    if (mode == OpenMode::ReadOnly) {
        // A read-only pass reads each page once: a small page cache saves allocating one for the file.
        execute(db.get(), QStringLiteral("PRAGMA cache_size = -256"), path);
    }
    return db;
}

} // namespace Sqlite
