/*
 * Exercises RecordSource, Connection and their snapshots against a list file made fresh in a
 * WorkFolder for each test function. init makes the folder, and cleanup calls
 * CloseAllDatabaseObjects before dropping it. Each test builds the file with the fixture writers
 * and drives the cursor through Refresh, the Move calls, Seek, AddNew, setField, Update and
 * Delete. It then compares what the cursor shows with what readOccasionList or fileBytes finds on
 * disk. The data-driven cases come from the fixture's lists of bad and hostile files, and several
 * checks run in both OpenMode values.
 */
#include "connection.h"
#include "occasionfixture.h"
#include "occasionlist.h"
#include "occasionpaths.h"
#include "recordsource.h"
#include "strictwarnings.h"
#include "workfolder.h"

#include <QDir>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <functional>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>

// These registrations let QTest::addColumn and QFETCH carry the fixture's types as test data.
Q_DECLARE_METATYPE(BadFile)
Q_DECLARE_METATYPE(HostileCase)
Q_DECLARE_METATYPE(OpenMode)

namespace {
// Three rows shared by several tests, listed in table order; the first sets only the name, so
// occasion() supplies its other fields.
const QList<OccasionRecord> kThree = { occasion("Ann"), occasion("Ben", "Wedding", "Jun", "2", "1998", "7"),
    occasion("Cleo", "Birthday", "Dec", "31", "2001", "0") };
}

class TestOccasionStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyTable();
    void stepsThroughRowsInTableOrder();
    void deleteThenMoveNextAndRefresh();
    void deleteNeedsAStoredCurrentRow();
    void find_data();
    void find();
    void nameOrderCoversEveryRowOnce();
    void pendingEditIsWrittenByRefreshAndByMoves();
    void addNewWritesANewRow();
    void readsAnyStoredValue();
    void readOnlyNeverWrites();
    void longTableInBothModes_data();
    void longTableInBothModes();
    void pagesForTheGrid();
    void snapshot();
    void closeAllDatabaseObjects();
    void reopenIfClosed_data();
    void reopenIfClosed();
    void paths_data();
    void paths();
    void badFiles_data();
    void badFiles();
    void hostileLists_data();
    void hostileLists();
    void createRefusesAnExistingFile();
    void unreadableFile();
    void waitsWhileAnotherProgramWrites();

private:
    // A new folder comes from each init, so no test sees another's file.
    QString listPath() const { return m_dir->filePath(OccasionPaths::kFileName); }
    QList<OccasionRecord> walk(RecordSource& source);

    std::unique_ptr<WorkFolder> m_dir;
};

void TestOccasionStore::init()
{
    failOnUnexpectedWarnings();
    m_dir = std::make_unique<WorkFolder>();
    QVERIFY(m_dir->isValid());
}

void TestOccasionStore::cleanup()
{
    // Closing comes before the folder is reset, so no source or connection left open by a failing
    // test still points into it.
    CloseAllDatabaseObjects();
    m_dir.reset();
}

// Collects rows from the current position to the end and leaves the source at EOF. It does not
// rewind, so a caller wanting every row must be on the first one, as after a fresh Refresh.
QList<OccasionRecord> TestOccasionStore::walk(RecordSource& source)
{
    QList<OccasionRecord> rows;
    for (; !source.isEOF(); source.MoveNext())
        rows << source.record();
    return rows;
}

void TestOccasionStore::emptyTable()
{
    // On an empty list, Refresh succeeds but lands at EOF with no current row. record() then gives
    // an empty record rather than throwing, while moves throw StoreError.
    writeOccasionList(listPath(), {});
    RecordSource source;
    source.setDatabaseName(listPath());
    source.Refresh();
    QVERIFY(source.isEOF());
    QVERIFY(!source.hasCurrentRow());
    QCOMPARE(source.record(), OccasionRecord());
    QVERIFY_THROWS_EXCEPTION(StoreError, source.MoveFirst());
    QVERIFY_THROWS_EXCEPTION(StoreError, source.MoveNext());

    Connection connection(listPath());
    // A snapshot over the same empty table must refuse MoveFirst too.
    auto result = connection.openSnapshot("SELECT Name FROM Calender");
    QVERIFY(result->isEOF());
    QVERIFY_THROWS_EXCEPTION(StoreError, result->MoveFirst());
}

