/*
 * Wraps an SQLite occasion list in three kinds of handle: RecordSource walks the Calender table
 * one current row at a time and writes pending edits before each move, Connection runs statements,
 * and Snapshot steps through the rows of one read-only query. Every open RecordSource and
 * Connection is enlisted in a process-wide registry. Each snapshot is enlisted both there and with
 * its connection, so snapshots can be closed before the connections they read from. A RecordSource
 * caches rows as UTF-8; when it is read-only and in table order it reads up to 1024 rows per
 * lookup and fetches Name and Occasion only when they are asked for.
 */
#include "occasionstore.h"

#include "sqlitehandle.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

namespace {

// Everything CloseAllDatabaseObjects must reach: snapshots first, then connections and tables.
struct OpenObject
{
    virtual ~OpenObject() = default;
    // Each implementation must remove itself from every list it is on, or closeEach would call it
    // again forever.
    virtual void closeObject() = 0;
};

// Snapshots and databases are kept apart so that all statements can be finalised before any
// connection they belong to is released.
struct Registry
{
    std::vector<OpenObject*> snapshots;
    std::vector<OpenObject*> databases;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

void enlist(std::vector<OpenObject*>& list, OpenObject* object)
{
    // A pointer already present is not added again, so each object is on a list at most once and
    // closeEach reaches it once.
    if (std::find(list.begin(), list.end(), object) == list.end())
        list.push_back(object);
}

void delist(std::vector<OpenObject*>& list, OpenObject* object)
{
    // Erase-remove drops every copy of the pointer; a pointer that is not in the list leaves it
    // unchanged.
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
}

void closeEach(std::vector<OpenObject*>& list)
{
    // closeObject() delists the object, so take them from the end one at a time.
    while (!list.empty())
        list.back()->closeObject();
}

StoreError noCurrentRow()
{
    return StoreError(SQLITE_NOTFOUND, QStringLiteral("There is no current occasion."));
}

// Releases values made by sqlite3_value_dup when a SqliteValue is reset or destroyed.
struct ValueFree
{
    void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
};
using SqliteValue = std::unique_ptr<sqlite3_value, ValueFree>;

// Result column 0 is always rowid and OccasionColumn i is result column i + 1, which load and
// completeCurrent rely on.
const QString kSelectRow
    = QStringLiteral("SELECT rowid, Name, Occasion, Month, Day, Year, \"Zuduza in\" FROM Calender ");
// Reading ahead leaves out the texts that a pass rarely shows; they are read when asked for.
const QString kSelectAhead = QStringLiteral("SELECT rowid, NULL, NULL, Month, Day, Year, \"Zuduza in\" FROM Calender ");
// An index in OccasionColumn order: a read-ahead copy starts at Month (2), skipping the Name and
// Occasion columns that kSelectAhead returns as NULL.
constexpr int kFirstAheadColumn = 2;

QString quoted(const QString& column)
{
    // Doubles any inner quote so the name becomes one SQL identifier; e.g. Zuduza in becomes
    // "Zuduza in", space included.
    return QLatin1Char('"') + QString(column).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// RecordSource

struct RecordSource::Private final : OpenObject
{
    enum class Position {
        // Closed also counts as end of file for isEOF.
        Closed,
        Row, //!< on a stored row
        New, //!< on a row begun by AddNew, not yet written
        Deleted, //!< on a row just deleted: unreadable until the next move
        Undefined, //!< after a find that missed
        Eof, //!< past the last row
    };

    // A stored row as the engine gave it, kept as UTF-8 so that a pass over many rows converts nothing
    // it does not look at. The strings keep their capacity from one batch to the next.
    struct StoredRow
    {
        // The rowid, which also orders table-order steps.
        qint64 key = 0;
        std::array<std::string, 6> texts;
        bool complete = true; //!< false: Name and Occasion not read yet
    };

    // A read-only source reads ahead this many rows per lookup: each lookup is a read transaction of
    // its own, and one per row would cost a lock and a cache check per row.
    static constexpr int kReadAhead = 1024;

    // The owning source, so that closing through the registry goes through its public close() and
    // emits closed.
    RecordSource* q;
    OpenMode mode;
    QString path;
    SqliteDb db;
    QStringList columns; //!< the six names as the table spells them, in its order
    // Each slot is prepared on first use by statement() and always holds the same SQL until
    // closeTable finalises it.
    SqliteStatement first, next, firstByName, nextByName, nextNullName, firstNamed, seek, page, nameOf, byKey;

    Position position = Position::Closed;
    // Set by setIndex("Name"): steps then follow Name, then rowid, one row per lookup.
    bool byName = false;
    // Result of the last Seek; it stays until the next Seek or a close.
    bool noMatch = false;
    std::vector<StoredRow> rows; //!< rows[at] is the current row; later ones are read ahead
    // Only the first rowCount entries of rows are valid; rows itself never shrinks, so its strings
    // keep their buffers.
    size_t rowCount = 0;
    size_t at = 0;
    SqliteValue keyName; //!< the current row's Name as stored, for stepping in name order
    // False when keyName may belong to another row and must be fetched again by requireKeyName
    // before a name-order step.
    bool keyNameKnown = false;
    OccasionRecord edit; //!< the pending texts
    // E.g. an edit to Year sets bit 4 (16), and one to Day sets bit 3 (8).
    unsigned editedColumns = 0; //!< bit per OccasionColumn

    Private(RecordSource* owner, OpenMode openMode)
        : q(owner)
        , mode(openMode)
    {
    }

    // Goes through the public close(), so a registry-wide close also emits closed for a source
    // that was open.
    void closeObject() override { q->close(); }

    void requireOpen() const
    {
        if (!db)
            throw StoreError(SQLITE_MISUSE, QStringLiteral("The occasion list %1 is not open.").arg(path));
    }

    // On later calls sql is ignored and the cached statement is returned; callers bind, then step
    // under a StatementReset.
    sqlite3_stmt* statement(SqliteStatement& slot, const QString& sql)
    {
        if (!slot)
            slot = Sqlite::prepare(db.get(), sql, path);
        return slot.get();
    }

    // Only read-only sources in table order batch rows. Name order fetches one row per step, and a
    // writable source reads one row at a time.
    bool readsAhead() const { return mode == OpenMode::ReadOnly && !byName; }
    // The statements for table order are made for one mode only: a source never changes its mode.
    const QString& selectInTableOrder() const { return mode == OpenMode::ReadOnly ? kSelectAhead : kSelectRow; }
    // Valid while at indexes a loaded row, which after a Delete is still the deleted row's key.
    qint64 key() const { return rows[at].key; }

    // Fills in Name and Occasion for a row that was read ahead by reading the whole row again by
    // its rowid; a full row returns at once.
    void completeCurrent()
    {
        StoredRow& row = rows[at];
        if (row.complete)
            return;
        auto* lookup = statement(byKey, kSelectRow + QStringLiteral("WHERE rowid = ?1"));
        const StatementReset reset(lookup);
        sqlite3_bind_int64(lookup, 1, row.key);
        const int rc = sqlite3_step(lookup);
        if (rc == SQLITE_DONE) {
            // Another program removed the row after it was read ahead: its texts are gone with it.
            throw StoreError(SQLITE_NOTFOUND, QStringLiteral("The occasion is no longer in %1.").arg(path));
        }
        if (rc != SQLITE_ROW)
            throw Sqlite::error(db.get(), path);
        // Result column 0 is rowid, so record column i is result column i + 1; all six texts are
        // replaced.
        for (int i = 0; i < int(kOccasionColumns.size()); ++i)
            Sqlite::columnUtf8(lookup, i + 1, row.texts[size_t(i)]);
        row.complete = true;
    }

    // Converts the cached UTF-8 texts of the current row to an OccasionRecord, completing the row
    // first.
    OccasionRecord stored()
    {
        completeCurrent();
        OccasionRecord record;
        for (size_t i = 0; i < kOccasionColumns.size(); ++i) {
            const std::string& text = rows[at].texts[i];
            record.text(kOccasionColumns[i]) = QString::fromUtf8(text.data(), qsizetype(text.size()));
        }
        return record;
    }

    // Puts the texts just written into the cache, so the row reads back without another lookup.
    void store(const OccasionRecord& record)
    {
        for (size_t i = 0; i < kOccasionColumns.size(); ++i)
            rows[at].texts[i] = record.text(kOccasionColumns[i]).toStdString();
        rows[at].complete = true;
    }

    // Runs a lookup; its first row becomes current and the rest are kept for the following moves.
    bool load(sqlite3_stmt* lookup, bool ahead = false)
    {
        // A read-ahead copy leaves texts 0 and 1 (Name, Occasion) alone and marks the row
        // incomplete instead.
        const int firstColumn = ahead ? kFirstAheadColumn : 0;
        const StatementReset reset(lookup);
        size_t count = 0;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(lookup)) == SQLITE_ROW) {
            // Existing entries are overwritten rather than replaced, so their strings reuse their
            // buffers.
            if (count == rows.size())
                rows.emplace_back();
            StoredRow& row = rows[count];
            row.key = sqlite3_column_int64(lookup, 0);
            row.complete = !ahead;
            for (int i = firstColumn; i < int(kOccasionColumns.size()); ++i)
                Sqlite::columnUtf8(lookup, i + 1, row.texts[size_t(i)]);
            // In name order the first row's Name is kept as the engine's own value, NULL included,
            // so the next step compares against exactly what is stored.
            if (count == 0 && byName) {
                keyName.reset(sqlite3_value_dup(sqlite3_column_value(lookup, 1)));
                keyNameKnown = true;
            } else if (count == 0) {
                keyNameKnown = false;
            }
            ++count;
        }
        if (rc != SQLITE_DONE)
            throw Sqlite::error(db.get(), path);
        // With no rows, rowCount is 0 and position is left for the caller to set to Eof or
        // Undefined.
        rowCount = count;
        at = 0;
        if (count == 0)
            return false;
        position = Position::Row;
        return true;
    }

