#pragma once

#include "openmode.h"
#include "storeerror.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

struct sqlite3;

class Snapshot;

// A connection of its own to the file, apart from any record source.
class Connection final
{
public:
    explicit Connection(const QString& path, OpenMode mode = OpenMode::ReadWrite); //!< OpenDatabase
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // A read-only result of the query, never stored in the file.
    std::unique_ptr<Snapshot> openSnapshot(const QString& query);
    // All rows of Calender with these columns, in the table's order. The walk checks that it moves
    // strictly on, and ends with the "list is damaged" failure where a damaged file would send it back.
    std::unique_ptr<Snapshot> openTableSnapshot(const QStringList& columns);
    // Runs one statement with its values bound (a null QVariant binds NULL).
    void execute(const QString& statement, const QVariantList& values = {});
    void Close();
    bool isOpen() const;
    sqlite3* handle() const;

private:
    std::unique_ptr<Snapshot> open(const QString& query, bool keyLast);

    struct Private;
    std::unique_ptr<Private> d;
    friend class Snapshot;
};

// The rows of one reading query, stepped through one at a time.
class Snapshot final
{
public:
    ~Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    void MoveFirst(); //!< throws when there are no rows
    bool isEOF() const;
    QString value(const QString& column) const; //!< "" for a column without a value
    void MoveNext();
    void Close();

private:
    friend class Connection;
    struct Private;
    explicit Snapshot(std::unique_ptr<Private> p);
    std::unique_ptr<Private> d;
};