void TestOccasionStore::stepsThroughRowsInTableOrder()
{
    writeOccasionList(listPath(), kThree);
    RecordSource source;
    // The spies are attached before setDatabaseName, so the counts include the signals of the
    // first Refresh.
    QSignalSpy rowChanged(&source, &RecordSource::currentRowChanged);
    QSignalSpy reopened(&source, &RecordSource::reopened);
    source.setDatabaseName(listPath());
    QVERIFY(!source.isOpen());
    source.Refresh();
    // One Refresh opens the file once and moves onto the first row once.
    QCOMPARE(reopened.count(), 1);
    QCOMPARE(rowChanged.count(), 1);
    // The column names come back as stored, including the one with a space.
    QCOMPARE(source.columnNames(), QStringList({ "Name", "Occasion", "Month", "Day", "Year", "Zuduza in" }));
    QCOMPARE(walk(source), kThree);
    QCOMPARE(rowChanged.count(), 4); // three moves, the last onto the end
    source.MoveFirst();
    QCOMPARE(source.record(), kThree[0]);
}

void TestOccasionStore::deleteThenMoveNextAndRefresh()
{
    writeOccasionList(listPath(), kThree);
    RecordSource source;
    source.setDatabaseName(listPath());
    source.Refresh();
    source.MoveNext();
    source.Delete();
    // The removed row stays current but cannot be read until the next move.
    QVERIFY(!source.hasCurrentRow());
    QCOMPARE(source.record(), OccasionRecord());
    QVERIFY_THROWS_EXCEPTION(StoreError, source.setField(OccasionColumn::Name, "Zed"));
    source.MoveNext();
    // The move after a delete goes to the row that followed the deleted one, here the third.
    QCOMPARE(source.record(), kThree[2]);
    source.Refresh();
    // Refresh reloads and returns to the first row; the file now holds only the first and third
    // rows.
    QCOMPARE(source.record(), kThree[0]);
    QCOMPARE(readOccasionList(listPath()), QList<OccasionRecord>({ kThree[0], kThree[2] }));

    // Deleting the last row, then moving, reaches the end.
    source.MoveNext();
    source.Delete();
    source.MoveNext();
    QVERIFY(source.isEOF());
}

void TestOccasionStore::deleteNeedsAStoredCurrentRow()
{
    writeOccasionList(listPath(), { occasion() });
    RecordSource source;
    source.setDatabaseName(listPath());
    source.Refresh();
    source.AddNew();
    // A row from AddNew has no stored key yet, so Delete refuses it.
    QVERIFY_THROWS_EXCEPTION(StoreError, source.Delete());
    source.setField(OccasionColumn::Year, "2001");
    source.Refresh(); // writes the new row
    // Two moves from the first row pass the old row and then the new one, so the new row was
    // written at the end.
    source.MoveNext();
    source.MoveNext();
    QVERIFY(source.isEOF());
    try {
        source.Delete();
        QFAIL("Delete at the end must fail");
    } catch (const StoreError& error) {
        QVERIFY(!error.description().isEmpty());
    }
    // Neither refused delete removed anything: the original row and the written one remain.
    QCOMPARE(readOccasionList(listPath()).size(), 2);
}

void TestOccasionStore::find_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("expectedRow"); // -1: no match

    QTest::newRow("a name") << "Ben" << 1;
    QTest::newRow("the first of two equal names") << "Ann" << 0;
    QTest::newRow("no such name") << "Nobody" << -1;
    // Seek looks only in the Name index, so a value from another column, or one differing only in
    // letter case, is a miss.
    QTest::newRow("an occasion, not a name") << "Wedding" << -1;
    QTest::newRow("a month, not a name") << "Jun" << -1;
    QTest::newRow("other letter case") << "ben" << -1;
}

void TestOccasionStore::find()
{
    QFETCH(QString, key);
    QFETCH(int, expectedRow);
    const QList<OccasionRecord> rows
        = { occasion("Ann"), occasion("Ben", "Wedding", "Jun", "2", "1998", "7"), occasion("Ann", "Wedding") };
    writeOccasionList(listPath(), rows);
    RecordSource source;
    source.setDatabaseName(listPath());
    source.Refresh();
    // The cursor is put on the third row, which holds the same name as the first. A hit must
    // therefore come from Seek, and the expected row 0 shows it finds the first equal name in
    // table order rather than staying put.
    source.MoveNext();
    source.MoveNext();
    source.setIndex("Name");
    source.Seek("=", key);
    QCOMPARE(source.NoMatch(), expectedRow < 0);
    if (expectedRow >= 0) {
        QCOMPARE(source.record(), rows[expectedRow]);
    } else {
        // A miss leaves no current row but is not EOF, so MoveFirst is still allowed.
        QVERIFY(!source.hasCurrentRow());
        QVERIFY(!source.isEOF());
        source.MoveFirst(); // what the calendar window does after a miss
        QCOMPARE(source.record().name, "Ann");
    }
}

