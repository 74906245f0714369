#include "sqlitehandle.h"

#include <cmath>

namespace Sqlite {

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

} // namespace Sqlite
