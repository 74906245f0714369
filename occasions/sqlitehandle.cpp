/*
 * Turns the engine's C calls into checked calls that throw StoreError. The engine is set up once
 * before the first file is opened. Each result code is turned into a StoreError kind with a
 * message for the person. Values are bound, and columns read back, as the text a field shows. A
 * caller opens the file, prepares statements on it, binds their values, steps them and reads their
 * columns, and a failure anywhere throws with the file named.
 */
#include "sqlitehandle.h"

#include "translations.h"

#include <QFile>
#include <cmath>
#include <mutex>

namespace Sqlite {

namespace {

// Settings of the engine take effect only before it starts, so it is started here, after them, before
// any file is opened. A program that started the engine earlier keeps its settings: these only save time.
void initialize()
{
    // call_once runs the setup exactly once, even when files are opened from several threads at
    // the same time.
    static std::once_flag once;
    std::call_once(once, [] {
        // Allocation statistics take a global lock per allocation; nothing here reads them. Refused only
        // when the engine already runs, which costs time and nothing else.
        (void)sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        (void)sqlite3_initialize(); // a failure here shows again, with its reason, when the file is opened
    });
}

// Turns a failed bind into an Engine error. The statement's own connection is asked for the
// reason, falling back to the generic text for the code.
void checkBind(sqlite3_stmt* statement, int rc)
{
    if (rc == SQLITE_OK)
        return;
    sqlite3* db = sqlite3_db_handle(statement);
    throw StoreError(StoreError::Kind::Engine,
        //: %1 the engine's reason
        Translations::text(
            "Store", QT_TRANSLATE_NOOP("Store", "A value could not be handed to the database engine: %1."))
            .arg(QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc))));
}

} // namespace

SqliteDb open(const QString& path, int flags)
{
    initialize();
    sqlite3* raw = nullptr;
    // encodeName gives the path in the file system's own encoding, so a name with non-ASCII
    // characters still finds the file.
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, flags, nullptr);
    // The handle is wrapped before the code is checked, because the engine can hand back a
    // connection even on failure. error() reads that connection's message first, and the
    // connection is closed when the throw unwinds.
    SqliteDb db(raw);
    if (rc != SQLITE_OK)
        throw error(db.get(), path);
    // Extended codes let error() tell SQLITE_READONLY_ROLLBACK from a plain SQLITE_READONLY.
    sqlite3_extended_result_codes(db.get(), 1);
    return db;
}

StoreError damaged(const QString& path)
{
    return StoreError(StoreError::Kind::Damaged,
        //: %1 the file's path
        Translations::text("Store",
            QT_TRANSLATE_NOOP("Store",
                "The list is damaged: %1 cannot be read in order, so it was not read to the end and nothing "
                "was written to it. Put your backup copy in its place, or save what can still be read with "
                "SQLite's .recover command."))
            .arg(path));
}