    bool loadFirst()
    {
        if (byName)
            return load(statement(firstByName, kSelectRow + QStringLiteral("ORDER BY Name, rowid LIMIT 1")));
        auto* lookup = statement(first, selectInTableOrder() + QStringLiteral("ORDER BY rowid LIMIT ?1"));
        // readsAhead() here equals read-only mode because name order returned above; LIMIT 1024 or
        // 1 is bound on each call.
        sqlite3_bind_int(lookup, 1, readsAhead() ? kReadAhead : 1);
        return load(lookup, readsAhead());
    }

    // Fetches the current row's Name only when it is not known. A row gone from the table gives a
    // null keyName, which then steps as an unnamed row.
    void requireKeyName()
    {
        if (keyNameKnown)
            return;
        auto* lookup = statement(nameOf, QStringLiteral("SELECT Name FROM Calender WHERE rowid = ?1"));
        const StatementReset reset(lookup);
        sqlite3_bind_int64(lookup, 1, key());
        const int rc = sqlite3_step(lookup);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            throw Sqlite::error(db.get(), path);
        keyName.reset(rc == SQLITE_ROW ? sqlite3_value_dup(sqlite3_column_value(lookup, 0)) : nullptr);
        keyNameKnown = true;
    }

    bool loadNext()
    {
        if (!byName) {
            // Inside a batch a move only advances at, with no engine call; with 1024 rows loaded,
            // 1023 moves stay in memory.
            if (readsAhead() && at + 1 < rowCount) {
                ++at;
                // Any cached name belonged to the previous row.
                keyNameKnown = false;
                return true;
            }
            auto* lookup
                = statement(next, selectInTableOrder() + QStringLiteral("WHERE rowid > ?1 ORDER BY rowid LIMIT ?2"));
            // Goes on after the current rowid, which also works after a Delete because the deleted
            // row's key stays in rows[at].
            sqlite3_bind_int64(lookup, 1, key());
            sqlite3_bind_int(lookup, 2, readsAhead() ? kReadAhead : 1);
            return load(lookup, readsAhead());
        }
        requireKeyName();
        // Name order puts rows without a name first, then by name; rowid breaks ties.
        if (!keyName || sqlite3_value_type(keyName.get()) == SQLITE_NULL) {
            auto* lookup = statement(
                nextNullName, kSelectRow + QStringLiteral("WHERE Name IS NULL AND rowid > ?1 ORDER BY rowid LIMIT 1"));
            sqlite3_bind_int64(lookup, 1, key());
            if (load(lookup))
                return true;
            return load(statement(
                firstNamed, kSelectRow + QStringLiteral("WHERE Name IS NOT NULL ORDER BY Name, rowid LIMIT 1")));
        }
        // The row-value comparison takes a later name, or the same name with a larger rowid: after
        // ("Ann", 7), ("Ann", 9) comes before ("Bob", 2).
        auto* lookup = statement(
            nextByName, kSelectRow + QStringLiteral("WHERE (Name, rowid) > (?1, ?2) ORDER BY Name, rowid LIMIT 1"));
        sqlite3_bind_value(lookup, 1, keyName.get());
        sqlite3_bind_int64(lookup, 2, key());
        return load(lookup);
    }

