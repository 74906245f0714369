/*
 * Opens an occasion list and hands out forward-only query results over it. Each snapshot is a
 * prepared read-only statement, stepped to its first row as soon as it opens. It is listed in its
 * connection's snapshot list and in the shared registry until it closes. Closing a connection
 * closes its snapshots first, then drops the handle, so no snapshot keeps stepping a closed
 * database. Table snapshots also check while stepping that the table's key keeps advancing.
 */
#include "connection.h"

#include "openobjects.h"
#include "openoccasionlist.h"
#include "sqlitehandle.h"

#include <QHash>
#include <vector>

struct Connection::Private final : OpenObject
{
    QString path;
    SqliteDb db;
    OccasionTable table;
    std::vector<OpenObject*> snapshots;

    void closeObject() override
    {
        // The snapshots' statements were prepared on this handle, so they are closed before it is
        // reset.
        closeEach(snapshots);
        db.reset();
        delist(registry().databases, this);
    }
};

struct Snapshot::Private final : OpenObject
{
    // Cleared on close, so a closed snapshot no longer reaches its connection.
    Connection::Private* owner = nullptr;
    SqliteStatement query;
    QHash<QString, int> columns; //!< lower-case name -> index
    bool atEnd = true;
    int keyColumn = -1; //!< a walk of the table in key order checks that the key advances
    Sqlite::KeyOrder order;

    void closeObject() override
    {
        query.reset();
        atEnd = true;
        if (owner)
            delist(owner->snapshots, this);
        owner = nullptr;
        delist(registry().snapshots, this);
    }

    void step()
    {
        const int rc = sqlite3_step(query.get());
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            // The error is taken before the reset, which could change what the handle reports.
            const StoreError failure = Sqlite::error(owner->db.get(), owner->path);
            sqlite3_reset(query.get());
            atEnd = true;
            throw failure;
        }
        atEnd = rc == SQLITE_DONE;
        if (atEnd) {
            sqlite3_reset(query.get()); // releases the read lock at once
            return;
        }
        // Only table snapshots set keyColumn; a key that fails to advance counts as a damaged file
        // rather than a row to return.
        if (keyColumn >= 0 && !order.advance(sqlite3_column_int64(query.get(), keyColumn))) {
            sqlite3_reset(query.get());
            atEnd = true;
            throw Sqlite::damaged(owner->path);
        }
    }

    void requireOpen() const
    {
        if (!query)
            throw StoreError(StoreError::Kind::NotOpen, QStringLiteral("The query result is closed."));
    }
};

Connection::Connection(const QString& path, OpenMode mode)
    : d(std::make_unique<Private>())
{
    d->path = path;
    // openOccasionList also fills table, whose key column openTableSnapshot orders by.
    d->db = openOccasionList(path, mode, &d->table);
    enlist(registry().databases, d.get());
}

Connection::~Connection()
{
    d->closeObject();
}

std::unique_ptr<Snapshot> Connection::openSnapshot(const QString& query)
{
    return open(query, false);
}

std::unique_ptr<Snapshot> Connection::openTableSnapshot(const QStringList& columns)
{
    QStringList names;
    for (const QString& column : columns)
        names << Sqlite::quoted(column);
    // The key goes last, out of the way of the columns asked for by name.
    return open(
        QStringLiteral("SELECT %1, %2 FROM Calender ORDER BY %2").arg(names.join(QLatin1Char(',')), d->table.key),
        true);
}

