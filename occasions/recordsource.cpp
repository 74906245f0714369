/*
 * Shows the table Calender as a cursor with one current row, walked in key order or, after
 * setIndex("Name"), in name order, and also offers bulk scans and paging by key. Private holds the
 * connection, lazily prepared lookups, the position and a pending edit. setField gathers changes
 * into edit and editedColumns, and MoveFirst, MoveNext, MoveToKey, Seek, AddNew, Update and an
 * open Refresh write them first through writePending. Refresh opens the file and enlists Private
 * in the registry's databases list, and closeTable delists it. A walk that sees rows out of key
 * order, or rows failing their own condition, marks the source damaged. After that, writes are
 * refused until Refresh finds the file passing quick_check or another path is set.
 */
#include "recordsource.h"

#include "openobjects.h"
#include "openoccasionlist.h"
#include "sqlitehandle.h"
#include "translations.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

StoreError noCurrentRow()
{
    return StoreError(StoreError::Kind::NoRow,
        Translations::text("Store", QT_TRANSLATE_NOOP("Store", "There is no current occasion.")));
}

// Deleter for the copies made by sqlite3_value_dup, so that keyName frees its value with
// sqlite3_value_free.
struct ValueFree
{
    void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
};
using SqliteValue = std::unique_ptr<sqlite3_value, ValueFree>;

// A lookup hands back the key, the six texts and, last, whether the row meets the lookup's condition.
constexpr int kMetColumn = 1 + int(kOccasionColumns.size());

} // namespace

// Private itself is what the registry lists. closeObject goes through the owning RecordSource, so
// the current key is kept and closed() is emitted.
struct RecordSource::Private final : OpenObject
{
    // MoveNext accepts only Row and Deleted. Closed and Eof both read as EOF, and Undefined comes
    // from a missed MoveToKey or Seek.
    enum class Position {
        Closed,
        Row, //!< on a stored row
        New, //!< on a row begun by AddNew, not yet written
        Deleted, //!< on a row just deleted: unreadable until the next move
        Undefined, //!< after a find that missed
        Eof, //!< past the last row
    };

    RecordSource* q;
    OpenMode mode;
    QString path;
    SqliteDb db;
    OccasionTable table;
    // Each slot is prepared on first use and kept until closeTable. A lookup slot keeps the SQL of
    // its first preparation, so every use of one slot must pass the same condition and order.
    SqliteStatement first, next, firstByName, nextByName, nextNullName, firstNamed, seek, byKey, page, nameOf;

    Position position = Position::Closed;
    // Chooses name order for loadFirst and loadNext; Refresh always resets it to key order.
    bool byName = false;
    // Only Seek sets this; closeTable clears it.
    bool noMatch = false;
    // A walk found the file damaged: nothing more is written to it, lest the damage spread.
    bool damaged = false;
    // A deleted row keeps its key here, so that MoveNext can go on from it.
    qint64 key = 0; //!< the current stored row's
    OccasionRecord stored; //!< the current stored row's texts
    // A duplicate of the stored value keeps its type (NULL, text or number), so the row comparison
    // in loadNext orders rows exactly as the table's ORDER BY Name does.
    SqliteValue keyName; //!< the current row's Name as stored, for stepping in name order
    // False after a key-order load, after a write and after closing; requireKeyName then fetches
    // Name by key.
    bool keyNameKnown = false;
    // reopenIfClosed uses this to return to the row that was shown.
    std::optional<qint64> keyAtClose; //!< the current row's when the table was last closed
    OccasionRecord edit; //!< the pending texts
    // Bit n is 1u << n for column n. While any bit is set on a stored row, edit holds a full copy
    // of stored with the changes in it.
    unsigned editedColumns = 0; //!< bit per OccasionColumn

    Private(RecordSource* owner, OpenMode openMode)
        : q(owner)
        , mode(openMode)
    {
    }

    // close() ends in closeTable, which delists this object, so the loop in closeEach shrinks the
    // list on each call.
    void closeObject() override { q->close(); }

    void requireOpen() const
    {
        if (!db)
            throw StoreError(StoreError::Kind::NotOpen, QStringLiteral("The occasion list %1 is not open.").arg(path));
    }

    [[noreturn]] void failDamaged()
    {
        damaged = true;
        throw Sqlite::damaged(path);
    }

    // An engine failure of the Damaged kind marks the source as well, just as failDamaged does.
    [[noreturn]] void fail()
    {
        const StoreError failure = Sqlite::error(db.get(), path);
        if (failure.kind() == StoreError::Kind::Damaged)
            damaged = true;
        throw failure;
    }