    // What was read ahead may be out of date once this source has written.
    void forgetReadAhead() { rowCount = std::min(rowCount, at + 1); }

    // A New position counts as pending even with no field set, so AddNew followed by a move
    // inserts a row.
    bool hasPendingEdit() const { return position == Position::New || editedColumns != 0; }

    void dropEdit()
    {
        edit = OccasionRecord();
        editedColumns = 0;
    }

    void writePending()
    {
        if (!hasPendingEdit())
            return;
        requireOpen();
        QStringList names;
        QStringList values;
        // Only columns set since the last write go into the statement, so columns that were not
        // set stay as stored.
        for (const OccasionColumn column : kOccasionColumns) {
            if (editedColumns & (1u << unsigned(column))) {
                names << quoted(columnName(column));
                values << edit.text(column);
            }
        }

        // Prepared for each write and not cached, because its text depends on which columns were
        // edited.
        SqliteStatement write;
        if (position == Position::New) {
            QStringList marks;
            for (int i = 1; i <= values.size(); ++i)
                marks << QStringLiteral("?%1").arg(i);
            // With Name and Day edited the text is INSERT INTO Calender ("Name","Day") VALUES
            // (?1,?2); with none, every column takes the table's default.
            write = Sqlite::prepare(db.get(),
                values.isEmpty() ? QStringLiteral("INSERT INTO Calender DEFAULT VALUES")
                                 : QStringLiteral("INSERT INTO Calender (%1) VALUES (%2)")
                                       .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                path);
        } else {
            QStringList sets;
            for (int i = 0; i < names.size(); ++i)
                sets << QStringLiteral("%1 = ?%2").arg(names[i]).arg(i + 1);
            // With two edited columns the values take ?1 and ?2, and the rowid binds to ?3.
            write = Sqlite::prepare(db.get(),
                QStringLiteral("UPDATE Calender SET %1 WHERE rowid = ?%2")
                    .arg(sets.join(QLatin1Char(',')))
                    .arg(values.size() + 1),
                path);
            sqlite3_bind_int64(write.get(), int(values.size()) + 1, key());
        }
        for (int i = 0; i < values.size(); ++i)
            Sqlite::bindText(write.get(), i + 1, values[i]);
        if (sqlite3_step(write.get()) != SQLITE_DONE)
            throw Sqlite::error(db.get(), path);
        forgetReadAhead();

        // An inserted row becomes the only cached row and the current one; its rowid comes from
        // the connection's last insert.
        if (position == Position::New) {
            if (rows.empty())
                rows.emplace_back();
            at = 0;
            rowCount = 1;
            rows[0].key = sqlite3_last_insert_rowid(db.get());
            position = Position::Row;
        } else if (sqlite3_changes(db.get()) == 0) {
            dropEdit();
            throw StoreError(SQLITE_NOTFOUND,
                QStringLiteral("The occasion being edited is no longer in %1; the change was not saved.").arg(path));
        }
        // For an update, setField seeded edit from the full stored row, so all six cached texts
        // match the table.
        store(edit);
        // The next step in name order goes on from the name just written.
        keyNameKnown = false;
        dropEdit();
    }

