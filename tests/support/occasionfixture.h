#pragma once

#include "occasionrecord.h"
#include "openoccasionlist.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantList>
#include <utility>

// Test fixtures: real occasion lists on disk, built through the store itself.

// Ann, Birthday, Mar 14 1970, reminded 10 days ahead, unless a field is given.
OccasionRecord occasion(const QString& name = QStringLiteral("Ann"),
    const QString& what = QStringLiteral("Birthday"),
    const QString& month = QStringLiteral("Mar"),
    const QString& day = QStringLiteral("14"),
    const QString& year = QStringLiteral("1970"),
    const QString& zuduzaIn = QStringLiteral("10"));

// Creates a new list at `path` (which must not exist) holding `rows` in this order.
void writeOccasionList(const QString& path, const QList<OccasionRecord>& rows);

// Creates a new list whose rows are raw values (null QVariant: NULL, numbers stay numbers), six each.
void writeRawOccasionList(const QString& path, const QList<QVariantList>& rows);

// Every row in table order, read without any record source.
QList<OccasionRecord> readOccasionList(const QString& path);

QByteArray fileBytes(const QString& path);

// Files named like an occasion list that no opening may accept; none of them may ever be changed by
// trying.
enum class BadFile {
    Missing,
    Empty,
    RandomBytes,
    AccessJet,
    NoTable,
    MissingColumn,
    Folder,
    SymlinkLoop, //!< a link to a link back to the first
    AllKeysShadowed, //!< columns named rowid, _rowid_ and oid: no name is left for the row number
    WithoutRowid, //!< a table without row numbers at all
};

void makeBadFile(const QString& path, BadFile kind);
QList<std::pair<const char*, BadFile>> allBadFiles(); //!< each kind with a row name for a test table
QString badFileProblem(BadFile kind); //!< the words the failure's description must contain

// Occasion lists that open but are hostile in another way. Every walk and every opening runs over them.
enum class HostileList {
    RowidText, //!< a TEXT column named rowid, shadowing the row number for anyone who says "rowid"
    RowidDuplicates, //!< an INTEGER column named rowid whose values repeat
    GeneratedColumn, //!< Year worked out by the database: readable, never writable
    OutOfOrderRowid, //!< one row's number patched out of order in its page: damaged
    CutShort, //!< the file ends in the middle of its last page: damaged
    LeftOverJournal, //!< a save stopped halfway, its journal beside the file
};

struct HostileCase
{
    HostileList kind;
    bool damaged = false; //!< walks end with the "list is damaged" failure rather than at the last row
    QString refusedForEditing; //!< words of the failure of a read-write opening; empty: it opens
};

void makeHostileList(const QString& path, HostileList kind);
// Adds rows to the list at `path` that fill pages of the table of their own, then cuts the file short in
// the middle of its last page: the list is damaged after the rows it held before.
void cutShortAfterItsRows(const QString& path);
QList<std::pair<const char*, HostileCase>> allHostileLists();
// The rows of every hostile list that is not damaged, in table order: each due on 6 March (today in the
// tests that run Nudgeling over them), named Ann, Ben, Cleo, Dora, Emil and Fay.
QList<OccasionRecord> hostileRows();

// For a test that holds the list locked on purpose: while it lives, a program gives up waiting for the
// lock after a twentieth of a second, not five, and fails as it would have.
class ShortLockWait
{
public:
    ShortLockWait()
        : m_before(setLockWait(std::chrono::milliseconds(50)))
    {
    }
    ~ShortLockWait() { setLockWait(m_before); }
    ShortLockWait(const ShortLockWait&) = delete;
    ShortLockWait& operator=(const ShortLockWait&) = delete;

private:
    std::chrono::milliseconds m_before;
};