void TestOccasionStore::nameOrderCoversEveryRowOnce()
{
    // Null names and repeated names are mixed in table order; the occasion letters a to f record
    // that order.
    writeRawOccasionList(listPath(),
        { { "Cleo", "a", "Jan", "1", "2000", "1" }, { QVariant(), "b", "Jan", "1", "2000", "1" },
            { "Ann", "c", "Jan", "1", "2000", "1" }, { "Cleo", "d", "Jan", "1", "2000", "1" },
            { QVariant(), "e", "Jan", "1", "2000", "1" }, { "Ann", "f", "Jan", "1", "2000", "1" } });
    RecordSource source;
    source.setDatabaseName(listPath());
    source.Refresh();
    source.setIndex("Name");
    source.MoveFirst();
    QStringList order;
    for (const OccasionRecord& row : walk(source))
        order << row.occasion;
    // The name index puts null names first, then names ascending, and keeps table order among
    // equal names: b and e (null), then c and f, then a and d.
    QCOMPARE(order, QStringList({ "b", "e", "c", "f", "a", "d" }));
    // Only Name has an index; setIndex on any other column throws.
    QVERIFY_THROWS_EXCEPTION(StoreError, source.setIndex("Month"));
}

void TestOccasionStore::pendingEditIsWrittenByRefreshAndByMoves()
{
    writeOccasionList(listPath(), kThree);
    RecordSource source;
    source.setDatabaseName(listPath());
    source.Refresh();

    source.setField(OccasionColumn::Name, kThree[0].name); // the shown text again: no edit
    QVERIFY(!source.hasPendingEdit());
    source.setField(OccasionColumn::Occasion, "Name day");
    QVERIFY(source.hasPendingEdit());
    QCOMPARE(source.record().occasion, "Name day");
    QCOMPARE(readOccasionList(listPath())[0], kThree[0]); // not yet written

    // Refresh writes the pending edit before reloading, so the change is found both in the file
    // and in the shown row.
    source.Refresh();
    QVERIFY(!source.hasPendingEdit());
    QCOMPARE(readOccasionList(listPath())[0].occasion, "Name day");
    QCOMPARE(source.record().occasion, "Name day");

    source.MoveNext();
    // Setting a field to an empty text still counts as an edit, and moving away writes it.
    source.setField(OccasionColumn::ZuduzaIn, "");
    source.MoveNext();
    QCOMPARE(readOccasionList(listPath())[1].zuduzaIn, "");
    QCOMPARE(source.record(), kThree[2]);
}

void TestOccasionStore::addNewWritesANewRow()
{
    writeOccasionList(listPath(), kThree);
    RecordSource source;
    QSignalSpy rowChanged(&source, &RecordSource::currentRowChanged);
    source.setDatabaseName(listPath());
    source.Refresh();
    source.AddNew();
    // The first Refresh counts one change, and AddNew counts another.
    QCOMPARE(rowChanged.count(), 2);
    QVERIFY(source.hasCurrentRow());
    QCOMPARE(source.record(), OccasionRecord());
    // Until something is typed into it, the new row is no occasion: moves and Refresh drop it.
    QVERIFY(!source.hasPendingEdit());
    source.MoveFirst();
    source.AddNew();
    // An empty text leaves the new row unedited, so this Refresh drops it and the file keeps
    // exactly three rows.
    source.setField(OccasionColumn::Name, "");
    source.Refresh();
    QCOMPARE(readOccasionList(listPath()), kThree);

    source.AddNew();
    const OccasionRecord dora = occasion("Dora", "Birthday", "Sep", "9", "1985", "5");
    // Each column is set from the record's own text, so the written row must equal dora field by
    // field.
    for (const OccasionColumn column : kOccasionColumns)
        source.setField(column, dora.text(column));
    QVERIFY(source.hasPendingEdit());
    // Update writes at once and clears the pending flag, and the new row stays current.
    source.Update();
    QVERIFY(!source.hasPendingEdit());
    QCOMPARE(source.record(), dora);
    QCOMPARE(readOccasionList(listPath()), kThree + QList<OccasionRecord>({ dora }));
    // The new row was appended last, so a single move reaches the end.
    source.MoveNext();
    QVERIFY(source.isEOF());
}

