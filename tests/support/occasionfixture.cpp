/*
 * Builds occasion-list files for tests: well-formed lists written in one transaction, files that
 * are no usable list at all, and lists that open but bend SQLite's rules on row numbers, generated
 * columns, truncation and journals. Most builders start from createOccasionList() and the six
 * hostileRows(), then change the file through a Connection or by rewriting its bytes in place.
 * allBadFiles() and allHostileLists() pair each kind with a row name for data-driven tests, and
 * badFileProblem() gives a phrase for each bad kind.
 */
#include "occasionfixture.h"

#include "connection.h"
#include "occasionbatch.h"
#include "occasionlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
// The placeholders follow the order rawRows() puts each record's values in.
const QString kInsert = QStringLiteral("INSERT INTO Calender (Name, Occasion, Month, Day, Year, \"Zuduza in\") "
                                       "VALUES (?, ?, ?, ?, ?, ?)");

// Each record becomes one value row matching kInsert's six placeholders.
QList<QVariantList> rawRows(const QList<OccasionRecord>& rows)
{
    QList<QVariantList> raw;
    for (const OccasionRecord& row : rows)
        raw << QVariantList { row.name, row.occasion, row.month, row.day, row.year, row.zuduzaIn };
    return raw;
}

} // namespace

OccasionRecord occasion(const QString& name,
    const QString& what,
    const QString& month,
    const QString& day,
    const QString& year,
    const QString& zuduzaIn)
{
    return OccasionRecord { name, what, month, day, year, zuduzaIn };
}

void writeRawOccasionList(const QString& path, const QList<QVariantList>& rows)
{
    // The list is made as every list is, then all rows go in between one BEGIN and one COMMIT.
    createOccasionList(path);
    Connection connection(path);
    connection.execute(QStringLiteral("BEGIN"));
    for (const QVariantList& row : rows)
        connection.execute(kInsert, row);
    connection.execute(QStringLiteral("COMMIT"));
}

void writeOccasionList(const QString& path, const QList<OccasionRecord>& rows)
{
    writeRawOccasionList(path, rawRows(rows));
}

QList<OccasionRecord> readOccasionList(const QString& path)
{
    return readOccasions(path);
}