    // Statements are finalised before db is released because they belong to that connection; every
    // field then returns to its closed state.
    void closeTable()
    {
        for (SqliteStatement* slot :
            { &first, &next, &firstByName, &nextByName, &nextNullName, &firstNamed, &seek, &page, &nameOf, &byKey })
            slot->reset();
        db.reset();
        keyName.reset();
        keyNameKnown = false;
        columns.clear();
        rowCount = 0;
        at = 0;
        // A pending edit is discarded here, not written; Refresh calls writePending first when the
        // source is open.
        dropEdit();
        position = Position::Closed;
        noMatch = false;
        delist(registry().databases, this);
    }
};

RecordSource::RecordSource(OpenMode mode, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this, mode))
{
}

RecordSource::~RecordSource()
{
    // Closes without writing a pending edit and without emitting closed.
    d->closeTable();
}

void RecordSource::setDatabaseName(const QString& path)
{
    d->path = path;
}

QString RecordSource::DatabaseName() const
{
    return d->path;
}

// Writes any pending edit to the old connection, reopens the path in this source's mode and
// returns to table order on the first row, or to Eof when the table is empty; reopened is emitted
// before currentRowChanged.
void RecordSource::Refresh()
{
    if (d->db)
        d->writePending();
    d->closeTable();
    QStringList columns;
    // If opening throws, the source stays closed and off the registry, since closeTable has
    // already run.
    d->db = Sqlite::openOccasionList(d->path, d->mode, &columns);
    d->columns = columns;
    enlist(registry().databases, d.get());
    // Name order does not survive a reopen; setIndex must be called again after Refresh.
    d->byName = false;
    if (!d->loadFirst())
        d->position = Private::Position::Eof;
    emit reopened();
    emit currentRowChanged();
}