void TestOccasionStore::readsAnyStoredValue()
{
    // A text of 1 << 20 = 1,048,576 copies of one character, to show that long values read back
    // whole.
    const QString huge(1 << 20, QChar(0x4E2D));
    writeOccasionList(listPath(), {});
    {
        // Day, Year and Zuduza in may also be numeric columns: numbers read as a text field shows them.
        Connection connection(listPath());
        // The table is rebuilt with numeric types for Day, Year and Zuduza in and then renamed to
        // Calender, so the reader meets a table the fixture did not write.
        connection.execute("CREATE TABLE Numeric (Name TEXT, Occasion TEXT, Month TEXT, Day INTEGER, Year REAL, "
                           "\"Zuduza in\" NUMERIC)");
        connection.execute("INSERT INTO Numeric VALUES ('Ann', 'Birthday', 'Mar', 14, 1970, 10.5)");
        connection.execute("DROP TABLE Calender");
        connection.execute("ALTER TABLE Numeric RENAME TO Calender");
        // A row of nulls, which must read as an empty record.
        connection.execute("INSERT INTO Calender SELECT NULL, NULL, NULL, NULL, NULL, NULL");
        connection.execute(
            "INSERT INTO Calender VALUES (?, ?, ?, ?, ?, ?)", { huge, "عيد ميلاد", "Mar", "14", "1970", "1e2" });
    }
    RecordSource source(OpenMode::ReadOnly);
    source.setDatabaseName(listPath());
    source.Refresh();
    const auto rows = walk(source);
    QCOMPARE(rows.size(), 3);
    // 1970 sits in a REAL column yet must read as "1970" with no fraction, while 10.5 in the
    // NUMERIC column reads as "10.5".
    QCOMPARE(rows[0], occasion("Ann", "Birthday", "Mar", "14", "1970", "10.5"));
    QCOMPARE(rows[1], OccasionRecord());
    QCOMPARE(rows[2].name, huge);
    QCOMPARE(rows[2].occasion, "عيد ميلاد");
    QCOMPARE(rows[2].zuduzaIn, "100"); // a numeric column keeps the number
}

void TestOccasionStore::readOnlyNeverWrites()
{
    writeOccasionList(listPath(), kThree);
    // The bytes are taken before opening, so any write, even one made while opening or closing,
    // shows in the final comparison.
    const QByteArray before = fileBytes(listPath());
    RecordSource source(OpenMode::ReadOnly);
    source.setDatabaseName(listPath());
    source.Refresh();
    // In read-only mode every write call throws, while the moves below still work.
    QVERIFY_THROWS_EXCEPTION(StoreError, source.setField(OccasionColumn::Name, "Changed"));
    QVERIFY_THROWS_EXCEPTION(StoreError, source.AddNew());
    QVERIFY_THROWS_EXCEPTION(StoreError, source.Delete());
    source.MoveNext();
    QCOMPARE(source.record(), kThree[1]);
    source.close();
    QCOMPARE(fileBytes(listPath()), before);
}

void TestOccasionStore::longTableInBothModes_data()
{
    QTest::addColumn<OpenMode>("mode");
    QTest::newRow("read-write") << OpenMode::ReadWrite;
    QTest::newRow("read-only") << OpenMode::ReadOnly;
}

void TestOccasionStore::longTableInBothModes()
{
    QFETCH(OpenMode, mode);
    QList<OccasionRecord> rows;
    // Here 2100 rows, with days cycling from 1 to 28, must walk back in table order in each mode.
    for (int i = 0; i < 2100; ++i)
        rows << occasion(QString::number(i), "Birthday", "Jan", QString::number(i % 28 + 1), "1990", "3");
    writeOccasionList(listPath(), rows);
    RecordSource source(mode);
    source.setDatabaseName(listPath());
    source.Refresh();
    QCOMPARE(walk(source), rows);
}