    // Guards the two writes, writePending and Delete.
    void requireUndamaged()
    {
        if (damaged)
            throw Sqlite::damaged(path);
    }

    // Prepares lazily, so a statement that is never used costs nothing; the slot owns the result.
    sqlite3_stmt* statement(SqliteStatement& slot, const QString& sql)
    {
        if (!slot)
            slot = Sqlite::prepare(db.get(), sql, path);
        return slot.get();
    }

    // One row by a condition on the key (written %K) and Name. The condition comes back as a column of
    // its own: the engine finds rows through the file's pages, and a damaged file can lead it to a row that
    // does not meet it, which would send a walk back.
    sqlite3_stmt* lookup(SqliteStatement& slot, const QString& condition, const QString& order)
    {
        if (slot)
            return slot.get();
        // For condition "%K > ?1", order "%K" and key rowid, this builds: SELECT rowid, Name,
        // Occasion, Month, Day, Year, "Zuduza in", (rowid > ?1) FROM Calender WHERE rowid > ?1
        // ORDER BY rowid LIMIT 1.
        QString sql = QStringLiteral("SELECT %K, Name, Occasion, Month, Day, Year, \"Zuduza in\", ");
        // Without a condition, the column checked by load is the constant 1.
        sql += condition.isEmpty() ? QStringLiteral("1 FROM Calender ")
                                   : QStringLiteral("(%1) FROM Calender WHERE %1 ").arg(condition);
        sql += QStringLiteral("ORDER BY %1 LIMIT 1").arg(order);
        return statement(slot, sql.replace(QLatin1String("%K"), table.key));
    }

    // Runs a lookup; the row it finds becomes current.
    bool load(sqlite3_stmt* found)
    {
        const StatementReset reset(found);
        const int rc = sqlite3_step(found);
        if (rc == SQLITE_DONE)
            return false;
        if (rc != SQLITE_ROW)
            fail();
        // The row came back without meeting its own WHERE, which only a damaged file can cause.
        if (sqlite3_column_int(found, kMetColumn) != 1)
            failDamaged();
        key = sqlite3_column_int64(found, 0);
        for (size_t i = 0; i < kOccasionColumns.size(); ++i)
            stored.text(kOccasionColumns[i]) = Sqlite::columnText(found, int(i) + 1);
        // Only a name-order load keeps the Name; after a key-order load, requireKeyName fetches it
        // if name order is chosen later.
        keyNameKnown = byName;
        if (byName)
            keyName.reset(sqlite3_value_dup(sqlite3_column_value(found, 1)));
        position = Position::Row;
        return true;
    }