bool RecordSource::isOpen() const
{
    return bool(d->db);
}

void RecordSource::close()
{
    const bool wasOpen = bool(d->db);
    d->closeTable();
    if (wasOpen)
        emit closed();
}

bool RecordSource::isEOF() const
{
    // A closed source reports end of file too, so loops over it end at once.
    return d->position == Private::Position::Eof || d->position == Private::Position::Closed;
}

bool RecordSource::hasCurrentRow() const
{
    // New counts as a current row so fields can be set on it, though record() then reads it from
    // edit.
    return d->position == Private::Position::Row || d->position == Private::Position::New;
}

void RecordSource::MoveFirst()
{
    d->requireOpen();
    // A failing write throws here, before the position changes.
    d->writePending();
    if (!d->loadFirst()) {
        d->position = Private::Position::Eof;
        emit currentRowChanged();
        // Listeners are told of the move to Eof before the empty table is reported by the throw.
        throw noCurrentRow();
    }
    emit currentRowChanged();
}

void RecordSource::MoveNext()
{
    d->requireOpen();
    d->writePending();
    // writePending has already turned New into Row and requireOpen has excluded Closed, so only
    // Undefined and Eof throw here.
    switch (d->position) {
    case Private::Position::Row:
    case Private::Position::Deleted:
        break;
    default:
        throw noCurrentRow();
    }
    if (!d->loadNext())
        d->position = Private::Position::Eof;
    emit currentRowChanged();
}

void RecordSource::AddNew()
{
    d->requireOpen();
    d->writePending();
    if (d->mode == OpenMode::ReadOnly)
        throw StoreError(
            SQLITE_READONLY, QStringLiteral("%1 is open read-only: no occasion can be added.").arg(d->path));
    // The new row starts with no column set; columns still unset when it is written take the
    // table's defaults.
    d->dropEdit();
    d->position = Private::Position::New;
    emit currentRowChanged();
}

// Removes the current stored row at once, drops its edits and stays on Deleted until the next
// move, with no currentRowChanged signal.
void RecordSource::Delete()
{
    d->requireOpen();
    if (d->position == Private::Position::New)
        throw StoreError(
            SQLITE_MISUSE, QStringLiteral("The new occasion has not been saved yet, so it cannot be deleted."));
    if (d->position != Private::Position::Row)
        throw noCurrentRow();
    auto remove = Sqlite::prepare(d->db.get(), QStringLiteral("DELETE FROM Calender WHERE rowid = ?1"), d->path);
    sqlite3_bind_int64(remove.get(), 1, d->key());
    if (sqlite3_step(remove.get()) != SQLITE_DONE)
        throw Sqlite::error(d->db.get(), d->path);
    d->forgetReadAhead();
    d->dropEdit();
    d->position = Private::Position::Deleted;
}

// Only the empty name (table order) and Name in any letter case are known. The order applies from
// the next MoveFirst or MoveNext, and the current row stays.
void RecordSource::setIndex(const QString& indexName)
{
    if (indexName.isEmpty())
        d->byName = false;
    else if (indexName.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0)
        d->byName = true;
    else
        throw StoreError(SQLITE_ERROR, QStringLiteral("The table Calender has no index %1.").arg(indexName));
}

