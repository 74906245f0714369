#pragma once

#include "occasionrecord.h"
#include "openmode.h"
#include "storeerror.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

// One row of a scan. Each text is read from the engine only when asked for, as the engine keeps it
// (UTF-8), so a pass that needs some columns for a few rows only pays for those. A text stays valid
// until the visitor returns.
class ScanRow
{
public:
    ScanRow(sqlite3_stmt* statement, size_t columns);
    std::string_view text(size_t column) const; //!< the column's place in the scan's list

private:
    sqlite3_stmt* m_statement;
    mutable std::vector<std::string> m_numbers; //!< a number's text, kept while the visitor runs
};

// The record source bound to a window: one open table, its current row and the pending edit of that
// row. Every failure of the engine is thrown as StoreError. Rows are looked up one at a time by key,
// so no statement stays open between calls and another program can write meanwhile.
// Every walk checks that it moves strictly on: a damaged file that would send it back ends it with
// the "list is damaged" failure, and from then on this source writes nothing to that file.
// A pending edit is written before every move, find and AddNew, so nothing typed is ever dropped;
// close() and CloseAllDatabaseObjects drop it (the window writes it itself before closing).
class RecordSource final : public QObject
{
    Q_OBJECT

public:
    explicit RecordSource(OpenMode mode = OpenMode::ReadWrite, QObject* parent = nullptr);
    ~RecordSource() override;

    void setDatabaseName(const QString& path); //!< takes effect at the next Refresh
    QString DatabaseName() const;

    // Writes the pending edit (edited or new row), opens file and table again, first row current.
    void Refresh();
    bool isOpen() const;
    void close(); //!< drops the table and the pending edit; Refresh opens it again

    bool isEOF() const; //!< past the last row, or no rows at all
    bool hasCurrentRow() const;
    void MoveFirst(); //!< throws on an empty table
    void MoveNext();
    void AddNew(); //!< begins a new, empty row as the current row (written by Refresh/Update once typed into)
    void Delete(); //!< removes the current row at once; it stays current but unreadable until a move

    void setIndex(const QString& indexName); //!< "Name": moves then follow the order of names
    void Seek(const QString& comparison, const QString& key); //!< comparison "="
    bool NoMatch() const;

    // Makes the row with this key current, if there still is one; otherwise no row is current.
    bool MoveToKey(qint64 key);

    // Opens the table again when something closed it (a backup closes every list) on the row that was
    // current then, so that what a window goes on showing is what a command works on. False when another
    // program has removed that row meanwhile: the first row, if any, is current instead.
    bool reopenIfClosed();

    OccasionRecord record() const; //!< the current row's texts, pending edit included
    void setField(OccasionColumn column, const QString& text); //!< becomes part of the pending edit
    bool hasPendingEdit() const; //!< false for a row begun by AddNew while nothing is typed into it
    void Update(); //!< writes the pending edit now, keeping the current row

    QStringList columnNames() const; //!< in the table's order
    std::optional<qint64> currentKey() const; //!< the current stored row's key; none when there is none

    // Every stored row once, in the table's order, in one read that is over when this returns, so another
    // program can write as soon as it is done. The visitor gets each row's key and its texts of `columns`.
    // Does not move the current row.
    using ScanVisitor = std::function<void(qint64 key, const ScanRow& row)>;
    void scan(const std::vector<OccasionColumn>& columns, const ScanVisitor& visit) const;
    // The same for the rows of these keys that are still stored, in one statement however many they are.
    void scan(
        const std::vector<qint64>& keys, const std::vector<OccasionColumn>& columns, const ScanVisitor& visit) const;

    // The greatest key of a stored row, 0 for an empty table: at least the number of rows, found without
    // walking them. For a pass that wants to make room for what a scan may find.
    qint64 greatestKey() const;

    // For the grid: up to `limit` rows after the row `afterKey` (none: from the start) in delivery order,
    // each as texts in the table's column order. Does not move the current row.
    struct Page
    {
        QList<QStringList> rows;
        QList<qint64> keys; //!< each row's key, ascending
        std::optional<qint64> lastKey;
        bool atEnd = true;
    };
    Page rowsAfter(std::optional<qint64> afterKey, int limit) const;

signals:
    void currentRowChanged(); //!< bound fields show the new current row
    void reopened(); //!< the table was read again (Refresh): the grid refills
    void closed();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
