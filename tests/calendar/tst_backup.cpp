/*
 * Tests the backup command, which asks for a target path, closes the open database objects, saves
 * any pending edit, copies the occasion list and reports the result in a message box. Each test
 * gets a fresh work folder holding the list written from kRows, a set of fake services whose
 * dialogs are given their answers in advance and record what was shown, and a record source opened
 * on the list as the calendar form would have it. backUp() runs the command against those fakes.
 * Afterwards the tests compare the recorded dialogs, the original list's bytes and the folder's
 * entries, and cleanup fails any test that left a queued answer unused. The last test calls
 * copyDatabase directly while another connection holds an uncommitted write.
 */
#include "commands.h"
#include "connection.h"
#include "databasecopy.h"
#include "fakeservices.h"
#include "occasionfixture.h"
#include "occasionlist.h"
#include "occasionpaths.h"
#include "recordsource.h"
#include "strictwarnings.h"
#include "workfolder.h"

#include <QDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The exact prompt the input dialog must receive; copiesTheListAndSaysSo compares it together with
// the dialog's title.
const QString kPrompt = QStringLiteral("Enter the pathname for the backup copy. Example: A:\\Zuduza.mdb");
// Matched in full by expectMessage, so any change to the wording must be made here too.
const QString kSucceeded = QStringLiteral("Backup was successfull");
const QString kFailed = QStringLiteral("Backup Failed, be sure a disk is installed in the selected drive.");

// One row gives only a name and the other fills every column, so the copy is compared both on the
// fixture's defaults and on explicit values.
const QList<OccasionRecord> kRows = { occasion(QStringLiteral("Ann")),
    occasion(QStringLiteral("Bob"),
        QStringLiteral("Wedding anniversary"),
        QStringLiteral("Jun"),
        QStringLiteral("2"),
        QStringLiteral("1990"),
        QStringLiteral("5")) };

// Writes of this process beyond `bytes` fail, as on a full disk, for as long as it lives.
class FileSizeLimit
{
public:
    // Only the soft limit is lowered, and SIGXFSZ is ignored first. By default, exceeding
    // RLIMIT_FSIZE kills the process with that signal; while it is ignored, the write fails with
    // an error instead, which the backup can see and report.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Read before any change, so that the destructor can put back exactly what the process
        // had.
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // std::signal returns the previous disposition, which is kept so the destructor can
        // restore it.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        // Starting from the saved values keeps rlim_max, so an unprivileged process may later
        // raise rlim_cur back to it.
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is lifted before the default signal action returns, so no write between the two
    // steps can end the process.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    // The whole saved limit, the hard part included.
    rlimit m_saved {};
    // The SIGXFSZ disposition that was in place before the constructor ran.
    void (*m_handler)(int) = SIG_DFL;
};

} // namespace

class TestBackup : public QObject
{
    Q_OBJECT

private:
    // Reset last in cleanup, after every database handle on files inside it is gone.
    std::unique_ptr<WorkFolder> m_dir;
    QString m_list;
    // Read before the record source opens the list, so tests can prove the backup leaves the
    // original byte for byte unchanged.
    QByteArray m_listBytes;
    // Holds queued answers and the dialogs actually shown; a fresh one per test keeps answers from
    // leaking between tests.
    std::unique_ptr<FakeServices> m_fakes;
    // Open on the list as a form would have it; the backup is expected to close it before copying.
    std::unique_ptr<RecordSource> m_source;

    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Hidden and system entries are included so that a leftover temporary file counts. Sorting
    // makes the comparison independent of directory order.
    QStringList entries() const
    {
        QStringList names
            = QDir(m_dir->path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
        names.sort();
        return names;
    }
    void backUp()
    {
        // A fresh Services value is taken from the fakes on each call.
        Services services = m_fakes->services();
        backupOccasionList(*m_source, services);
    }
    // Requires exactly one message box, titled with the application's name, with only an OK button
    // and no icon.
    void expectMessage(const QString& text)
    {
        QCOMPARE(m_fakes->dialogs.messages.size(), 1);
        const MessageRequest& shown = m_fakes->dialogs.messages.first();
        QCOMPARE(shown.text, text);
        QCOMPARE(shown.title, QStringLiteral("Brightdate"));
        QCOMPARE(shown.buttons, MessageButtons::Ok);
        QCOMPARE(shown.icon, MessageIcon::None);
    }

private slots:
    void init()
    {
        failOnUnexpectedWarnings();
        m_dir = std::make_unique<WorkFolder>();
        QVERIFY(m_dir->isValid());
        // The list path comes from the current directory; the expected entries in later tests show
        // it lies in the work folder.
        m_list = OccasionPaths::currentDirectoryPath();
        writeOccasionList(m_list, kRows);
        // Taken before Refresh opens the file.
        m_listBytes = fileBytes(m_list);
        m_fakes = std::make_unique<FakeServices>();
        m_source = std::make_unique<RecordSource>();
        m_source->setDatabaseName(m_list);
        m_source->Refresh();
    }
    void cleanup()
    {
        // The source is destroyed and every database object closed before the folder is removed,
        // so no handle stays on a file being deleted.
        m_source.reset();
        CloseAllDatabaseObjects();
        // A queued answer the command never asked for fails the test, which catches a dialog that
        // went missing.
        QCOMPARE(m_fakes->dialogs.unusedAnswers(), 0);
        m_dir.reset();
    }

    void copiesTheListAndSaysSo()
    {
        m_fakes->dialogs.answerInput(QStringLiteral("copy.mdb"));
        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);

        backUp();

        QCOMPARE(m_fakes->dialogs.inputs.size(), 1);
        QCOMPARE(m_fakes->dialogs.inputs.first(), qMakePair(kPrompt, QStringLiteral("Brightdate")));
        expectMessage(kSucceeded);
        QCOMPARE(readOccasionList(path(QStringLiteral("copy.mdb"))), kRows);
        QVERIFY(!m_source->isOpen()); // every database object was closed before the copy
        QCOMPARE(fileBytes(m_list), m_listBytes);
        // Only the list and the copy: no temporary file is left beside them.
        QCOMPARE(entries(), QStringList({ "Zuduza.mdb", "copy.mdb" }));
    }