// Finds the first row by rowid whose Name equals key, whatever index is set; NULL names never
// match. After a miss, MoveNext throws until MoveFirst is called.
void RecordSource::Seek(const QString& comparison, const QString& key)
{
    d->requireOpen();
    if (comparison != QLatin1String("="))
        throw StoreError(
            SQLITE_MISUSE, QStringLiteral("Only a find with \"=\" is supported, not \"%1\".").arg(comparison));
    d->writePending();
    auto* lookup = d->statement(d->seek, kSelectRow + QStringLiteral("WHERE Name = ?1 ORDER BY Name, rowid LIMIT 1"));
    Sqlite::bindText(lookup, 1, key);
    d->noMatch = !d->load(lookup);
    if (d->noMatch)
        d->position = Private::Position::Undefined;
    emit currentRowChanged();
}

bool RecordSource::NoMatch() const
{
    return d->noMatch;
}

// A stored row with no edits comes from the cache; once any field is set, edit holds all six texts
// and is returned whole. Any other position gives an empty record.
OccasionRecord RecordSource::record() const
{
    if (d->position == Private::Position::New)
        return d->edit;
    if (d->position != Private::Position::Row)
        return OccasionRecord();
    if (d->editedColumns == 0)
        return d->stored();
    return d->edit;
}

void RecordSource::setField(OccasionColumn column, const QString& text)
{
    if (!hasCurrentRow())
        throw noCurrentRow();
    if (d->mode == OpenMode::ReadOnly)
        throw StoreError(SQLITE_READONLY, QStringLiteral("%1 is open read-only: nothing can be changed.").arg(d->path));
    // E.g. Day is column 3, so its bit is 8.
    const unsigned bit = 1u << unsigned(column);
    if (d->position == Private::Position::Row) {
        // Setting a field to what is stored is no edit: showing a row must not mark it changed.
        if (d->editedColumns == 0) {
            OccasionRecord current = d->stored();
            if (current.text(column) == text)
                return;
            d->edit = current;
        } else if (!(d->editedColumns & bit) && d->edit.text(column) == text) {
            return;
        }
    }
    d->edit.text(column) = text;
    d->editedColumns |= bit;
}

// Returns a view into the cache, valid only until a move, reload or write rewrites that row;
// pending edits are not included.
std::string_view RecordSource::storedUtf8(OccasionColumn column) const
{
    if (d->position != Private::Position::Row)
        return {};
    if (column == OccasionColumn::Name || column == OccasionColumn::Occasion)
        d->completeCurrent();
    return d->rows[d->at].texts[size_t(column)];
}

bool RecordSource::hasPendingEdit() const
{
    return d->hasPendingEdit();
}

// Writes the pending edit, if any, without moving; the source stays on the written row.
void RecordSource::Update()
{
    d->writePending();
}

// Before the first open, or after a close, the names come from columnName in enum order.
QStringList RecordSource::columnNames() const
{
    if (!d->columns.isEmpty())
        return d->columns;
    QStringList names;
    for (const OccasionColumn column : kOccasionColumns)
        names << columnName(column);
    return names;
}

qint64 RecordSource::currentKey() const
{
    // 0 for every position without a stored current row: New, Deleted, Undefined, Eof and Closed.
    return d->position == Private::Position::Row ? d->key() : 0;
}

// Reads one page in rowid order straight from the table, using the table's own column names,
// without touching the current row or the cache.
RecordSource::Page RecordSource::rowsAfter(qint64 afterKey, int limit) const
{
    d->requireOpen();
    Page result;
    result.lastKey = afterKey;
    // A zero or negative limit gives an empty page that is not at the end, with lastKey unchanged.
    if (limit <= 0) {
        result.atEnd = false;
        return result;
    }
    QStringList quotedColumns;
    for (const QString& column : std::as_const(d->columns))
        quotedColumns << quoted(column);
    auto* lookup = d->statement(d->page,
        QStringLiteral("SELECT rowid, %1 FROM Calender WHERE rowid > ?1 ORDER BY rowid LIMIT ?2")
            .arg(quotedColumns.join(QLatin1Char(','))));
    const StatementReset reset(lookup);
    // 0 starts at the beginning, since every rowid is greater than the smallest 64-bit value.
    sqlite3_bind_int64(lookup, 1, afterKey == 0 ? std::numeric_limits<qint64>::min() : afterKey);
    sqlite3_bind_int64(lookup, 2, qint64(limit) + 1); // one more tells whether the end is reached
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(lookup)) == SQLITE_ROW) {
        // With a limit of 50, 51 rows are asked for; the 51st stops the page with atEnd false and
        // lastKey on the 50th row.
        if (result.rows.size() == limit) {
            result.atEnd = false;
            return result;
        }
        QStringList texts;
        for (int i = 0; i < int(d->columns.size()); ++i)
            texts << Sqlite::columnText(lookup, i + 1);
        result.rows << texts;
        // Passing lastKey back as afterKey gives the next page.
        result.lastKey = sqlite3_column_int64(lookup, 0);
    }
    if (rc != SQLITE_DONE)
        throw Sqlite::error(d->db.get(), d->path);
    result.atEnd = true;
    return result;
}