void TestOccasionStore::pagesForTheGrid()
{
    writeOccasionList(listPath(), kThree);
    RecordSource source;
    source.setDatabaseName(listPath());
    source.Refresh();
    source.MoveNext();
    // With no key, rowsAfter starts at the table's first row, whatever row the cursor is on.
    // Passing lastKey continues with the next page.
    auto page = source.rowsAfter(std::nullopt, 2);
    QCOMPARE(page.rows.size(), 2);
    // Three rows in pages of two give a first page that is not at the end and a second page
    // holding one row that is.
    QVERIFY(!page.atEnd);
    QCOMPARE(page.rows[1], QStringList({ "Ben", "Wedding", "Jun", "2", "1998", "7" }));
    page = source.rowsAfter(page.lastKey, 2);
    QCOMPARE(page.rows.size(), 1);
    QVERIFY(page.atEnd);
    QCOMPARE(source.record(), kThree[1]); // the current row stays
}

void TestOccasionStore::snapshot()
{
    writeOccasionList(listPath(), kThree);
    Connection connection(listPath());
    auto result = connection.openSnapshot("SELECT Name, Occasion, Month, Day, Year FROM Calender");
    QStringList names;
    for (result->MoveFirst(); !result->isEOF(); result->MoveNext())
        names << result->value("Name") + "/" + result->value("year");
    QCOMPARE(names, QStringList({ "Ann/1970", "Ben/1998", "Cleo/2001" }));
    // After the loop the snapshot is at EOF, so value throws.
    QVERIFY_THROWS_EXCEPTION(StoreError, result->value("Name"));
    result->MoveFirst();
    QVERIFY_THROWS_EXCEPTION(StoreError, result->value("Zuduza in")); // not in the query
    result->Close();

    const QByteArray before = fileBytes(listPath());
    // openSnapshot refuses a statement that is not a query, a query followed by a second
    // statement, and a query that does not prepare; none of these may touch the file.
    QVERIFY_THROWS_EXCEPTION(StoreError, connection.openSnapshot("DELETE FROM Calender"));
    QVERIFY_THROWS_EXCEPTION(StoreError, connection.openSnapshot("SELECT 1; DELETE FROM Calender"));
    QVERIFY_THROWS_EXCEPTION(StoreError, connection.openSnapshot("SELECT nonsense FROM Calender"));
    QCOMPARE(fileBytes(listPath()), before);
}

void TestOccasionStore::closeAllDatabaseObjects()
{
    writeOccasionList(listPath(), kThree);
    RecordSource source;
    QSignalSpy closed(&source, &RecordSource::closed);
    source.setDatabaseName(listPath());
    source.Refresh();
    // An unsaved edit is pending when the close comes.
    source.setField(OccasionColumn::Name, "Unsaved");
    Connection connection(listPath());
    auto result = connection.openSnapshot("SELECT Name FROM Calender");

    CloseAllDatabaseObjects();

    // The source emits closed once, ends with no current row, and the connection is left with a
    // null handle.
    QCOMPARE(closed.count(), 1);
    QVERIFY(!source.isOpen());
    QVERIFY(source.isEOF());
    QVERIFY(!source.hasCurrentRow());
    QVERIFY(!connection.isOpen());
    QVERIFY(connection.handle() == nullptr);
    // A snapshot opened before the close can no longer be read.
    QVERIFY_THROWS_EXCEPTION(StoreError, result->value("Name"));
    QVERIFY_THROWS_EXCEPTION(StoreError, source.MoveNext()); // nothing reopens by itself
    QCOMPARE(readOccasionList(listPath()), kThree); // the unsaved edit is dropped

    // Refresh reopens and starts again from the first row.
    source.Refresh();
    QCOMPARE(source.record(), kThree[0]);
}

void TestOccasionStore::reopenIfClosed_data()
{
    QTest::addColumn<QString>("removedMeanwhile");
    QTest::addColumn<bool>("backOnIt");
    QTest::addColumn<QString>("current");
    QTest::newRow("row still there") << "Ann" << true << "Ben";
    QTest::newRow("row removed meanwhile") << "Ben" << false << "Ann";
    // As a LIKE pattern, "%" matches every name and empties the table, so the source ends with an
    // empty name.
    QTest::newRow("every row removed") << "%" << false << "";
}

