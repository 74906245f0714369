#pragma once

#include "storeerror.h"

#include <QString>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <string_view>

// The one thin RAII layer over the sqlite3 C API that the whole store goes through.

struct SqliteCloser
{
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct SqliteFinalizer
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

// Releases the statement's read lock as soon as a call is done with it, so another program can write.
class StatementReset final
{
public:
    explicit StatementReset(sqlite3_stmt* statement)
        : m_statement(statement)
    {
    }
    ~StatementReset()
    {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    StatementReset(const StatementReset&) = delete;
    StatementReset& operator=(const StatementReset&) = delete;

private:
    sqlite3_stmt* m_statement;
};

namespace Sqlite {

// Opens the file with the engine's flags, the engine set up once before its first use. Throws on failure.
SqliteDb open(const QString& path, int flags);

// The engine's last failure on this connection, with the file named.
StoreError error(sqlite3* db, const QString& path);
// A list whose pages contradict each other: what every walk says when it cannot go on in order.
StoreError damaged(const QString& path);

QString quoted(const QString& identifier); //!< "Zuduza in", as a name in a statement
SqliteStatement prepare(sqlite3* db, const QString& sql, const QString& path);
// Values for a statement's parameters; a value the engine refuses (too big, say) throws.
void bindText(sqlite3_stmt* statement, int index, const QString& text);
void bindInt64(sqlite3_stmt* statement, int index, sqlite3_int64 value);
void bindDouble(sqlite3_stmt* statement, int index, double value);
void bindNull(sqlite3_stmt* statement, int index);
void bindValue(sqlite3_stmt* statement, int index, const sqlite3_value* value);
QString columnText(sqlite3_stmt* statement, int column); //!< NULL reads as ""
// The same text as UTF-8, valid until the statement steps on; a number is written into `scratch`.
std::string_view columnUtf8(sqlite3_stmt* statement, int column, std::string& scratch);
void execute(sqlite3* db, const QString& sql, const QString& path);

// A walk in key order must find every key above the one before. A damaged file can hand back a key
// already passed, and a walk that took it would go round again, or show a row twice.
class KeyOrder final
{
public:
    void startAfter(sqlite3_int64 key)
    {
        m_last = key;
        m_started = true;
    }
    bool advance(sqlite3_int64 key) //!< false: the key does not advance, the file is damaged
    {
        if (m_started && key <= m_last)
            return false;
        m_last = key;
        m_started = true;
        return true;
    }

private:
    sqlite3_int64 m_last = 0;
    bool m_started = false;
};

} // namespace Sqlite