    void replacesAnOlderCopy()
    {
        const QString target = path(QStringLiteral("old.mdb"));
        // An absolute target holding a different row; reading back kRows shows the older copy was
        // replaced as a whole.
        writeOccasionList(target, { occasion(QStringLiteral("Old")) });
        m_fakes->dialogs.answerInput(target);
        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);

        backUp();

        expectMessage(kSucceeded);
        QCOMPARE(readOccasionList(target), kRows);
    }

    void pendingEditGoesIntoTheCopy()
    {
        // The edit is left unsaved in the source; the backup must save it into the list first, so
        // both files carry the new name.
        m_source->setField(OccasionColumn::Name, QStringLiteral("Annabel"));
        m_fakes->dialogs.answerInput(QStringLiteral("copy.mdb"));
        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);

        backUp();

        expectMessage(kSucceeded);
        QCOMPARE(readOccasionList(path(QStringLiteral("copy.mdb"))).first().name, QStringLiteral("Annabel"));
        QCOMPARE(readOccasionList(m_list).first().name, QStringLiteral("Annabel"));
    }

    void editThatCannotBeSavedStopsTheBackup()
    {
        // Another program holds the file locked for writing past the wait for its lock.
        const ShortLockWait shortWait;
        // BEGIN EXCLUSIVE keeps the record source from writing; ShortLockWait keeps the test from
        // waiting the normal lock time.
        Connection other(m_list);
        other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
        m_source->setField(OccasionColumn::Name, QStringLiteral("Annabel"));
        // Only a message answer is queued: the backup must stop before asking for a path.
        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);

        backUp();

        QCOMPARE(m_fakes->dialogs.messages.size(), 1);
        QVERIFY(m_fakes->dialogs.messages.first().text.startsWith(
            QStringLiteral("The changes to the current occasion could not be saved, so no backup was made.")));
        // No path was asked for, because saving failed first.
        QVERIFY(m_fakes->dialogs.inputs.isEmpty());
        // The typed text is still there to be saved later.
        QVERIFY(m_source->isOpen());
        QVERIFY(m_source->hasPendingEdit());
        QCOMPARE(m_source->record().name, QStringLiteral("Annabel"));
    }

    void cancelledOrEmptyCopiesNothing()
    {
        // No message answer is queued, so a message box after a cancel would find no answer and
        // fail cleanup.
        m_fakes->dialogs.answerInput(QString()); // Cancel and an empty field answer alike

        backUp();

        QVERIFY(m_fakes->dialogs.messages.isEmpty());
        // The source is closed even though nothing is copied.
        QVERIFY(!m_source->isOpen());
        QCOMPARE(entries(), QStringList({ "Zuduza.mdb" }));
    }

    // '@' stands for the work folder's path and is replaced in the test. The rows cover a blank
    // name, folders, a missing parent, a device that fails every write, the list itself under four
    // spellings, and a symbolic link and a hard link to it.
    void unusableTargetFails_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("blanks") << "   ";
        QTest::newRow("the current folder") << ".";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a folder with a slash") << "folder/";
        QTest::newRow("missing folder") << "missing/dir/copy.mdb";
        QTest::newRow("full device") << "/dev/full";
        QTest::newRow("the list itself") << "Zuduza.mdb";
        QTest::newRow("the list as ./") << "./Zuduza.mdb";
        QTest::newRow("the list through its folder") << "folder/../Zuduza.mdb";
        QTest::newRow("the list by absolute path") << "@/Zuduza.mdb";
        QTest::newRow("a link to the list") << "link.mdb";
        QTest::newRow("a hard link to the list") << "hard.mdb";
    }
    void unusableTargetFails()
    {
        QFETCH(QString, target);
        target.replace(QLatin1Char('@'), m_dir->path());
        // The folder and both links are made for every row, so `before` includes them and each row
        // sees the same neighbours.
        QVERIFY(QDir().mkdir(path(QStringLiteral("folder"))));
        QVERIFY(QFile::link(m_list, path(QStringLiteral("link.mdb"))));
        // ::link makes the hard link, because QFile::link only creates symbolic links.
        QCOMPARE(::link(QFile::encodeName(m_list).constData(),
                     QFile::encodeName(path(QStringLiteral("hard.mdb"))).constData()),
            0);
        const QStringList before = entries();
        m_fakes->dialogs.answerInput(target);
        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);

        backUp();

        expectMessage(kFailed);
        QCOMPARE(fileBytes(m_list), m_listBytes);
        QCOMPARE(entries(), before); // no copy, and no temporary file left behind
        // Covers the "folder/" row, where a copy might otherwise have been written inside the
        // folder.
        QVERIFY(QDir(path(QStringLiteral("folder"))).isEmpty());
        // /dev/full must still be a character device afterwards, so the backup did not replace it
        // with a regular file.
        struct stat device;
        QCOMPARE(::stat("/dev/full", &device), 0);
        QVERIFY(S_ISCHR(device.st_mode));
    }

    void missingListFails()
    {
        QVERIFY(QDir().mkdir(path(QStringLiteral("elsewhere"))));
        // The new current directory is empty, so no list can be found where the backup looks.
        QVERIFY(QDir::setCurrent(path(QStringLiteral("elsewhere"))));
        m_fakes->dialogs.answerInput(QStringLiteral("copy.mdb"));
        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);

        backUp();

        // The list is looked for in the directory current at the moment of the backup.
        expectMessage(kFailed);
        // A relative copy.mdb would have landed in this folder; it staying empty shows no copy was
        // made.
        QVERIFY(QDir(path(QStringLiteral("elsewhere"))).isEmpty());
    }

    void fullDiskLeavesTheOlderCopy()
    {
        const QString target = path(QStringLiteral("old.mdb"));
        QFile older(target);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("an older backup");
        older.close();
        m_fakes->dialogs.answerInput(target);
        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        // The list must be larger than the limit, or the copy would fit and the test would prove
        // nothing.
        QVERIFY(m_listBytes.size() > 4096);

        {
            // The block ends the limit before the checks run, so reading files back is not cut
            // short.
            const FileSizeLimit full(4096);
            backUp();
        }

        expectMessage(kFailed);
        // The earlier contents stay intact although the copy failed partway.
        QCOMPARE(fileBytes(target), QByteArray("an older backup"));
        QCOMPARE(entries(), QStringList({ "Zuduza.mdb", "old.mdb" }));
    }

    void consistentCopyWhileAnotherProgramWrites()
    {
        // Another connection is in the middle of a write it has not committed.
        Connection other(m_list);
        // BEGIN IMMEDIATE takes the write lock, and the insert stays uncommitted while the copy
        // runs.
        other.execute(QStringLiteral("BEGIN IMMEDIATE"));
        other.execute(QStringLiteral("INSERT INTO Calender (Name) VALUES (?)"), { QStringLiteral("Uncommitted") });
        const QString target = path(QStringLiteral("copy.mdb"));

        copyDatabase(m_list, target);

        // The copy holds only committed rows.
        QCOMPARE(readOccasionList(target), kRows);
        other.execute(QStringLiteral("COMMIT"));
        QCOMPARE(readOccasionList(m_list).size(), kRows.size() + 1);
        // After the commit the list has one more row, while the copy still has the two rows it
        // had.
        QCOMPARE(readOccasionList(target), kRows);
    }
};

QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