// A close (a backup) leaves the row shown; opening again goes back to it, or says it has gone.
void TestOccasionStore::reopenIfClosed()
{
    QFETCH(QString, removedMeanwhile);
    QFETCH(bool, backOnIt);
    QFETCH(QString, current);
    writeOccasionList(listPath(), kThree);
    RecordSource source;
    source.setDatabaseName(listPath());
    QVERIFY(source.reopenIfClosed()); // never opened: it just opens
    QVERIFY(source.isOpen());
    source.MoveNext();
    QCOMPARE(source.record().name, "Ben");

    // Another connection changes the file while the source is closed.
    CloseAllDatabaseObjects();
    {
        Connection other(listPath());
        other.execute("DELETE FROM Calender WHERE Name LIKE ?", { removedMeanwhile });
    }
    // The result is true when the second row, the current one, is still there and shown again.
    // When it has gone, the result is false and the source shows the first remaining row, or an
    // empty record if none remains.
    QCOMPARE(source.reopenIfClosed(), backOnIt);
    QVERIFY(source.isOpen());
    QCOMPARE(source.record().name, current);
    QVERIFY(source.reopenIfClosed()); // open already: nothing moves
    QCOMPARE(source.record().name, current);
}

void TestOccasionStore::paths_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("currentDirectoryRule");

    // The rule joins folder and file name with one slash and no tidying, so "/" gives
    // "//Zuduza.mdb" and "/data/" gives "/data//Zuduza.mdb".
    QTest::newRow("plain folder") << "/data"
                                  << "/data/Zuduza.mdb";
    QTest::newRow("root") << "/"
                          << "//Zuduza.mdb";
    QTest::newRow("trailing slash") << "/data/"
                                    << "/data//Zuduza.mdb";
}

void TestOccasionStore::paths()
{
    QFETCH(QString, folder);
    // QTEST compares against the currentDirectoryRule column of the current data row.
    QTEST(OccasionPaths::joinCurrentDirectory(folder), "currentDirectoryRule");
    QCOMPARE(OccasionPaths::currentDirectoryPath(), QDir::currentPath() + "/Zuduza.mdb");
}

void TestOccasionStore::badFiles_data()
{
    QTest::addColumn<BadFile>("kind");
    for (const auto& [name, kind] : allBadFiles())
        QTest::newRow(name) << kind;
}

void TestOccasionStore::badFiles()
{
    QFETCH(BadFile, kind);
    makeBadFile(listPath(), kind);
    // The bytes are taken first, so a repair, truncation or write made by the failed open would
    // show at the end.
    const QByteArray before = fileBytes(listPath());

    RecordSource source;
    source.setDatabaseName(listPath());
    try {
        source.Refresh();
        QFAIL("opening must fail");
    } catch (const StoreError& error) {
        // The error must name the file and the problem. Its kind separates what cannot be opened
        // at all (missing, a symlink loop, a folder) from files that open but are not a list.
        QVERIFY2(error.description().contains(listPath()), qPrintable(error.description()));
        QVERIFY2(error.description().contains(badFileProblem(kind)), qPrintable(error.description()));
        const bool noListFile = kind == BadFile::Missing || kind == BadFile::SymlinkLoop || kind == BadFile::Folder;
        QCOMPARE(error.kind(), noListFile ? StoreError::Kind::CannotOpen : StoreError::Kind::NotAList);
    }
    QVERIFY(!source.isOpen());
    // Building a Connection and asking isOpen must throw in either mode.
    QVERIFY_THROWS_EXCEPTION(StoreError, Connection { listPath() }.isOpen());
    QVERIFY_THROWS_EXCEPTION(StoreError, (Connection { listPath(), OpenMode::ReadOnly }.isOpen()));
    // Opening must neither create a missing file nor remove an existing one. A dangling symlink is
    // counted through isSymLink, because exists follows the link.
    QCOMPARE(QFileInfo::exists(listPath()) || QFileInfo(listPath()).isSymLink(), kind != BadFile::Missing);
    QCOMPARE(fileBytes(listPath()), before);
    // No SQLite rollback journal may be left beside the file.
    QVERIFY(!QFileInfo::exists(listPath() + "-journal"));
}

void TestOccasionStore::hostileLists_data()
{
    QTest::addColumn<HostileCase>("hostile");
    for (const auto& [name, hostile] : allHostileLists())
        QTest::newRow(name) << hostile;
}

