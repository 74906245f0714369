#pragma once

#include "storeerror.h"

#include <QString>
#include <memory>
#include <sqlite3.h>
#include <string>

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

// The engine's last failure on this connection, with the file named.
StoreError error(sqlite3* db, const QString& path);
SqliteStatement prepare(sqlite3* db, const QString& sql, const QString& path);
void bindText(sqlite3_stmt* statement, int index, const QString& text);
QString columnText(sqlite3_stmt* statement, int column); //!< NULL reads as ""
void columnUtf8(sqlite3_stmt* statement, int column, std::string& text); //!< the same text, as UTF-8
void execute(sqlite3* db, const QString& sql, const QString& path);

} // namespace Sqlite