std::unique_ptr<Snapshot> Connection::open(const QString& query, bool keyLast)
{
    if (!d->db)
        throw StoreError(StoreError::Kind::NotOpen, QStringLiteral("The connection to %1 is closed.").arg(d->path));
    auto p = std::make_unique<Snapshot::Private>();
    sqlite3_stmt* raw = nullptr;
    const QByteArray text = query.toUtf8();
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(d->db.get(), text.constData(), int(text.size()), &raw, &tail) != SQLITE_OK) {
        // On failure the statement may still be set; finalizing a null statement does nothing.
        sqlite3_finalize(raw);
        throw Sqlite::error(d->db.get(), d->path);
    }
    p->query.reset(raw);
    // A snapshot only reads: one statement that returns rows and changes nothing.
    if (!raw || !QByteArray(tail).trimmed().isEmpty() || !sqlite3_stmt_readonly(raw) || sqlite3_column_count(raw) == 0)
        throw StoreError(
            StoreError::Kind::Misuse, QStringLiteral("A query result can only come from one query that reads."));
    // With keyLast the final column is the key, which is hidden from lookup by name.
    const int named = sqlite3_column_count(raw) - (keyLast ? 1 : 0);
    p->keyColumn = keyLast ? named : -1;
    for (int i = 0; i < named; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(raw, i)).toLower();
        // Where two columns share a name, the first keeps it.
        if (!p->columns.contains(name))
            p->columns.insert(name, i);
    }
    p->owner = d.get();
    // The first row is read at once, so isEOF is right before any move, and a failing query throws
    // here.
    p->step();
    // The snapshot is listed only after stepping succeeds, so a throw leaves no list pointing at
    // the discarded state.
    enlist(d->snapshots, p.get());
    enlist(registry().snapshots, p.get());
    return std::unique_ptr<Snapshot>(new Snapshot(std::move(p)));
}

void Connection::execute(const QString& statement, const QVariantList& values)
{
    if (!d->db)
        throw StoreError(StoreError::Kind::NotOpen, QStringLiteral("The connection to %1 is closed.").arg(d->path));
    auto run = Sqlite::prepare(d->db.get(), statement, d->path);
    if (!run)
        throw StoreError(StoreError::Kind::Misuse, QStringLiteral("There is no statement to run."));
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values[i];
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
            // SQLite numbers its parameters from 1, so value i binds to parameter i + 1.
            Sqlite::bindInt64(run.get(), i + 1, value.toLongLong());
            break;
        case QMetaType::Double:
            Sqlite::bindDouble(run.get(), i + 1, value.toDouble());
            break;
        default:
            if (value.isNull())
                Sqlite::bindNull(run.get(), i + 1);
            else
                Sqlite::bindText(run.get(), i + 1, value.toString());
        }
    }
    int rc = SQLITE_ROW;
    // Any rows a statement returns are stepped past and dropped; only completion matters.
    while ((rc = sqlite3_step(run.get())) == SQLITE_ROW) { }
    if (rc != SQLITE_DONE)
        throw Sqlite::error(d->db.get(), d->path);
}

void Connection::Close()
{
    d->closeObject();
}

bool Connection::isOpen() const
{
    return bool(d->db);
}

sqlite3* Connection::handle() const
{
    return d->db.get();
}

Snapshot::Snapshot(std::unique_ptr<Private> p)
    : d(std::move(p))
{
}

Snapshot::~Snapshot()
{
    d->closeObject();
}

void Snapshot::MoveFirst()
{
    d->requireOpen();
    // The key check starts over along with the walk, because the first key is compared with
    // nothing.
    sqlite3_reset(d->query.get());
    d->order = Sqlite::KeyOrder();
    d->step();
    if (d->atEnd)
        throw StoreError(StoreError::Kind::NoRow, QStringLiteral("The query result has no rows."));
}

bool Snapshot::isEOF() const
{
    return d->atEnd;
}

QString Snapshot::value(const QString& column) const
{
    d->requireOpen();
    if (d->atEnd)
        throw StoreError(StoreError::Kind::NoRow, QStringLiteral("The query result has no current row."));
    // Names are stored in lower case, so lookup ignores case.
    const auto found = d->columns.constFind(column.toLower());
    if (found == d->columns.constEnd())
        throw StoreError(StoreError::Kind::Misuse, QStringLiteral("The query result has no column %1.").arg(column));
    return Sqlite::columnText(d->query.get(), found.value());
}

void Snapshot::MoveNext()
{
    d->requireOpen();
    if (d->atEnd)
        throw StoreError(StoreError::Kind::NoRow, QStringLiteral("The query result has no current row."));
    d->step();
}

void Snapshot::Close()
{
    d->closeObject();
}