// Every walk and every opening over lists that could mislead them. A list that reads goes row by row,
// each row once, and one edit changes one row; a damaged one ends each walk with the damage named,
// never goes back, and is never written.
void TestOccasionStore::hostileLists()
{
    QFETCH(HostileCase, hostile);
    makeHostileList(listPath(), hostile.kind);
    const QByteArray before = fileBytes(listPath());
    QStringList expected;
    for (const OccasionRecord& row : hostileRows())
        expected << row.name;
    // Runs a step and returns the description of the StoreError it threw, or an empty string if it
    // threw none; other exceptions pass through.
    const auto failureOf = [](const std::function<void()>& run) {
        try {
            run();
        } catch (const StoreError& error) {
            return error.description();
        }
        return QString();
    };
    // A damage message must start with the fixed prefix and the path, and mention both a backup
    // copy and ".recover".
    const auto checkDamage = [&](const QString& walk, const QString& failure) {
        QVERIFY2(failure.startsWith("The list is damaged: " + listPath()) && failure.contains("backup copy")
                && failure.contains(".recover"),
            qPrintable(walk + ": " + failure));
    };
    constexpr int kBound = 64; // a walk that went round would pass it

    for (const OpenMode mode : { OpenMode::ReadOnly, OpenMode::ReadWrite }) {
        const QString modeName = mode == OpenMode::ReadOnly ? "read-only" : "read-write";
        RecordSource source(mode);
        source.setDatabaseName(listPath());
        const QString opening = failureOf([&] { source.Refresh(); });
        // A kind may be refused for editing when opened. The read-write pass then only checks that
        // the message names the file and the reason, and skips the walks.
        if (mode == OpenMode::ReadWrite && !hostile.refusedForEditing.isEmpty()) {
            QVERIFY2(opening.contains(listPath()) && opening.contains(hostile.refusedForEditing), qPrintable(opening));
            continue;
        }
        // Otherwise opening must succeed in both modes, even for a damaged list; damage shows only
        // during walks.
        QVERIFY2(opening.isEmpty(), qPrintable(modeName + ": " + opening));

        QStringList scanned;
        QList<qint64> scannedKeys;
        const QString scanFailure = failureOf([&] {
            // The scan reads only the Name column and records each row's key for the comparison
            // with the moves.
            source.scan({ OccasionColumn::Name }, [&](qint64 key, const ScanRow& row) {
                scanned << QString::fromUtf8(row.text(0));
                scannedKeys << key;
            });
        });
        QStringList paged;
        const QString pageFailure = failureOf([&] {
            RecordSource::Page page;
            // Pages of two, each continued from the last one's lastKey, stop at atEnd or once
            // kBound names are collected.
            do {
                page = source.rowsAfter(page.lastKey, 2);
                for (const QStringList& row : std::as_const(page.rows))
                    paged << row.first();
            } while (!page.atEnd && paged.size() < kBound);
        });
        QStringList printed;
        const QString printFailure = failureOf([&] {
            Connection connection(listPath(), OpenMode::ReadOnly);
            // This walk uses its own read-only Connection and a table snapshot, apart from the
            // source.
            auto rows = connection.openTableSnapshot({ "Name", "Occasion", "Month", "Day", "Year" });
            for (; !rows->isEOF() && printed.size() < kBound; rows->MoveNext())
                printed << rows->value("Name");
        });
        // Moves in table order, then in the order of names; each key at most once.
        QList<qint64> tableKeys;
        QStringList tableOrder;
        const QString tableFailure = failureOf([&] {
            for (source.MoveFirst(); !source.isEOF() && tableKeys.size() < kBound; source.MoveNext()) {
                // A row reached by a move must have a key, so currentKey is dereferenced without a
                // check.
                tableKeys << *source.currentKey();
                tableOrder << source.record().name;
            }
        });
        QList<qint64> nameKeys;
        QStringList nameOrder;
        const QString nameFailure = failureOf([&] {
            source.setIndex("Name");
            for (source.MoveFirst(); !source.isEOF() && nameKeys.size() < kBound; source.MoveNext()) {
                nameKeys << *source.currentKey();
                nameOrder << source.record().name;
            }
        });
        // No key may repeat in either move walk, whether or not the walk ended in damage.
        QCOMPARE(QSet<qint64>(tableKeys.begin(), tableKeys.end()).size(), tableKeys.size());
        QCOMPARE(QSet<qint64>(nameKeys.begin(), nameKeys.end()).size(), nameKeys.size());
        QVERIFY(scanned.size() < kBound && paged.size() < kBound && printed.size() < kBound);

        // For a damaged list, the scan, the pages and the snapshot must each end with the damage
        // message. Moves may finish, but if they fail it must be with that message.
        if (hostile.damaged) {
            checkDamage(modeName + " scan", scanFailure);
            checkDamage(modeName + " grid pages", pageFailure);
            checkDamage(modeName + " print", printFailure);
            for (const QString& failure : { tableFailure, nameFailure })
                if (!failure.isEmpty())
                    checkDamage(modeName + " moves", failure);
            if (mode == OpenMode::ReadWrite) {
                // Damage found once, nothing more is written to the file, nor deleted from it.
                source.setIndex(QString());
                source.MoveFirst();
                source.setField(OccasionColumn::Occasion, "Changed");
                // After the damage has been found, both Update and Delete must fail with the
                // damage message.
                checkDamage("an edit", failureOf([&] { source.Update(); }));
                checkDamage("a delete", failureOf([&] { source.Delete(); }));
                source.close();
            }
            QCOMPARE(fileBytes(listPath()), before);
            continue;
        }
        for (const QString& failure : { scanFailure, pageFailure, printFailure, tableFailure, nameFailure })
            QVERIFY2(failure.isEmpty(), qPrintable(modeName + ": " + failure));
        QCOMPARE(scanned, expected);
        QCOMPARE(paged, expected);
        QCOMPARE(printed, expected);
        QCOMPARE(tableOrder, expected);
        QCOMPARE(nameOrder, expected); // the names are in alphabetical order already
        // Moves must meet the rows in the same key order as the scan.
        QCOMPARE(tableKeys, scannedKeys);
        for (const QString& name : expected) {
            source.Seek("=", name);
            QVERIFY(!source.NoMatch());
            QCOMPARE(source.record().name, name);
        }
        // scannedKeys[2] is the third row's key, and MoveToKey must land straight on it.
        QVERIFY(source.MoveToKey(scannedKeys[2]));
        QCOMPARE(source.record().name, "Cleo");
        if (mode == OpenMode::ReadWrite) {
            // One edit changes one row, and one delete removes one, whatever a column calls itself.
            source.setField(OccasionColumn::Occasion, "Name day");
            source.Update();
            source.Seek("=", "Emil");
            source.Delete();
            source.close();
            // The expected file is the fixture's rows with the same two changes: the third row's
            // occasion set, and the fifth row, found by Seek, removed.
            QList<OccasionRecord> rows = hostileRows();
            rows[2].occasion = "Name day";
            rows.removeAt(4);
            QCOMPARE(readOccasionList(listPath()), rows);
        }
    }
    // No pass may leave a journal; when editing was refused, neither pass may change the file.
    QVERIFY(!QFileInfo::exists(listPath() + "-journal"));
    if (!hostile.refusedForEditing.isEmpty())
        QCOMPARE(fileBytes(listPath()), before);
}