StoreError error(sqlite3* db, const QString& path)
{
    // Without a connection the engine could not even allocate one, so the failure is reported as
    // out of memory.
    const int code = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
    // Checked before the switch, because its low byte is SQLITE_READONLY and would otherwise get
    // the plain read-only message.
    if (code == SQLITE_READONLY_ROLLBACK) {
        return StoreError(StoreError::Kind::ReadOnly,
            //: %1 the file's path
            Translations::text("Store",
                QT_TRANSLATE_NOOP("Store",
                    "%1 was left unfinished by a program that stopped while saving it. Only a program that "
                    "may write the file and its folder can finish the repair, and here they are read-only: "
                    "make them writable, then try again."))
                .arg(path));
    }
    // The low byte is the primary code, so every extended variant, such as SQLITE_BUSY_SNAPSHOT,
    // lands in its primary case.
    switch (code & 0xff) {
    case SQLITE_NOTADB:
        return StoreError(StoreError::Kind::NotAList,
            //: %1 the file's path
            Translations::text("Store", QT_TRANSLATE_NOOP("Store", "%1 is not a database.")).arg(path));
    case SQLITE_CORRUPT:
        return damaged(path);
    case SQLITE_READONLY:
        return StoreError(StoreError::Kind::ReadOnly,
            //: %1 the file's path
            Translations::text("Store", QT_TRANSLATE_NOOP("Store", "%1 is read-only: the change cannot be saved."))
                .arg(path));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return StoreError(StoreError::Kind::Busy,
            //: %1 the file's path
            Translations::text("Store", QT_TRANSLATE_NOOP("Store", "%1 is in use by another program; try again."))
                .arg(path));
    case SQLITE_CANTOPEN:
        return StoreError(StoreError::Kind::CannotOpen,
            //: %1 the file's path; %2 the system's reason
            Translations::text("Store", QT_TRANSLATE_NOOP("Store", "%1 cannot be opened: %2.")).arg(path, message));
    default:
        return StoreError(StoreError::Kind::Engine, QStringLiteral("%1: %2.").arg(path, message));
    }
}

QString quoted(const QString& identifier)
{
    // Inner quotes are doubled: a"b becomes "a""b", so any name is read as one identifier and
    // never as SQL.
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

SqliteStatement prepare(sqlite3* db, const QString& sql, const QString& path)
{
    sqlite3_stmt* raw = nullptr;
    const QByteArray text = sql.toUtf8();
    // PERSISTENT tells the engine the statement will be reused many times, so it may keep it in
    // longer-lived memory.
    if (sqlite3_prepare_v3(db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &raw, nullptr)
        != SQLITE_OK) {
        // A failed prepare may still leave a statement behind. Finalizing it, or finalizing null,
        // releases it before the throw.
        sqlite3_finalize(raw);
        throw error(db, path);
    }
    return SqliteStatement(raw);
}

void bindText(sqlite3_stmt* statement, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes the engine copy the bytes, because `utf8` is destroyed when this
    // returns.
    checkBind(statement,
        sqlite3_bind_text64(
            statement, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void bindInt64(sqlite3_stmt* statement, int index, sqlite3_int64 value)
{
    checkBind(statement, sqlite3_bind_int64(statement, index, value));
}

void bindDouble(sqlite3_stmt* statement, int index, double value)
{
    checkBind(statement, sqlite3_bind_double(statement, index, value));
}

void bindNull(sqlite3_stmt* statement, int index)
{
    checkBind(statement, sqlite3_bind_null(statement, index));
}

void bindValue(sqlite3_stmt* statement, int index, const sqlite3_value* value)
{
    checkBind(statement, sqlite3_bind_value(statement, index, value));
}

QString columnText(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_FLOAT: {
        // A whole number kept in a numeric column reads as a text field would show it: "14", not "14.0".
        const double value = sqlite3_column_double(statement, column);
        // 14.0 becomes "14" and 2.5 becomes "2.5". The 1e15 bound keeps the qint64 conversion
        // exact, and larger values go through 'g' with 15 digits.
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

std::string_view columnUtf8(sqlite3_stmt* statement, int column, std::string& scratch)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_FLOAT:
        // The view points into `scratch`, so it stays valid only until the caller reuses
        // `scratch`.
        scratch = columnText(statement, column).toStdString();
        return scratch;
    default:
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // A null pointer from the engine reads as an empty text instead of a view over null.
        if (!bytes)
            return {};
        return { bytes, size_t(sqlite3_column_bytes(statement, column)) };
    }
}

void execute(sqlite3* db, const QString& sql, const QString& path)
{
    char* message = nullptr;
    // sqlite3_exec runs each statement in `sql` in turn and stops at the first that fails.
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        // The engine's message is freed unread, because error() takes the same reason from the
        // connection.
        sqlite3_free(message);
        throw error(db, path);
    }
}

} // namespace Sqlite
