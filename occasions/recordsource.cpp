#include "recordsource.h"

#include "openobjects.h"
#include "openoccasionlist.h"
#include "sqlitehandle.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

namespace {

StoreError noCurrentRow()
{
    return StoreError(SQLITE_NOTFOUND, QStringLiteral("There is no current occasion."));
}

struct ValueFree
{
    void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
};
using SqliteValue = std::unique_ptr<sqlite3_value, ValueFree>;

const QString kSelectRow
    = QStringLiteral("SELECT rowid, Name, Occasion, Month, Day, Year, \"Zuduza in\" FROM Calender ");
// Reading ahead leaves out the texts that a pass rarely shows; they are read when asked for.
const QString kSelectAhead = QStringLiteral("SELECT rowid, NULL, NULL, Month, Day, Year, \"Zuduza in\" FROM Calender ");
constexpr int kFirstAheadColumn = 2;

QString quoted(const QString& column)
{
    return QLatin1Char('"') + QString(column).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

struct RecordSource::Private final : OpenObject
{
    enum class Position {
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
        qint64 key = 0;
        std::array<std::string, 6> texts;
        bool complete = true; //!< false: Name and Occasion not read yet
    };

    // A read-only source reads ahead this many rows per lookup: each lookup is a read transaction of
    // its own, and one per row would cost a lock and a cache check per row.
    static constexpr int kReadAhead = 1024;

    RecordSource* q;
    OpenMode mode;
    QString path;
    SqliteDb db;
    QStringList columns; //!< the six names as the table spells them, in its order
    SqliteStatement first, next, firstByName, nextByName, nextNullName, firstNamed, seek, page, nameOf, byKey;

    Position position = Position::Closed;
    bool byName = false;
    bool noMatch = false;
    std::vector<StoredRow> rows; //!< rows[at] is the current row; later ones are read ahead
    size_t rowCount = 0;
    size_t at = 0;
    SqliteValue keyName; //!< the current row's Name as stored, for stepping in name order
    bool keyNameKnown = false;
    OccasionRecord edit; //!< the pending texts
    unsigned editedColumns = 0; //!< bit per OccasionColumn

    Private(RecordSource* owner, OpenMode openMode)
        : q(owner)
        , mode(openMode)
    {
    }

    void closeObject() override { q->close(); }

    void requireOpen() const
    {
        if (!db)
            throw StoreError(SQLITE_MISUSE, QStringLiteral("The occasion list %1 is not open.").arg(path));
    }

    sqlite3_stmt* statement(SqliteStatement& slot, const QString& sql)
    {
        if (!slot)
            slot = Sqlite::prepare(db.get(), sql, path);
        return slot.get();
    }

    bool readsAhead() const { return mode == OpenMode::ReadOnly && !byName; }
    // The statements for table order are made for one mode only: a source never changes its mode.
    const QString& selectInTableOrder() const { return mode == OpenMode::ReadOnly ? kSelectAhead : kSelectRow; }
    qint64 key() const { return rows[at].key; }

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
        for (int i = 0; i < int(kOccasionColumns.size()); ++i)
            Sqlite::columnUtf8(lookup, i + 1, row.texts[size_t(i)]);
        row.complete = true;
    }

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

    void store(const OccasionRecord& record)
    {
        for (size_t i = 0; i < kOccasionColumns.size(); ++i)
            rows[at].texts[i] = record.text(kOccasionColumns[i]).toStdString();
        rows[at].complete = true;
    }

    // Runs a lookup; its first row becomes current and the rest are kept for the following moves.
    bool load(sqlite3_stmt* lookup, bool ahead = false)
    {
        const int firstColumn = ahead ? kFirstAheadColumn : 0;
        const StatementReset reset(lookup);
        size_t count = 0;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(lookup)) == SQLITE_ROW) {
            if (count == rows.size())
                rows.emplace_back();
            StoredRow& row = rows[count];
            row.key = sqlite3_column_int64(lookup, 0);
            row.complete = !ahead;
            for (int i = firstColumn; i < int(kOccasionColumns.size()); ++i)
                Sqlite::columnUtf8(lookup, i + 1, row.texts[size_t(i)]);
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
        sqlite3_bind_int(lookup, 1, readsAhead() ? kReadAhead : 1);
        return load(lookup, readsAhead());
    }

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
            if (readsAhead() && at + 1 < rowCount) {
                ++at;
                keyNameKnown = false;
                return true;
            }
            auto* lookup
                = statement(next, selectInTableOrder() + QStringLiteral("WHERE rowid > ?1 ORDER BY rowid LIMIT ?2"));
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
        auto* lookup = statement(
            nextByName, kSelectRow + QStringLiteral("WHERE (Name, rowid) > (?1, ?2) ORDER BY Name, rowid LIMIT 1"));
        sqlite3_bind_value(lookup, 1, keyName.get());
        sqlite3_bind_int64(lookup, 2, key());
        return load(lookup);
    }

    // What was read ahead may be out of date once this source has written.
    void forgetReadAhead() { rowCount = std::min(rowCount, at + 1); }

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
        for (const OccasionColumn column : kOccasionColumns) {
            if (editedColumns & (1u << unsigned(column))) {
                names << quoted(columnName(column));
                values << edit.text(column);
            }
        }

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
            for (int i = 0; i < names.size(); ++i)
                sets << QStringLiteral("%1 = ?%2").arg(names[i]).arg(i + 1);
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
        store(edit);
        // The next step in name order goes on from the name just written.
        keyNameKnown = false;
        dropEdit();
    }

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