    // Every stored row, or those of `keys`, in key order, each handed to `visit`.
    void scanRows(const std::vector<qint64>* keys, const std::vector<OccasionColumn>& columns, const ScanVisitor& visit)
    {
        requireOpen();
        QStringList names;
        for (const OccasionColumn column : columns)
            names << Sqlite::quoted(columnName(column));
        // The keys go in as one JSON array however many they are: one statement, one bound value.
        const QString where
            = keys ? QStringLiteral("WHERE %1 IN (SELECT value FROM json_each(?1)) ").arg(table.key) : QString();
        auto rows = Sqlite::prepare(db.get(),
            QStringLiteral("SELECT %1, %2 FROM Calender %3ORDER BY %1")
                .arg(table.key, names.join(QLatin1Char(',')), where),
            path);
        if (keys) {
            QString list;
            // Reserves about eight characters per key as a guess; a longer number only makes the
            // string grow.
            list.reserve(qsizetype(keys->size()) * 8);
            for (const qint64 key : *keys)
                list += (list.isEmpty() ? QLatin1Char('[') : QLatin1Char(',')) + QString::number(key);
            Sqlite::bindText(rows.get(), 1, list + QLatin1Char(']'));
        }
        // advance must accept each key in turn. A rejected key is taken as damage, because ORDER
        // BY on the key should only climb.
        Sqlite::KeyOrder order;
        // The same row object serves every step. It reads the statement's current row, so after
        // the next step it describes a different row.
        const ScanRow row(rows.get(), columns.size());
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
            const qint64 key = sqlite3_column_int64(rows.get(), 0);
            if (!order.advance(key))
                failDamaged();
            visit(key, row);
        }
        if (rc != SQLITE_DONE)
            fail();
    }

    // In SQLite's order NULL sorts lowest, so rows without a name come first; the key breaks ties
    // between equal names.
    bool loadFirst()
    {
        if (byName)
            return load(lookup(firstByName, QString(), QStringLiteral("Name, %K")));
        return load(lookup(first, QString(), QStringLiteral("%K")));
    }

    // If the row is gone, keyName becomes null and loadNext treats it like a row without a name.
    void requireKeyName()
    {
        if (keyNameKnown)
            return;
        auto* name = statement(nameOf, QStringLiteral("SELECT Name FROM Calender WHERE %1 = ?1").arg(table.key));
        const StatementReset reset(name);
        Sqlite::bindInt64(name, 1, key);
        const int rc = sqlite3_step(name);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            fail();
        keyName.reset(rc == SQLITE_ROW ? sqlite3_value_dup(sqlite3_column_value(name, 0)) : nullptr);
        keyNameKnown = true;
    }

    bool loadNext()
    {
        if (!byName) {
            auto* found = lookup(next, QStringLiteral("%K > ?1"), QStringLiteral("%K"));
            Sqlite::bindInt64(found, 1, key);
            return load(found);
        }
        requireKeyName();
        // Name order puts rows without a name first, then by name; the key breaks ties.
        if (!keyName || sqlite3_value_type(keyName.get()) == SQLITE_NULL) {
            auto* found = lookup(nextNullName, QStringLiteral("Name IS NULL AND %K > ?1"), QStringLiteral("%K"));
            Sqlite::bindInt64(found, 1, key);
            if (load(found))
                return true;
            return load(lookup(firstNamed, QStringLiteral("Name IS NOT NULL"), QStringLiteral("Name, %K")));
        }
        // Example: from ("Ann", 4) the next row is ("Ann", 9) if that row exists, otherwise the
        // first row after it, such as ("Bea", 2).
        auto* found = lookup(nextByName, QStringLiteral("(Name, %K) > (?1, ?2)"), QStringLiteral("Name, %K"));
        Sqlite::bindValue(found, 1, keyName.get());
        Sqlite::bindInt64(found, 2, key);
        return load(found);
    }

    // quick_check(1) reports at most one problem and returns "ok" for a sound file. Any failure, a
    // failed prepare included, counts as not passing.
    bool passesQuickCheck()
    {
        try {
            auto check = Sqlite::prepare(db.get(), QStringLiteral("PRAGMA quick_check(1)"), path);
            return sqlite3_step(check.get()) == SQLITE_ROW && Sqlite::columnText(check.get(), 0) == QLatin1String("ok");
        } catch (const StoreError&) {
            return false;
        }
    }

    // A row begun by AddNew counts only once something is typed into it: an untouched one is no occasion.
    bool hasPendingEdit() const
    {
        // Example: AddNew followed by setField(Name, "") sets a bit but leaves this false, so
        // writePending inserts nothing.
        if (position != Position::New)
            return editedColumns != 0;
        return std::any_of(kOccasionColumns.begin(), kOccasionColumns.end(),
            [this](OccasionColumn column) { return !edit.text(column).isEmpty(); });
    }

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
        requireUndamaged();
        QStringList names;
        QStringList values;
        for (const OccasionColumn column : kOccasionColumns) {
            if (editedColumns & (1u << unsigned(column))) {
                names << Sqlite::quoted(columnName(column));
                values << edit.text(column);
            }
        }

        // Only the edited columns are written; in an INSERT the others keep the table's defaults.
        SqliteStatement write;
        if (position == Position::New) {
            QStringList marks;
            for (int i = 1; i <= values.size(); ++i)
                marks << QStringLiteral("?%1").arg(i);
            write = Sqlite::prepare(db.get(),
                values.isEmpty() ? QStringLiteral("INSERT INTO Calender DEFAULT VALUES")
                                 : QStringLiteral("INSERT INTO Calender (%1) VALUES (%2)")
                                       .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                path);
        } else {
            QStringList sets;
            // Example: with Name and Day edited, this builds "Name" = ?1,"Day" = ?2 WHERE rowid =
            // ?3, and the key is bound third.
            for (int i = 0; i < names.size(); ++i)
                sets << QStringLiteral("%1 = ?%2").arg(names[i]).arg(i + 1);
            // The key is the engine's own row number, so this changes one row at most.
            write = Sqlite::prepare(db.get(),
                QStringLiteral("UPDATE Calender SET %1 WHERE %2 = ?%3")
                    .arg(sets.join(QLatin1Char(',')), table.key)
                    .arg(values.size() + 1),
                path);
            Sqlite::bindInt64(write.get(), int(values.size()) + 1, key);
        }
        for (int i = 0; i < values.size(); ++i)
            Sqlite::bindText(write.get(), i + 1, values[i]);
        if (sqlite3_step(write.get()) != SQLITE_DONE)
            fail();

        if (position == Position::New) {
            // The new row's key becomes current, so later moves go on from the new row.
            key = sqlite3_last_insert_rowid(db.get());
            position = Position::Row;
        } else if (sqlite3_changes(db.get()) == 0) {
            dropEdit();
            throw StoreError(StoreError::Kind::NoRow,
                //: %1 the file's path
                Translations::text("Store",
                    QT_TRANSLATE_NOOP(
                        "Store", "The occasion being edited is no longer in %1; the change was not saved."))
                    .arg(path));
        }
        // On a stored row, edit is a full copy with the changes in it, so stored matches the whole
        // row that was written.
        stored = edit;
        // The next step in name order goes on from the name just written.
        keyNameKnown = false;
        dropEdit();
    }

    // Leaves path, damaged and keyAtClose as they are, so that a Refresh or reopenIfClosed can use
    // them afterwards.
    void closeTable()
    {
        for (SqliteStatement* slot :
            { &first, &next, &firstByName, &nextByName, &nextNullName, &firstNamed, &seek, &byKey, &page, &nameOf })
            slot->reset();
        db.reset();
        keyName.reset();
        keyNameKnown = false;
        table = OccasionTable();
        dropEdit();
        position = Position::Closed;
        noMatch = false;
        delist(registry().databases, this);
    }
};