// ---------------------------------------------------------------------------------------------------
// Connection and Snapshot

struct Connection::Private final : OpenObject
{
    QString path;
    SqliteDb db;
    // Snapshots opened on this connection; closing it closes them first, so none outlives the
    // handle.
    std::vector<OpenObject*> snapshots;

    void closeObject() override
    {
        closeEach(snapshots);
        db.reset();
        delist(registry().databases, this);
    }
};

struct Snapshot::Private final : OpenObject
{
    // The connection whose handle and path errors are reported against; null once the snapshot is
    // closed.
    Connection::Private* owner = nullptr;
    SqliteStatement query;
    // When names repeat, only the first column is kept, as lookups ignore letter case.
    QHash<QString, int> columns; //!< lower-case name -> index
    bool atEnd = true;

    void closeObject() override
    {
        query.reset();
        atEnd = true;
        if (owner)
            delist(owner->snapshots, this);
        owner = nullptr;
        delist(registry().snapshots, this);
    }

    // Advances one row. A failure resets the statement and marks the end before it throws, so the
    // snapshot is never left partway through a query.
    void step()
    {
        const int rc = sqlite3_step(query.get());
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            const StoreError failure = Sqlite::error(owner->db.get(), owner->path);
            sqlite3_reset(query.get());
            atEnd = true;
            throw failure;
        }
        atEnd = rc == SQLITE_DONE;
        if (atEnd)
            sqlite3_reset(query.get()); // releases the read lock at once
    }

    void requireOpen() const
    {
        if (!query)
            throw StoreError(SQLITE_MISUSE, QStringLiteral("The query result is closed."));
    }
};

// Opens at once; an open that throws leaves nothing enlisted.
Connection::Connection(const QString& path, OpenMode mode)
    : d(std::make_unique<Private>())
{
    d->path = path;
    d->db = Sqlite::openOccasionList(path, mode);
    enlist(registry().databases, d.get());
}

Connection::~Connection()
{
    d->closeObject();
}

// Refuses anything but a single read-only statement with result columns, maps its column names and
// reads the first row before enlisting, so a failing first step leaves nothing registered.
std::unique_ptr<Snapshot> Connection::openSnapshot(const QString& query)
{
    if (!d->db)
        throw StoreError(SQLITE_MISUSE, QStringLiteral("The connection to %1 is closed.").arg(d->path));
    auto p = std::make_unique<Snapshot::Private>();
    sqlite3_stmt* raw = nullptr;
    const QByteArray text = query.toUtf8();
    const char* tail = nullptr;
    // On failure raw may be null or a statement, and sqlite3_finalize accepts both.
    if (sqlite3_prepare_v2(d->db.get(), text.constData(), int(text.size()), &raw, &tail) != SQLITE_OK) {
        sqlite3_finalize(raw);
        throw Sqlite::error(d->db.get(), d->path);
    }
    // Owning the statement before the checks means a refused query is finalised when p is
    // destroyed.
    p->query.reset(raw);
    // A snapshot only reads: one statement that returns rows and changes nothing.
    if (!raw || !QByteArray(tail).trimmed().isEmpty() || !sqlite3_stmt_readonly(raw) || sqlite3_column_count(raw) == 0)
        throw StoreError(SQLITE_MISUSE, QStringLiteral("A query result can only come from one query that reads."));
    for (int i = 0; i < sqlite3_column_count(raw); ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(raw, i)).toLower();
        if (!p->columns.contains(name))
            p->columns.insert(name, i);
    }
    p->owner = d.get();
    // The first row is read now, so isEOF is correct as soon as the snapshot is returned.
    p->step();
    enlist(d->snapshots, p.get());
    enlist(registry().snapshots, p.get());
    return std::unique_ptr<Snapshot>(new Snapshot(std::move(p)));
}