void RecordSource::Refresh()
{
    if (d->db)
        d->writePending();
    d->closeTable();
    QStringList columns;
    d->db = openOccasionList(d->path, d->mode, &columns);
    d->columns = columns;
    enlist(registry().databases, d.get());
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
    return d->position == Private::Position::Eof || d->position == Private::Position::Closed;
}

bool RecordSource::hasCurrentRow() const
{
    return d->position == Private::Position::Row || d->position == Private::Position::New;
}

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

void RecordSource::AddNew()
{
    d->requireOpen();
    d->writePending();
    if (d->mode == OpenMode::ReadOnly)
        throw StoreError(
            SQLITE_READONLY, QStringLiteral("%1 is open read-only: no occasion can be added.").arg(d->path));
    d->dropEdit();
    d->position = Private::Position::New;
    emit currentRowChanged();
}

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

void RecordSource::setIndex(const QString& indexName)
{
    if (indexName.isEmpty())
        d->byName = false;
    else if (indexName.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0)
        d->byName = true;
    else
        throw StoreError(SQLITE_ERROR, QStringLiteral("The table Calender has no index %1.").arg(indexName));
}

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

void RecordSource::Update()
{
    d->writePending();
}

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
    return d->position == Private::Position::Row ? d->key() : 0;
}

RecordSource::Page RecordSource::rowsAfter(qint64 afterKey, int limit) const
{
    d->requireOpen();
    Page result;
    result.lastKey = afterKey;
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
    sqlite3_bind_int64(lookup, 1, afterKey == 0 ? std::numeric_limits<qint64>::min() : afterKey);
    sqlite3_bind_int64(lookup, 2, qint64(limit) + 1); // one more tells whether the end is reached
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(lookup)) == SQLITE_ROW) {
        if (result.rows.size() == limit) {
            result.atEnd = false;
            return result;
        }
        QStringList texts;
        for (int i = 0; i < int(d->columns.size()); ++i)
            texts << Sqlite::columnText(lookup, i + 1);
        result.rows << texts;
        result.lastKey = sqlite3_column_int64(lookup, 0);
    }
    if (rc != SQLITE_DONE)
        throw Sqlite::error(d->db.get(), d->path);
    result.atEnd = true;
    return result;
}