// Nothing is open until Refresh is called.
RecordSource::RecordSource(OpenMode mode, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this, mode))
{
}

RecordSource::~RecordSource()
{
    // Calls closeTable rather than close, so no closed() is emitted. The delisting keeps the
    // registry from holding a pointer to the freed object.
    d->closeTable();
}

void RecordSource::setDatabaseName(const QString& path)
{
    // Damage belongs to a file: setting the same path again keeps the mark, and another path
    // clears it.
    if (path != d->path)
        d->damaged = false;
    d->path = path;
}

QString RecordSource::DatabaseName() const
{
    return d->path;
}

void RecordSource::Refresh()
{
    // A pending edit is written before reopening, and a failed write throws before anything is
    // closed.
    if (d->db)
        d->writePending();
    // If openOccasionList throws, the source stays closed and is not enlisted.
    d->closeTable();
    d->db = openOccasionList(d->path, d->mode, &d->table);
    enlist(registry().databases, d.get());
    // A file found damaged stays so until it passes the engine's own check (a backup put in its place).
    if (d->damaged)
        d->damaged = !d->passesQuickCheck();
    // Name order has to be chosen again with setIndex after every Refresh.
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

// A pending edit is dropped, not written. Closing a source that is already closed keeps the key
// saved by the earlier close.
void RecordSource::close()
{
    const bool wasOpen = bool(d->db);
    if (wasOpen)
        d->keyAtClose = currentKey();
    d->closeTable();
    if (wasOpen)
        emit closed();
}

bool RecordSource::isEOF() const
{
    // A closed source counts as at the end, so a walk loop also stops on a source that was never
    // opened.
    return d->position == Private::Position::Eof || d->position == Private::Position::Closed;
}

bool RecordSource::hasCurrentRow() const
{
    return d->position == Private::Position::Row || d->position == Private::Position::New;
}

// On an empty table the position is set to Eof and currentRowChanged is emitted before NoRow is
// thrown.
void RecordSource::MoveFirst()
{
    d->requireOpen();
    d->writePending();
    if (!d->loadFirst()) {
        d->position = Private::Position::Eof;
        emit currentRowChanged();
        throw noCurrentRow();
    }
    emit currentRowChanged();
}

// The pending write comes first, so a new row that has been typed into becomes a stored row and
// MoveNext goes on from its key. An untouched new row stays New and throws.
void RecordSource::MoveNext()
{
    d->requireOpen();
    d->writePending();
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

// Looks up by key whatever the order, and a miss leaves Undefined, not Eof, so MoveNext then
// throws.
bool RecordSource::MoveToKey(qint64 key)
{
    d->requireOpen();
    d->writePending();
    auto* found = d->lookup(d->byKey, QStringLiteral("%K = ?1"), QStringLiteral("%K"));
    Sqlite::bindInt64(found, 1, key);
    const bool there = d->load(found);
    if (!there)
        d->position = Private::Position::Undefined;
    emit currentRowChanged();
    return there;
}

// Returns false when the row shown at close has gone; the cursor then sits on the first row, or at
// Eof.
bool RecordSource::reopenIfClosed()
{
    if (isOpen())
        return true;
    const std::optional<qint64> shown = std::exchange(d->keyAtClose, std::nullopt);
    Refresh();
    if (!shown || MoveToKey(*shown))
        return true;
    if (!d->loadFirst())
        d->position = Private::Position::Eof;
    emit currentRowChanged();
    return false;
}

void RecordSource::AddNew()
{
    d->requireOpen();
    // Any edit of the current row is written before the new row is begun.
    d->writePending();
    if (d->mode == OpenMode::ReadOnly)
        throw StoreError(StoreError::Kind::ReadOnly,
            //: %1 the file's path
            Translations::text("Store", QT_TRANSLATE_NOOP("Store", "%1 is open read-only: no occasion can be added."))
                .arg(d->path));
    d->dropEdit();
    d->position = Private::Position::New;
    emit currentRowChanged();
}

// Pending edits are dropped, not written. After the delete, record() is empty, and MoveNext goes
// on from the deleted key.
void RecordSource::Delete()
{
    d->requireOpen();
    if (d->position == Private::Position::New)
        throw StoreError(StoreError::Kind::Misuse,
            Translations::text("Store",
                QT_TRANSLATE_NOOP("Store", "The new occasion has not been saved yet, so it cannot be deleted.")));
    if (d->position != Private::Position::Row)
        throw noCurrentRow();
    d->requireUndamaged();
    auto remove
        = Sqlite::prepare(d->db.get(), QStringLiteral("DELETE FROM Calender WHERE %1 = ?1").arg(d->table.key), d->path);
    Sqlite::bindInt64(remove.get(), 1, d->key);
    if (sqlite3_step(remove.get()) != SQLITE_DONE)
        d->fail();
    d->dropEdit();
    d->position = Private::Position::Deleted;
}

// Changes only the order of later moves; the current row stays where it is.
void RecordSource::setIndex(const QString& indexName)
{
    if (indexName.isEmpty())
        d->byName = false;
    else if (indexName.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0)
        d->byName = true;
    else
        throw StoreError(
            StoreError::Kind::Misuse, QStringLiteral("The table Calender has no index %1.").arg(indexName));
}

// Ignores the chosen order and matches only equal names. Among several rows with the same name, it
// takes the one with the lowest key.
void RecordSource::Seek(const QString& comparison, const QString& key)
{
    d->requireOpen();
    if (comparison != QLatin1String("="))
        throw StoreError(StoreError::Kind::Misuse,
            QStringLiteral("Only a find with \"=\" is supported, not \"%1\".").arg(comparison));
    d->writePending();
    auto* found = d->lookup(d->seek, QStringLiteral("Name = ?1"), QStringLiteral("Name, %K"));
    Sqlite::bindText(found, 1, key);
    d->noMatch = !d->load(found);
    if (d->noMatch)
        d->position = Private::Position::Undefined;
    emit currentRowChanged();
}

bool RecordSource::NoMatch() const
{
    return d->noMatch;
}

OccasionRecord RecordSource::record() const
{
    if (d->position == Private::Position::New)
        return d->edit;
    if (d->position != Private::Position::Row)
        return OccasionRecord();
    // An unedited row gives its stored texts; an edited one gives the copy that holds the changes.
    return d->editedColumns == 0 ? d->stored : d->edit;
}

void RecordSource::setField(OccasionColumn column, const QString& text)
{
    // A new row counts as current, so fields can be typed into it before it is saved.
    if (!hasCurrentRow())
        throw noCurrentRow();
    if (d->mode == OpenMode::ReadOnly)
        throw StoreError(StoreError::Kind::ReadOnly,
            //: %1 the file's path
            Translations::text("Store", QT_TRANSLATE_NOOP("Store", "%1 is open read-only: nothing can be changed."))
                .arg(d->path));
    const unsigned bit = 1u << unsigned(column);
    if (d->position == Private::Position::Row) {
        // Setting a field to what is stored is no edit: showing a row must not mark it changed.
        if (d->editedColumns == 0) {
            if (d->stored.text(column) == text)
                return;
            d->edit = d->stored;
        } else if (!(d->editedColumns & bit) && d->edit.text(column) == text) {
            return;
        }
    }
    d->edit.text(column) = text;
    d->editedColumns |= bit;
}

bool RecordSource::hasPendingEdit() const
{
    return d->hasPendingEdit();
}

void RecordSource::Update()
{
    d->writePending();
}

// Before opening, or after closing, the names come from columnName rather than from the table's
// own spelling.
QStringList RecordSource::columnNames() const
{
    if (!d->table.columns.isEmpty())
        return d->table.columns;
    QStringList names;
    for (const OccasionColumn column : kOccasionColumns)
        names << columnName(column);
    return names;
}

std::optional<qint64> RecordSource::currentKey() const
{
    // A new or deleted row has no key to give.
    if (d->position != Private::Position::Row)
        return std::nullopt;
    return d->key;
}

ScanRow::ScanRow(sqlite3_stmt* statement, size_t columns)
    : m_statement(statement)
    , m_numbers(columns)
{
}

std::string_view ScanRow::text(size_t column) const
{
    // The key is the statement's first column.
    return Sqlite::columnUtf8(m_statement, int(column) + 1, m_numbers.at(column));
}

void RecordSource::scan(const std::vector<OccasionColumn>& columns, const ScanVisitor& visit) const
{
    d->scanRows(nullptr, columns, visit);
}

void RecordSource::scan(
    const std::vector<qint64>& keys, const std::vector<OccasionColumn>& columns, const ScanVisitor& visit) const
{
    // An empty key list visits nothing and runs no query, so it does not throw even when the
    // source is closed.
    if (!keys.empty())
        d->scanRows(&keys, columns, visit);
}

qint64 RecordSource::greatestKey() const
{
    d->requireOpen();
    // On an empty table max() gives NULL, which sqlite3_column_int64 reads as 0.
    auto greatest
        = Sqlite::prepare(d->db.get(), QStringLiteral("SELECT max(%1) FROM Calender").arg(d->table.key), d->path);
    const int rc = sqlite3_step(greatest.get());
    if (rc != SQLITE_ROW)
        d->fail();
    return sqlite3_column_int64(greatest.get(), 0);
}

RecordSource::Page RecordSource::rowsAfter(std::optional<qint64> afterKey, int limit) const
{
    d->requireOpen();
    Page result;
    result.lastKey = afterKey;
    // A limit of zero or less returns no rows, with lastKey unchanged and atEnd false.
    if (limit <= 0) {
        result.atEnd = false;
        return result;
    }
    QStringList quotedColumns;
    for (const QString& column : std::as_const(d->table.columns))
        quotedColumns << Sqlite::quoted(column);
    auto* rows = d->statement(d->page,
        QStringLiteral("SELECT %1, %2 FROM Calender WHERE %1 >= ?1 ORDER BY %1 LIMIT ?2")
            .arg(d->table.key, quotedColumns.join(QLatin1Char(','))));
    const StatementReset reset(rows);
    Sqlite::KeyOrder order;
    // Each returned key must climb above afterKey, otherwise failDamaged is called.
    if (afterKey) {
        // Past the largest key there is nothing: a walk that gets there has seen every row.
        if (*afterKey == std::numeric_limits<qint64>::max())
            return result;
        order.startAfter(*afterKey);
    }
    // The query uses >=, so the key just past afterKey is bound. The check above keeps that +1
    // from overflowing.
    Sqlite::bindInt64(rows, 1, afterKey ? *afterKey + 1 : std::numeric_limits<qint64>::min());
    Sqlite::bindInt64(rows, 2, qint64(limit) + 1); // one more tells whether the end is reached
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
        const qint64 key = sqlite3_column_int64(rows, 0);
        if (!order.advance(key))
            d->failDamaged();
        // Example: with limit 2 and keys 4, 6 and 9, the rows for 4 and 6 come back with lastKey 6
        // and atEnd false. Key 9 is read and checked but not returned, and the next call binds 7.
        if (result.rows.size() == limit) {
            result.atEnd = false;
            return result;
        }
        QStringList texts;
        // The texts follow table.columns, the names as the table spells them and in its order.
        for (int i = 0; i < int(d->table.columns.size()); ++i)
            texts << Sqlite::columnText(rows, i + 1);
        result.rows << texts;
        result.keys << key;
        result.lastKey = key;
    }
    if (rc != SQLITE_DONE)
        d->fail();
    result.atEnd = true;
    return result;
}