// Runs one statement to its end with values bound to ?1, ?2 and so on; any rows it returns are
// thrown away.
void Connection::execute(const QString& statement, const QVariantList& values)
{
    if (!d->db)
        throw StoreError(SQLITE_MISUSE, QStringLiteral("The connection to %1 is closed.").arg(d->path));
    auto run = Sqlite::prepare(d->db.get(), statement, d->path);
    if (!run)
        throw StoreError(SQLITE_MISUSE, QStringLiteral("There is no statement to run."));
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values[i];
        // Integer types bind as 64-bit integers and Double as a real; null variants bind as NULL
        // and anything else as its text, e.g. a bool becomes "true".
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
            sqlite3_bind_int64(run.get(), i + 1, value.toLongLong());
            break;
        case QMetaType::Double:
            sqlite3_bind_double(run.get(), i + 1, value.toDouble());
            break;
        default:
            if (value.isNull())
                sqlite3_bind_null(run.get(), i + 1);
            else
                Sqlite::bindText(run.get(), i + 1, value.toString());
        }
    }
    int rc = SQLITE_ROW;
    // Rows are stepped past so that a statement returning rows still runs to the end.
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

// The handle stays owned by the connection and is null once it is closed.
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
    // Resetting runs the query again from the start, so rows changed since the snapshot was opened
    // show up.
    sqlite3_reset(d->query.get());
    d->step();
    if (d->atEnd)
        throw StoreError(SQLITE_NOTFOUND, QStringLiteral("The query result has no rows."));
}

bool Snapshot::isEOF() const
{
    return d->atEnd;
}

QString Snapshot::value(const QString& column) const
{
    d->requireOpen();
    if (d->atEnd)
        throw StoreError(SQLITE_NOTFOUND, QStringLiteral("The query result has no current row."));
    // Column names match in any letter case, because both sides are lowered.
    const auto found = d->columns.constFind(column.toLower());
    if (found == d->columns.constEnd())
        throw StoreError(SQLITE_ERROR, QStringLiteral("The query result has no column %1.").arg(column));
    return Sqlite::columnText(d->query.get(), found.value());
}

void Snapshot::MoveNext()
{
    d->requireOpen();
    // Stepping on after the end throws rather than starting the query again; MoveFirst is the way
    // back.
    if (d->atEnd)
        throw StoreError(SQLITE_NOTFOUND, QStringLiteral("The query result has no current row."));
    d->step();
}

void Snapshot::Close()
{
    d->closeObject();
}

// ---------------------------------------------------------------------------------------------------

void CloseAllDatabaseObjects()
{
    // Snapshots are closed first so that no statement is left on a connection when it is released.
    closeEach(registry().snapshots);
    closeEach(registry().databases);
}

void createOccasionList(const QString& path)
{
    const QFileInfo info(path);
    // A dangling symbolic link reports exists() false, so isSymLink() is checked as well.
    if (info.exists() || info.isSymLink())
        throw StoreError(
            SQLITE_CANTOPEN, QStringLiteral("%1 already exists: a new occasion list never replaces a file.").arg(path));
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // sqlite3_open_v2 can hand back a handle even when it fails; it is owned at once so it is
    // released on every path.
    SqliteDb db(raw);
    try {
        if (rc != SQLITE_OK)
            throw Sqlite::error(db.get(), path);
        // BEGIN and COMMIT keep the table and its index together, so a failure commits neither.
        Sqlite::execute(db.get(),
            QStringLiteral("BEGIN;"
                           "CREATE TABLE Calender (Name TEXT, Occasion TEXT, Month TEXT, Day TEXT, "
                           "Year TEXT, \"Zuduza in\" TEXT);"
                           "CREATE INDEX Name ON Calender (Name);"
                           "COMMIT;"),
            path);
    } catch (const StoreError&) {
        // The handle is released before the file is removed, so the file is no longer held open.
        db.reset();
        QFile::remove(path);
        throw;
    }
}