QByteArray fileBytes(const QString& path)
{
    // Gives an empty array when the file cannot be opened, the same as for an empty file.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

namespace {

// Replaces the table Calender by one made with this statement, holding the given rows.
void remakeTable(
    const QString& path, const QString& createTable, const QString& insert, const QList<QVariantList>& rows)
{
    // Dropping the table drops its index too, so the index's statement is read first and run again
    // on the new table.
    createOccasionList(path);
    Connection connection(path);
    // The new table gets the index every list is made with.
    QString index;
    {
        // The snapshot lives only in this block, so it is closed before the table is dropped.
        const auto found = connection.openSnapshot(
            QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Calender'"));
        index = found->value(QStringLiteral("sql"));
    }
    connection.execute(QStringLiteral("DROP TABLE Calender"));
    connection.execute(createTable);
    connection.execute(index);
    for (const QVariantList& row : rows)
        connection.execute(insert, row);
}

// Reads `size` bytes from `at`, most significant first: the bytes 0x10 0x00 give 4096.
int bigEndian(const QByteArray& bytes, qsizetype at, int size)
{
    int value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | quint8(bytes[at + i]);
    return value;
}

// Gives the n-th row of the table's first leaf page another row number, written in place in the file.
// Works while row numbers and record sizes stay below 128, so each takes one byte.
void patchRowid(const QString& path, int cell, int rowid)
{
    // The read-only connection is closed at the end of the block, before the file is opened for
    // rewriting.
    int rootPage = 0;
    {
        Connection connection(path, OpenMode::ReadOnly);
        auto root
            = connection.openSnapshot(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'Calender'"));
        rootPage = root->value(QStringLiteral("rootpage")).toInt();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return;
    QByteArray bytes = file.readAll();
    // The SQLite header holds the page size at byte 16, and pages count from 1: root page 2 with
    // 4096-byte pages starts at byte 4096.
    const int pageSize = bigEndian(bytes, 16, 2);
    const qsizetype page = qsizetype(rootPage - 1) * pageSize;
    Q_ASSERT(quint8(bytes[page]) == 0x0d); // a leaf of a table
    // A leaf page's eight-byte header is followed by two-byte offsets to its cells; cell 3's
    // offset lies at page + 14.
    const int cellAt = bigEndian(bytes, page + 8 + 2 * qsizetype(cell), 2);
    // A table leaf cell starts with the record size, then the row number, each a varint that takes
    // one byte below 0x80, so the row number is the byte right after the size.
    Q_ASSERT(quint8(bytes[page + cellAt]) < 0x80 && quint8(bytes[page + cellAt + 1]) < 0x80);
    bytes[page + cellAt + 1] = char(rowid);
    // The whole file is written back from its start, its size unchanged.
    file.seek(0);
    file.write(bytes);
}

// A save stopped halfway: the file holds part of a transaction that changed every row and added many,
// and beside it the journal that takes those changes back.
void makeLeftOverJournal(const QString& path)
{
    // The scratch folder is declared before writer, so writer's connection is closed before the
    // folder is removed.
    QTemporaryDir scratch;
    const QString original = scratch.filePath(QStringLiteral("Zuduza.mdb"));
    writeOccasionList(original, hostileRows());
    Connection writer(original);
    // A cache this small spills changed pages into the file before the save ends.
    writer.execute(QStringLiteral("PRAGMA cache_size = 2"));
    writer.execute(QStringLiteral("BEGIN"));
    writer.execute(QStringLiteral("UPDATE Calender SET Occasion = 'Changed', \"Zuduza in\" = '-1'"));
    // Three hundred rows of 200 characters go far past the two-page cache, so changed pages reach
    // the file while the transaction is open.
    for (int i = 0; i < 300; ++i)
        writer.execute(QStringLiteral("INSERT INTO Calender (Name, Occasion) VALUES (?, ?)"),
            { QStringLiteral("Filler %1").arg(i), QString(200, QLatin1Char('x')) });
    // Copied while the transaction is still open, so the copy holds the spilled pages and the
    // journal that undoes them.
    if (!QFile::copy(original, path)
        || !QFile::copy(original + QStringLiteral("-journal"), path + QStringLiteral("-journal")))
        qFatal("Cannot copy a half-saved list to %s", qPrintable(path));
    // Only the scratch list is rolled back; the copies at path stay half-saved.
    writer.execute(QStringLiteral("ROLLBACK"));
}

} // namespace

void makeBadFile(const QString& path, BadFile kind)
{
    // Only Empty, RandomBytes and AccessJet open this file; every other kind returns from the
    // switch first.
    QFile file(path);
    switch (kind) {
    // Nothing is made, so the path stays absent.
    case BadFile::Missing:
        return;
    case BadFile::Folder:
        if (!QDir().mkpath(path))
            qFatal("Cannot make the folder %s", qPrintable(path));
        return;
    // Two links naming each other, the second one, Loop.mdb, beside path; neither call's result is
    // checked.
    case BadFile::SymlinkLoop: {
        const QString other = QFileInfo(path).absolutePath() + QStringLiteral("/Loop.mdb");
        QFile::link(other, path);
        QFile::link(path, other);
        return;
    }
    // Columns named rowid, _ROWID_ and oid hide all three names SQLite gives the row number;
    // kInsert leaves those columns NULL.
    case BadFile::AllKeysShadowed:
        remakeTable(path,
            QStringLiteral("CREATE TABLE Calender (rowid TEXT, Name TEXT, Occasion TEXT, Month TEXT, Day TEXT, "
                           "Year TEXT, \"Zuduza in\" TEXT, _ROWID_ INTEGER, oid TEXT)"),
            kInsert, rawRows(hostileRows()));
        return;
    // The primary key over Name and Occasion holds, as the six rows differ in Name.
    case BadFile::WithoutRowid:
        remakeTable(path,
            QStringLiteral("CREATE TABLE Calender (Name TEXT, Occasion TEXT, Month TEXT, Day TEXT, Year TEXT, "
                           "\"Zuduza in\" TEXT, PRIMARY KEY (Name, Occasion)) WITHOUT ROWID"),
            kInsert, rawRows(hostileRows()));
        return;
    case BadFile::NoTable:
    case BadFile::MissingColumn: {
        // An otherwise valid list loses either its table's name or one of its columns.
        createOccasionList(path);
        Connection connection(path);
        connection.execute(kind == BadFile::NoTable ? QStringLiteral("ALTER TABLE Calender RENAME TO Calendar")
                                                    : QStringLiteral("ALTER TABLE Calender DROP COLUMN \"Zuduza in\""));
        return;
    }
    case BadFile::Empty:
    // An Empty file is only opened for writing, which leaves it zero bytes long.
    case BadFile::RandomBytes:
    case BadFile::AccessJet:
        break;
    }
    // A fixture that cannot write its file would leave every case testing "missing".
    if (!file.open(QIODevice::WriteOnly))
        qFatal("Cannot write %s", qPrintable(path));
    if (kind == BadFile::RandomBytes) {
        QByteArray bytes;
        // The bytes come from a fixed formula, so the file is the same on every run.
        for (int i = 0; i < 4096; ++i)
            bytes.append(char((i * 7919 + 13) % 251));
        file.write(bytes);
    } else if (kind == BadFile::AccessJet) {
        // Two thousand and forty-eight zero bytes with the Jet signature text laid over bytes 4 to
        // 18; replace() keeps the size.
        QByteArray bytes(2048, '\0');
        bytes.replace(4, 15, "Standard Jet DB");
        file.write(bytes);
    }
}

QList<std::pair<const char*, BadFile>> allBadFiles()
{
    // Row names come first, for QTest::newRow(), kinds second.
    return { { "missing", BadFile::Missing }, { "empty", BadFile::Empty }, { "random bytes", BadFile::RandomBytes },
        { "old Access file", BadFile::AccessJet }, { "no table Calender", BadFile::NoTable },
        { "a column missing", BadFile::MissingColumn }, { "a folder", BadFile::Folder },
        { "a symbolic link loop", BadFile::SymlinkLoop },
        { "rowid, _rowid_ and oid all columns", BadFile::AllKeysShadowed },
        { "WITHOUT ROWID", BadFile::WithoutRowid } };
}

QString badFileProblem(BadFile kind)
{
    switch (kind) {
    case BadFile::Missing:
        return QStringLiteral("does not exist");
    case BadFile::Empty:
        return QStringLiteral("the file is empty");
    case BadFile::RandomBytes:
        return QStringLiteral("is not a database");
    case BadFile::AccessJet:
        return QStringLiteral("Microsoft Access");
    case BadFile::NoTable:
        return QStringLiteral("has no table Calender");
    case BadFile::MissingColumn:
        return QStringLiteral("column \"Zuduza in\" is missing");
    case BadFile::SymlinkLoop:
        return QStringLiteral("symbolic link that leads round a loop");
    case BadFile::AllKeysShadowed:
        return QStringLiteral("columns named rowid, _rowid_ and oid");
    case BadFile::WithoutRowid:
        return QStringLiteral("WITHOUT ROWID table");
    case BadFile::Folder:
        // Folder, and any value the switch does not name, fall through to the final return.
        break;
    }
    return QStringLiteral("is a folder");
}

QList<OccasionRecord> hostileRows()
{
    // Six rows, Ann to Fay, all Birthday on one day with Zuduza in "0", the base of most hostile
    // lists.
    QList<OccasionRecord> rows;
    for (const char* name : { "Ann", "Ben", "Cleo", "Dora", "Emil", "Fay" })
        rows << occasion(QString::fromLatin1(name), QStringLiteral("Birthday"), QStringLiteral("Mar"),
            QStringLiteral("6"), QStringLiteral("1970"), QStringLiteral("0"));
    return rows;
}

void makeHostileList(const QString& path, HostileList kind)
{
    // Each raw row holds name, occasion, month, day, year and Zuduza in, in that order.
    QList<QVariantList> rows = rawRows(hostileRows());
    switch (kind) {
    case HostileList::RowidText:
    case HostileList::RowidDuplicates: {
        const bool text = kind == HostileList::RowidText;
        for (int i = 0; i < rows.size(); ++i)
            rows[i].prepend(text ? QVariant(QStringLiteral("row %1").arg(rows.size() - i)) : QVariant(7));
        remakeTable(path,
            QStringLiteral("CREATE TABLE Calender (Name TEXT, Occasion TEXT, rowid %1, Month TEXT, Day TEXT, Year "
                           "TEXT, \"Zuduza in\" TEXT)")
                .arg(text ? QStringLiteral("TEXT") : QStringLiteral("INTEGER")),
            QStringLiteral("INSERT INTO Calender (rowid, Name, Occasion, Month, Day, Year, \"Zuduza in\") VALUES (?, "
                           "?, ?, ?, ?, ?, ?)"),
            rows);
        return;
    }
    case HostileList::GeneratedColumn:
        // Index 4 is the year; the table computes Year itself, so the insert takes only five
        // values.
        for (QVariantList& row : rows)
            row.removeAt(4);
        remakeTable(path,
            QStringLiteral("CREATE TABLE Calender (Name TEXT, Occasion TEXT, Month TEXT, Day TEXT, \"Zuduza in\" "
                           "TEXT, Year TEXT GENERATED ALWAYS AS ('19' || '70'))"),
            QStringLiteral("INSERT INTO Calender (Name, Occasion, Month, Day, \"Zuduza in\") VALUES (?, ?, ?, ?, ?)"),
            rows);
        return;
    case HostileList::OutOfOrderRowid:
        // Written normally, then a row number is changed in the file's bytes, outside SQLite.
        writeOccasionList(path, hostileRows());
        patchRowid(path, 3, 2); // Dora's number 4 becomes 2, Ben's
        return;
    case HostileList::CutShort:
        writeRawOccasionList(path, rows);
        cutShortAfterItsRows(path);
        return;
    case HostileList::LeftOverJournal:
        makeLeftOverJournal(path);
        return;
    }
}

void cutShortAfterItsRows(const QString& path)
{
    {
        // Enough long rows to fill more pages of the table than of its index, so the file ends in one of
        // the table's. They are never due, so reminders come only from the rows before them.
        Connection connection(path);
        // The rows share the hostile rows' month and day, but their Zuduza in of "-1" keeps them
        // never due.
        for (int i = 0; i < 20; ++i)
            connection.execute(kInsert,
                { QStringLiteral("Long %1").arg(i), QString(500, QLatin1Char('x')), "Mar", "6", "1970", "-1" });
    }
    // The connection is closed by now; the last 1000 bytes are cut off, ending the file partway
    // through a page.
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.resize(file.size() - 1000);
}

QList<std::pair<const char*, HostileCase>> allHostileLists()
{
    // Row names come first; each case's flag and text are passed on as given.
    return {
        { "a TEXT column named rowid", { HostileList::RowidText, false, QString() } },
        { "an INTEGER column named rowid, values repeated", { HostileList::RowidDuplicates, false, QString() } },
        { "a generated column", { HostileList::GeneratedColumn, false, QStringLiteral("is a generated column") } },
        { "a row number out of order", { HostileList::OutOfOrderRowid, true, QString() } },
        { "cut short mid-page", { HostileList::CutShort, true, QString() } },
        { "a journal left by a stopped save", { HostileList::LeftOverJournal, false, QString() } },
    };
}