void TestOccasionStore::createRefusesAnExistingFile()
{
    makeBadFile(listPath(), BadFile::RandomBytes);
    const QByteArray before = fileBytes(listPath());
    // createOccasionList must refuse an existing file and leave its bytes as they were.
    QVERIFY_THROWS_EXCEPTION(StoreError, createOccasionList(listPath()));
    QCOMPARE(fileBytes(listPath()), before);
}

void TestOccasionStore::unreadableFile()
{
    // File permissions do not stop root, so the check is skipped there.
    if (geteuid() == 0)
        QSKIP("file permissions do not stop root: run by tst_occasionstore_unprivileged");
    writeOccasionList(listPath(), kThree);
    // Empty permissions leave no one able to read or write the file.
    QFile::setPermissions(listPath(), QFileDevice::Permissions());
    RecordSource source;
    source.setDatabaseName(listPath());
    try {
        source.Refresh();
        QFAIL("an unreadable file must not open");
    } catch (const StoreError& error) {
        QVERIFY2(error.description().contains("cannot be read"), qPrintable(error.description()));
    }
}

void TestOccasionStore::waitsWhileAnotherProgramWrites()
{
    writeOccasionList(listPath(), kThree);
    // Another program holds the file locked for a moment, as Brightdate does while it writes.
    sqlite3* other = nullptr;
    QCOMPARE(
        sqlite3_open_v2(QFile::encodeName(listPath()).constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread writer([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    RecordSource source(OpenMode::ReadOnly);
    source.setDatabaseName(listPath());
    QString failure;
    try {
        source.Refresh(); // waits for the lock instead of failing with "database is locked"
    } catch (const StoreError& error) {
        failure = error.description();
    }
    // The thread is joined before sqlite3_close, so the handle is not closed while the thread may
    // still use it.
    writer.join();
    sqlite3_close(other);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // Once the wait ends, the source shows the first row as usual.
    QCOMPARE(source.record(), kThree[0]);
}

QTEST_GUILESS_MAIN(TestOccasionStore)
#include "tst_occasionstore.moc"
