/*
 * Each test runs a Nudgeling pass over an occasion list in a fresh work folder and checks what
 * reaches the person, what result the pass returns, and what files it leaves behind. A fake clock
 * supplies "today", starting at 8:30 on 6 March 2025. Fake dialogs record every message and give
 * out answers that the test queued in advance. Most tests write the list, set choices or a pass
 * record under the XDG folders, queue one answer per expected message and call runPass. runPass
 * builds a MessageChannel over the dialogs, and a Nudgeling over the clock and that channel, then
 * calls load. cleanup fails any test that leaves a queued answer unused.
 */
#include "connection.h"
#include "fakeclock.h"
#include "fakedialogs.h"
#include "messagechannel.h"
#include "nudgeling.h"
#include "occasionfixture.h"
#include "occasionpaths.h"
#include "occasionsettings.h"
#include "ondemanddialogs.h"
#include "passrecord.h"
#include "reminderchannel.h"
#include "remindersettings.h"
#include "shownrecord.h"
#include "strictwarnings.h"
#include "terminaltext.h"
#include "workfolder.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <functional>
#include <future>
#include <limits>
#include <sqlite3.h>
#include <unistd.h>

// Registering these types lets QTest::addColumn take BadFile and HostileCase as columns of a data
// table.
Q_DECLARE_METATYPE(BadFile)
Q_DECLARE_METATYPE(HostileCase)

class TestNudgeling : public QObject
{
    Q_OBJECT

private slots:
    // The work folder comes first, because the clock, the dialogs and the XDG paths below all
    // point into it or are rebuilt for each test.
    void init();
    // Checks that every queued answer was used before the folder goes, so a test that expected a
    // message no pass showed cannot pass.
    void cleanup();

    void remindsWhenDue_data();
    void remindsWhenDue();
    void feb29OnMar1WhenChosen();
    void dueRowsOneAfterTheOtherInTableOrder();
    void takesTodayAfreshForEachRow();
    void rowRemovedWhileAMessageIsUp();
    void anotherProgramSavesWhileAMessageIsUp();
    void emptyTable();
    void badFile_data();
    void badFile();
    void hostileList_data();
    void hostileList();
    void journalInAReadOnlyFolder();
    void remindersOnATerminal_data();
    void remindersOnATerminal();
    void failureOnATerminal();
    void missedOccasions_data();
    void missedOccasions();
    void missedRowsAreReadAgain();
    void missedRowsWithTheGreatestKeys();
    void failedPassIsNotRecorded();
    void damagedPassRecord_data();
    void damagedPassRecord();
    void deliveriesAreValues();
    void secondPassOfTheDay_data();
    void secondPassOfTheDay();
    void passWithoutAScreenLeavesItAll();
    void claimWaitsForAnotherPass();

private:
    QStringList shownTexts(); //!< the messages shown so far, each answered; forgets them
    QString listPath() const { return m_dir->filePath(OccasionPaths::kFileName); }
    Nudgeling::Result runPass(bool onScreen = true); //!< false: as without a screen, its messages on stderr
    QString saveAtOnce(const QList<std::pair<QString, QVariantList>>& statements) const;

    // Holds the list, the config folder and the state folder; dropping it in cleanup removes
    // everything a test wrote.
    std::unique_ptr<WorkFolder> m_dir;
    // Nudgeling reads "today" and the time of day from this clock, so tests move it with set,
    // setToday or advanceDays.
    FakeClock m_clock;
    // Rebuilt in init, so neither recorded messages nor queued answers carry over from one test to
    // the next.
    std::unique_ptr<FakeDialogs> m_dialogs;
};

void TestNudgeling::init()
{
    failOnUnexpectedWarnings();
    m_dir = std::make_unique<WorkFolder>();
    QVERIFY(m_dir->isValid());
    // 6 March 2025 is the day that most rows and missedFixture count from, as in "Dan's Birthday
    // is Today!".
    m_clock.set(QDateTime(QDate(2025, 3, 6), QTime(8, 30)));
    m_dialogs = std::make_unique<FakeDialogs>();
    // Each test starts with no choices made and no pass remembered.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("config"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("state"))));
}

void TestNudgeling::cleanup()
{
    // A leftover answer means a message was expected but never shown.
    QCOMPARE(m_dialogs->unusedAnswers(), 0);
    m_dir.reset();
}

Nudgeling::Result TestNudgeling::runPass(bool onScreen)
{
    // The lambda is the channel's only way to learn whether a screen is present;
    // passWithoutAScreenLeavesItAll uses false.
    MessageChannel channel(*m_dialogs, [onScreen] { return onScreen; });
    // A fresh Nudgeling per pass means only what is kept in files (settings, the pass record, the
    // shown record) links one pass to the next.
    Nudgeling window(m_clock, channel);
    return window.load();
}

QStringList TestNudgeling::shownTexts()
{
    QStringList shown;
    for (const MessageRequest& message : std::as_const(m_dialogs->messages))
        shown << message.text;
    // Clearing the messages lets the next pass's texts be compared on their own, as
    // secondPassOfTheDay does three times.
    m_dialogs->messages.clear();
    return shown;
}

// Brightdate saves at once, without waiting for any lock: the failure's description, empty when saved.
QString TestNudgeling::saveAtOnce(const QList<std::pair<QString, QVariantList>>& statements) const
{
    // A second connection to the same list, standing in for another program that edits it.
    Connection brightdate(listPath());
    // With a busy timeout of 0, SQLite returns SQLITE_BUSY at once instead of retrying, so the
    // save fails whenever the pass still holds a lock on the file.
    sqlite3_busy_timeout(brightdate.handle(), 0);
    try {
        for (const auto& [statement, values] : statements)
            brightdate.execute(statement, values);
    } catch (const StoreError& error) {
        return error.description();
    }
    // An empty string means every statement ran.
    return QString();
}

void TestNudgeling::remindsWhenDue_data()
{
    QTest::addColumn<OccasionRecord>("row");
    QTest::addColumn<QDate>("today");
    // The expected message text; an empty text both expects no message and queues no answer.
    QTest::addColumn<QString>("message"); // empty: none

    const QDate mar6(2025, 3, 6);
    // Worked example: 6 March to 14 March is 8 days, inside the window of 10, and 2025 − 1970
    // gives 55.
    QTest::newRow("window 10, 8 days ahead") << occasion() << mar6 << "Ann's 55 Birthday in 8 Days";
    // 3 March is 11 days before 14 March, one more than the window, so nothing is shown.
    QTest::newRow("window 10, 11 days ahead") << occasion() << QDate(2025, 3, 3) << "";
    // A window of 0 reminds only on the day itself, and that sentence carries no age.
    QTest::newRow("window 0, on the day")
        << occasion("Ann", "Birthday", "Mar", "14", "1970", "0") << QDate(2025, 3, 14) << "Ann's Birthday is Today!";
    QTest::newRow("window 0, the day before")
        << occasion("Ann", "Birthday", "Mar", "14", "1970", "0") << QDate(2025, 3, 13) << "";
    // The window looks only forward: on 15 March the next 14 March is 364 days off, far beyond 30.
    QTest::newRow("window 30, yesterday")
        << occasion("Ann", "Birthday", "Mar", "14", "1970", "30") << QDate(2025, 3, 15) << "";
    // A negative window shows nothing, even on the day itself.
    QTest::newRow("negative window, on the day")
        << occasion("Ann", "Birthday", "Mar", "14", "1970", "-1") << QDate(2025, 3, 14) << "";
    // From 20 March 2025 the next 14 March falls in 2026: 11 days left in March plus 348 makes 359
    // days, and 2026 − 1970 gives 56.
    QTest::newRow("window 365: every run") << occasion("Ann", "Birthday", "Mar", "14", "1970", "365")
                                           << QDate(2025, 3, 20) << "Ann's 56 Birthday in 359 Days";
    // The text "ten" cannot be read as a number, so the window counts as 0, and the day itself
    // still reminds.
    QTest::newRow("unreadable window counts 0: on the day")
        << occasion("Ann", "Birthday", "Mar", "14", "1970", "ten") << QDate(2025, 3, 14) << "Ann's Birthday is Today!";
    QTest::newRow("unreadable window counts 0: before")
        << occasion("Ann", "Birthday", "Mar", "14", "1970", "") << mar6 << "";
    // A window of 40000 counts as 0, so on 6 March, 8 days before the day, nothing is shown.
    QTest::newRow("window beyond 16 bits counts 0")
        << occasion("Ann", "Birthday", "Mar", "14", "1970", "40000") << mar6 << "";
    // 31 April does not exist, so the row is never due, even 11 days before it with a window of
    // 30.
    QTest::newRow("no real date: nothing")
        << occasion("Ann", "Birthday", "Apr", "31", "1970", "30") << QDate(2025, 4, 20) << "";
    // Months must be spelt as the list stores them; "Marc" drops the row, even with a window of
    // 365.
    QTest::newRow("misspelt month: nothing") << occasion("Ann", "Birthday", "Marc", "14", "1970", "365") << mar6 << "";
    // Without the choice of 1 March, 29 February falls on 28 February in a common year.
    QTest::newRow("Feb 29 on Feb 28 of a common year")
        << occasion("Ann", "Birthday", "Feb", "29", "1980", "0") << QDate(2025, 2, 28) << "Ann's Birthday is Today!";
    // An empty year leaves out the age: 9 March to 14 March is 5 days.
    QTest::newRow("no year: no ordinal") << occasion("Ann", "Birthday", "Mar", "14", "", "10") << QDate(2025, 3, 9)
                                         << "Ann's Birthday in 5 Days";
    QTest::newRow("no year: on the day") << occasion("Ann", "Birthday", "Mar", "14", "", "0") << QDate(2025, 3, 14)
                                         << "Ann's Birthday is Today!";
    // A year that cannot be read drops the row, unlike an empty year.
    QTest::newRow("unreadable year: nothing") << occasion("Ann", "Birthday", "Mar", "14", "19x0", "365") << mar6 << "";
}

void TestNudgeling::remindsWhenDue()
{
    QFETCH(OccasionRecord, row);
    QFETCH(QDate, today);
    QFETCH(QString, message);
    writeOccasionList(listPath(), { row });
    m_clock.setToday(today);
    // An answer is queued only when a message is expected, because cleanup rejects unused answers.
    if (!message.isEmpty())
        m_dialogs->answerMessage(MessageAnswer::Ok);

    QCOMPARE(runPass(), Nudgeling::Result::Finished);

    QCOMPARE(m_dialogs->messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        const MessageRequest& shown = m_dialogs->messages.first();
        QCOMPARE(shown.text, message);
        QCOMPARE(shown.title, "I remembered");
        QCOMPARE(shown.buttons, MessageButtons::Ok);
        QCOMPARE(shown.icon, MessageIcon::None);
    }
}

// With 1 March chosen for common years, 29 February is reminded of on 1 March, not on 28 February.
void TestNudgeling::feb29OnMar1WhenChosen()
{
    // Repeats init's setting, so the choice is written under this test's own config folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("config"))));
    QVERIFY(OccasionSettings::setFeb29Rule(Feb29Rule::ObservedOnMar1));
    writeOccasionList(listPath(), { occasion("Ann", "Birthday", "Feb", "29", "1980", "0") });
    // The pass on 28 February must show nothing, so no answer is queued for it.
    m_clock.setToday(QDate(2025, 2, 28));
    QCOMPARE(runPass(), Nudgeling::Result::Finished);
    QVERIFY(m_dialogs->messages.isEmpty());

    // Same list, next day: with window 0, the reminder comes only on 1 March.
    m_clock.setToday(QDate(2025, 3, 1));
    m_dialogs->answerMessage(MessageAnswer::Ok);
    QCOMPARE(runPass(), Nudgeling::Result::Finished);
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages.first().text, QStringLiteral("Ann's Birthday is Today!"));
}

void TestNudgeling::dueRowsOneAfterTheOtherInTableOrder()
{
    // Rows with null cells, a 100000-character name, a non-Latin occasion, the impossible date 31
    // September and a window of 400 must neither stop the pass nor show a message.
    writeRawOccasionList(listPath(),
        {
            { "Ann", "Birthday", "Mar", "6", "1970", "0" },
            { "Ben", "Birthday", "Mar", "20", "1970", "5" },
            { QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant() },
            { QString(100000, 'x'), "عيد ميلاد", "Sep", "31", "1970", "400" },
            { "Cleo", "Wedding", "Mar", "10", "2001", "7" },
        });
    // The pass only reads, so the list's bytes must be the same afterwards.
    const QByteArray before = fileBytes(listPath());
    QStringList shownSoFar;
    // Runs while each message is up: if the count is exactly one more than the texts seen so far,
    // no later row has shown a message yet.
    m_dialogs->whileMessageShown = [&](const MessageRequest& request) {
        // The next row is looked at only once this message has been answered.
        QCOMPARE(m_dialogs->messages.size(), shownSoFar.size() + 1);
        shownSoFar << request.text;
    };
    // Two answers, for the only due rows: Ann on the day, and Cleo on 10 March, 4 days off within
    // 7, aged 2025 − 2001 = 24. Ben, 14 days off against a window of 5, shows nothing.
    m_dialogs->answerMessage(MessageAnswer::Ok);
    m_dialogs->answerMessage(MessageAnswer::Ok);

    QCOMPARE(runPass(), Nudgeling::Result::Finished);

    QCOMPARE(shownSoFar, QStringList({ "Ann's Birthday is Today!", "Cleo's 24 Wedding in 4 Days" }));
    QCOMPARE(fileBytes(listPath()), before);
}

void TestNudgeling::takesTodayAfreshForEachRow()
{
    // All three rows have window 0; Ann and Ben fall on 6 March and Cleo on 7 March.
    writeOccasionList(listPath(),
        { occasion("Ann", "Birthday", "Mar", "6", "1970", "0"), occasion("Ben", "Birthday", "Mar", "6", "1970", "0"),
            occasion("Cleo", "Birthday", "Mar", "7", "1970", "0") });
    // The first message stays up past midnight: Ben's day has passed by the time his row is read, and
    // Cleo's has come.
    m_dialogs->whileMessageShown = [&](const MessageRequest& request) {
        // Moving the clock while Ann's message is up shows that each row is checked against the
        // clock as it is when that row is read.
        if (request.text.startsWith("Ann"))
            m_clock.advanceDays(1);
    };
    m_dialogs->answerMessage(MessageAnswer::Ok);
    m_dialogs->answerMessage(MessageAnswer::Ok);
    QCOMPARE(runPass(), Nudgeling::Result::Finished);
    QStringList shown;
    for (const MessageRequest& message : std::as_const(m_dialogs->messages))
        shown << message.text;
    QCOMPARE(shown, QStringList({ "Ann's Birthday is Today!", "Cleo's Birthday is Today!" }));
}

void TestNudgeling::rowRemovedWhileAMessageIsUp()
{
    writeOccasionList(listPath(),
        { occasion("Ann", "Birthday", "Mar", "6", "1970", "0"), occasion("Ben", "Birthday", "Mar", "6", "1970", "0"),
            occasion("Cleo", "Birthday", "Mar", "6", "1970", "0") });
    // While Ann's message is up, Brightdate deletes Ben: he must not be reminded of, nameless or not.
    m_dialogs->whileMessageShown = [&](const MessageRequest& request) {
        // This runs from a separate connection, while the pass is between rows.
        if (request.text.startsWith("Ann"))
            Connection(listPath()).execute("DELETE FROM Calender WHERE Name = ?", { "Ben" });
    };
    // Two answers, for Ann and Cleo only; a third message, for Ben, would find no answer waiting.
    m_dialogs->answerMessage(MessageAnswer::Ok);
    m_dialogs->answerMessage(MessageAnswer::Ok);
    QCOMPARE(runPass(), Nudgeling::Result::Finished);
    QStringList shown;
    for (const MessageRequest& message : std::as_const(m_dialogs->messages))
        shown << message.text;
    QCOMPARE(shown, QStringList({ "Ann's Birthday is Today!", "Cleo's Birthday is Today!" }));
}

void TestNudgeling::anotherProgramSavesWhileAMessageIsUp()
{
    writeOccasionList(listPath(),
        { occasion("Ann", "Birthday", "Mar", "6", "1970", "0"), occasion("Ben", "Birthday", "Mar", "6", "1970", "0") });
    // While Ann's message waits, Brightdate saves at once, without waiting for any lock: no read of the
    // list may be under way. Ben's message then shows what was saved.
    QString saveFailure = "not saved";
    m_dialogs->whileMessageShown = [&](const MessageRequest& request) {
        if (request.text.startsWith("Ann"))
            saveFailure = saveAtOnce({ { "UPDATE Calender SET Occasion = ? WHERE Name = ?", { "Name day", "Ben" } },
                { "INSERT INTO Calender (Name) VALUES (?)", { "Cleo" } } });
    };
    m_dialogs->answerMessage(MessageAnswer::Ok);
    m_dialogs->answerMessage(MessageAnswer::Ok);
    QCOMPARE(runPass(), Nudgeling::Result::Finished);
    QVERIFY2(saveFailure.isEmpty(), qPrintable(saveFailure));
    QCOMPARE(m_dialogs->messages.size(), 2);
    // Ben's message carries the saved occasion, so his row was read after the save, not before it.
    QCOMPARE(m_dialogs->messages[1].text, "Ben's Name day is Today!");
}

void TestNudgeling::emptyTable()
{
    writeOccasionList(listPath(), {});
    // Opened before the pass and checked after it, as its message below states.
    Connection watcher(listPath());
    QCOMPARE(runPass(), Nudgeling::Result::Finished);
    QVERIFY(m_dialogs->messages.isEmpty());
    QVERIFY2(!watcher.isOpen(), "closing the window closes every database object");
}

void TestNudgeling::badFile_data()
{
    QTest::addColumn<BadFile>("kind");
    // allBadFiles supplies one row for each name and kind.
    for (const auto& [name, kind] : allBadFiles())
        QTest::newRow(name) << kind;
}

void TestNudgeling::badFile()
{
    QFETCH(BadFile, kind);
    makeBadFile(listPath(), kind);
    const QByteArray before = fileBytes(listPath());
    // One answer, for the failure message.
    m_dialogs->answerMessage(MessageAnswer::Ok);

    QCOMPARE(runPass(), Nudgeling::Result::Failed);

    QCOMPARE(m_dialogs->messages.size(), 1);
    const MessageRequest& shown = m_dialogs->messages.first();
    QCOMPARE(shown.title, "Brightdate");
    // A failure is titled with the program's name, has a critical icon and names the list's path
    // and the problem.
    QCOMPARE(shown.icon, MessageIcon::Critical);
    QCOMPARE(shown.buttons, MessageButtons::Ok);
    QVERIFY2(shown.text.contains(listPath()), qPrintable(shown.text));
    QVERIFY2(shown.text.contains(badFileProblem(kind)), qPrintable(shown.text));
    // A dangling symlink makes QFileInfo::exists false, so isSymLink also counts that kind as
    // still present. For Missing, the pass must create no file.
    QCOMPARE(QFileInfo::exists(listPath()) || QFileInfo(listPath()).isSymLink(), kind != BadFile::Missing);
    // Even a bad file must come through byte for byte.
    QCOMPARE(fileBytes(listPath()), before);
}

void TestNudgeling::hostileList_data()
{
    QTest::addColumn<HostileCase>("hostile");
    for (const auto& [name, hostile] : allHostileLists())
        QTest::newRow(name) << hostile;
}

// Every row of these lists is due today. A list that reads reminds of each row once, in order, and a
// journal left by a stopped save is rolled back first. A damaged one reminds of the rows read before
// the damage, each once, then says the list is damaged, and is not changed.
void TestNudgeling::hostileList()
{
    QFETCH(HostileCase, hostile);
    makeHostileList(listPath(), hostile.kind);
    const QByteArray before = fileBytes(listPath());
    // Answering from inside each message covers any number of reminders without counting them
    // beforehand, so nothing is left over for cleanup.
    m_dialogs->whileMessageShown = [&](const MessageRequest&) { m_dialogs->answerMessage(MessageAnswer::Ok); };

    const Nudgeling::Result result = runPass();

    QStringList expected;
    for (const OccasionRecord& row : hostileRows())
        expected << row.name + "'s Birthday is Today!";
    QStringList reminders;
    for (const MessageRequest& message : std::as_const(m_dialogs->messages))
        reminders << message.text;
    // In every case the journal is gone, whether the pass rolled it back or never needed one.
    QVERIFY(!QFileInfo::exists(listPath() + "-journal"));
    if (!hostile.damaged) {
        QCOMPARE(result, Nudgeling::Result::Finished);
        QCOMPARE(reminders, expected);
        // Rolling the journal back changes the bytes, so only the rows read back are compared.
        if (hostile.kind == HostileList::LeftOverJournal)
            QCOMPARE(readOccasionList(listPath()), hostileRows());
        else
            QCOMPARE(fileBytes(listPath()), before);
        return;
    }
    QCOMPARE(result, Nudgeling::Result::Failed);
    // The last message is the damage report; everything before it is a reminder.
    const QString damage = reminders.takeLast();
    QVERIFY2(damage.startsWith("The list is damaged: " + listPath()), qPrintable(damage));
    QCOMPARE(m_dialogs->messages.last().icon, MessageIcon::Critical);
    QVERIFY(!reminders.isEmpty());
    // The reminders shown must be a non-empty prefix of the expected rows: each once, and in
    // order.
    QCOMPARE(reminders, expected.mid(0, reminders.size()));
    QCOMPARE(fileBytes(listPath()), before);
}

void TestNudgeling::journalInAReadOnlyFolder()
{
    // Root ignores file permissions, so the folder would stay writable and the rollback would
    // succeed.
    if (geteuid() == 0)
        QSKIP("file permissions do not stop root: run by tst_nudgeling_unprivileged");
    // Only a program that may write can roll a stopped save back: where none may, the pass says so.
    const QString folder = m_dir->filePath("locked");
    QVERIFY(QDir().mkpath(folder));
    const QString list = folder + "/" + OccasionPaths::kFileName;
    makeHostileList(list, HostileList::LeftOverJournal);
    // Read and search only: the journal can be seen but not removed, so the interrupted save
    // cannot be rolled back.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QByteArray before = fileBytes(list);
    QVERIFY(QDir::setCurrent(folder));
    m_dialogs->answerMessage(MessageAnswer::Ok);

    const Nudgeling::Result result = runPass();

    // Write permission is restored before any check, so a failed QCOMPARE cannot leave a folder
    // that WorkFolder is unable to delete.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(result, Nudgeling::Result::Failed);
    QCOMPARE(m_dialogs->messages.size(), 1);
    const QString text = m_dialogs->messages.first().text;
    QVERIFY2(text.contains(list) && text.contains("unfinished") && text.contains("read-only"), qPrintable(text));
    QCOMPARE(fileBytes(list), before);
    // The journal stays where it was, ready for a pass that may write.
    QVERIFY(QFileInfo::exists(list + "-journal"));
}

void TestNudgeling::remindersOnATerminal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("line");

    // Letters outside ASCII, such as ë, are kept as they are.
    QTest::newRow("plain, accents kept") << "Zoë's Birthday is Today!" << QByteArray("Zoë's Birthday is Today!");
    // Passing the length 7 keeps the embedded NUL, which comes out as the two characters \0.
    QTest::newRow("a NUL does not end it") << QString::fromLatin1("Ann\0Bea", 7) << QByteArray("Ann\\0Bea");
    QTest::newRow("line breaks and tabs") << "a\nb\r\tc" << QByteArray("a\\nb\\r\\tc");
    // ESC and DEL become \x1b and \x7f, so no terminal control code gets through.
    QTest::newRow("a terminal's escape sequence") << "\x1b[2J\x7f" << QByteArray("\\x1b[2J\\x7f");
    // U+0085, a C1 control, is escaped the same way.
    QTest::newRow("a control of the second set") << QString(QChar(char16_t(0x85))) << QByteArray("\\x85");
    // The backslash is doubled, so "C:\0" cannot be mistaken for an escaped NUL.
    QTest::newRow("a backslash itself") << "C:\\0" << QByteArray("C:\\\\0");
}

void TestNudgeling::remindersOnATerminal()
{
    QFETCH(QString, text);
    QTEST(escapedForTerminal(text), "line");
}

// What `act` writes to stderr, caught at the file descriptor as a terminal would get it.
QByteArray stderrOf(const std::function<void()>& act)
{
    QTemporaryFile caught;
    if (!caught.open())
        return "no file to catch stderr in";
    // Flushing first keeps earlier buffered output out of the caught file.
    std::fflush(stderr);
    // Keeps a copy of the real stderr, so it can be put back afterwards.
    const int terminal = dup(STDERR_FILENO);
    dup2(caught.handle(), STDERR_FILENO);
    act();
    // Flushes what act buffered into the file before stderr is pointed back.
    std::fflush(stderr);
    dup2(terminal, STDERR_FILENO);
    ::close(terminal);
    // The writes through the descriptor moved the shared offset to the end, so reading starts
    // again from the beginning.
    caught.seek(0);
    return caught.readAll();
}

// A failure names the list's path, which may hold anything a folder name can: on stderr it comes out
// escaped on one line, while the window shows it as it is.
void TestNudgeling::failureOnATerminal()
{
    // A folder name holding a clear-screen escape and a line break.
    const QString folder = m_dir->filePath(QStringLiteral("a\x1b[2Jb\nc"));
    QVERIFY(QDir().mkpath(folder));
    // No list exists in this folder, so the pass fails, naming a path that contains it.
    QVERIFY(QDir::setCurrent(folder));
    m_dialogs->answerMessage(MessageAnswer::Ok);

    Nudgeling::Result result = Nudgeling::Result::Finished;
    const QByteArray written = stderrOf([&] { result = runPass(); });

    QCOMPARE(result, Nudgeling::Result::Failed);
    QCOMPARE(m_dialogs->messages.size(), 1);
    const QString shown = m_dialogs->messages.first().text;
    QVERIFY2(shown.contains(folder), qPrintable(shown));
    // On stderr the whole message is one line: "Nudgeling: ", then the escaped text, then a
    // newline.
    QCOMPARE(written, "Nudgeling: " + escapedForTerminal(shown) + "\n");
    QVERIFY2(written.contains("a\\x1b[2Jb\\nc") && !written.contains('\x1b'), written.constData());
}

// Rows around 6 March 2025, in no order of date, all with Zuduza in 0: only Dan is due on that day.
QList<OccasionRecord> missedFixture()
{
    // Since the pass of 1 November, 6 March minus 60 days is 5 January: Ida is exactly 60 days
    // back, and Hal, at 61, is left out. Gus's 31 April never falls.
    return {
        occasion("Ann", "Birthday", "Mar", "5", "1970", "0"),
        occasion("Ben", "Birthday", "Feb", "25", "2000", "0"),
        occasion("Cleo", "Wedding", "Feb", "24", "2001", "0"),
        occasion("Dan", "Birthday", "Mar", "6", "1990", "0"),
        occasion("Eve", "Birthday", "Feb", "29", "1980", "0"),
        occasion("Fay", "Birthday", "Mar", "1", "2012", "0"),
        occasion("Gus", "Birthday", "Apr", "31", "1970", "0"),
        occasion("Hal", "Birthday", "Jan", "4", "1924", "0"),
        occasion("Ida", "Birthday", "Jan", "5", "2003", "0"),
        occasion("Jo", "Birthday", "Mar", "2", "", "0"),
    };
}

void TestNudgeling::missedOccasions_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QDate>("lastPass"); // invalid: none
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("mar1");
    QTest::addColumn<QStringList>("messages");

    const QDate mar6(2025, 3, 6);
    const QString dan = "Dan's Birthday is Today!";
    // Days strictly between 24 February and 6 March: Ben on 25 February; Eve's 29 February on 28
    // February, 6 days back; Fay, Jo and Ann. Cleo's 24 February is the last pass's own day and is
    // left out.
    QTest::newRow("ten days: the days in between, oldest first")
        << true << QDate(2025, 2, 24) << mar6 << false
        << QStringList { dan,
               "Ben's 25th Birthday was 9 Days ago\nEve's 45th Birthday was 6 Days ago\n"
               "Fay's 13th Birthday was 5 Days ago\nJo's Birthday was 4 Days ago\nAnn's 55th Birthday was 1 Days ago" };
    // With 1 March chosen, Eve moves to 5 days back, the same day as Fay, and stays before her as
    // in the table.
    QTest::newRow("29 February on 1 March") << true << QDate(2025, 2, 24) << mar6 << true
                                            << QStringList { dan,
                                                   "Ben's 25th Birthday was 9 Days ago\n"
                                                   "Eve's 45th Birthday was 5 Days ago\n"
                                                   "Fay's 13th Birthday was 5 Days ago\nJo's Birthday was 4 Days ago\n"
                                                   "Ann's 55th Birthday was 1 Days ago" };
    // Only 5 March lies between 4 March and 6 March.
    QTest::newRow("two days: the day between")
        << true << QDate(2025, 3, 4) << mar6 << false << QStringList { dan, "Ann's 55th Birthday was 1 Days ago" };
    // From 1 November the lookback stops at 60 days, so Ida and now Cleo appear, while Hal does
    // not.
    QTest::newRow("60 days back at the most")
        << true << QDate(2024, 11, 1) << mar6 << false
        << QStringList { dan,
               "Ida's 22nd Birthday was 60 Days ago\nCleo's 24th Wedding was 10 Days ago\n"
               "Ben's 25th Birthday was 9 Days ago\nEve's 45th Birthday was 6 Days ago\n"
               "Fay's 13th Birthday was 5 Days ago\nJo's Birthday was 4 Days ago\nAnn's 55th Birthday was 1 Days ago" };
    // No reminder came first, so the sentences come from the walk's own reading of the rows.
    QTest::newRow("nothing due today") << true << QDate(2025, 3, 4) << QDate(2025, 3, 7) << false
                                       << QStringList { "Ann's 55th Birthday was 2 Days ago\n"
                                                        "Dan's 35th Birthday was 1 Days ago" };
    // 11 to 19 January holds none of the rows.
    QTest::newRow("days skipped, none fell on them")
        << true << QDate(2025, 1, 10) << QDate(2025, 1, 20) << false << QStringList();
    // With no recorded pass, nothing counts as missed.
    QTest::newRow("first pass") << true << QDate() << mar6 << false << QStringList { dan };
    QTest::newRow("the day after") << true << QDate(2025, 3, 5) << mar6 << false << QStringList { dan };
    // A last pass after today also finds nothing missed.
    QTest::newRow("clock set back") << true << QDate(2025, 3, 20) << mar6 << false << QStringList { dan };
    QTest::newRow("turned off") << false << QDate(2025, 2, 24) << mar6 << false << QStringList { dan };
}

void TestNudgeling::missedOccasions()
{
    QFETCH(bool, on);
    QFETCH(QDate, lastPass);
    QFETCH(QDate, today);
    QFETCH(bool, mar1);
    QFETCH(QStringList, messages);
    writeOccasionList(listPath(), missedFixture());
    if (on)
        QVERIFY(ReminderSettings::setMissedOccasions(true));
    if (mar1)
        QVERIFY(OccasionSettings::setFeb29Rule(Feb29Rule::ObservedOnMar1));
    if (lastPass.isValid())
        QVERIFY(PassRecord::setLastPass(listPath(), lastPass));
    const QByteArray listBefore = fileBytes(listPath());
    const QByteArray recordBefore = fileBytes(PassRecord::filePath());
    m_clock.setToday(today);
    // One answer per expected message.
    for (qsizetype i = 0; i < messages.size(); ++i)
        m_dialogs->answerMessage(MessageAnswer::Ok);

    QCOMPARE(runPass(), Nudgeling::Result::Finished);

    QStringList shown;
    for (const MessageRequest& message : std::as_const(m_dialogs->messages)) {
        shown << message.text;
        QCOMPARE(message.title, "I remembered");
        QCOMPARE(message.buttons, MessageButtons::Ok);
        QCOMPARE(message.icon, MessageIcon::None);
    }
    QCOMPARE(shown, messages);
    QCOMPARE(fileBytes(listPath()), listBefore);
    // A pass that looks for missed occasions records its day for the list, keyed so that another
    // spelling of the same path finds it.
    if (on) {
        // Another name for the same file finds the same record.
        QCOMPARE(PassRecord::lastPass(m_dir->path() + "/./" + OccasionPaths::kFileName), std::optional<QDate>(today));
    } else {
        // Turned off, the pass leaves the record file's bytes as they were.
        QCOMPARE(fileBytes(PassRecord::filePath()), recordBefore);
    }
}

// The rows found missed are read again for the message, with no read of the list under way while the
// reminders before it wait: what Brightdate saves meanwhile is what the message says.
void TestNudgeling::missedRowsAreReadAgain()
{
    // Since 27 February, the missed days run from 28 February to 5 March: Eve, Fay, Jo and Ann.
    writeOccasionList(listPath(), missedFixture());
    QVERIFY(ReminderSettings::setMissedOccasions(true));
    QVERIFY(PassRecord::setLastPass(listPath(), QDate(2025, 2, 27)));
    QString saveFailure = "not saved";
    m_dialogs->whileMessageShown = [&](const MessageRequest& request) {
        // The save happens while Dan's message waits, before the missed message is built.
        if (request.text.startsWith("Dan"))
            saveFailure = saveAtOnce({ { "UPDATE Calender SET Name = ? WHERE Name = ?", { "Anne", "Ann" } },
                { "UPDATE Calender SET Day = ? WHERE Name = ?", { "20", "Fay" } } });
    };
    m_dialogs->answerMessage(MessageAnswer::Ok);
    m_dialogs->answerMessage(MessageAnswer::Ok);
    QCOMPARE(runPass(), Nudgeling::Result::Finished);
    QVERIFY2(saveFailure.isEmpty(), qPrintable(saveFailure));
    QCOMPARE(m_dialogs->messages.size(), 2);
    // Ann now reads as Anne, and Fay, moved to 20 March, no longer counts, so each missed row is
    // read and checked again.
    QCOMPARE(m_dialogs->messages[1].text,
        "Eve's 45th Birthday was 6 Days ago\nJo's Birthday was 4 Days ago\nAnne's 55th Birthday was 1 Days ago");
}

// The room made for missed rows is reckoned from the greatest key, which another program may have set
// as high as the engine allows.
void TestNudgeling::missedRowsWithTheGreatestKeys()
{
    writeOccasionList(listPath(), missedFixture());
    // Jo's key is set to the largest 64-bit value and Ben's to the smallest.
    const QString saveFailure
        = saveAtOnce({ { "UPDATE Calender SET rowid = ? WHERE Name = ?", { std::numeric_limits<qint64>::max(), "Jo" } },
            { "UPDATE Calender SET rowid = ? WHERE Name = ?", { std::numeric_limits<qint64>::min(), "Ben" } } });
    QVERIFY2(saveFailure.isEmpty(), qPrintable(saveFailure));
    QVERIFY(ReminderSettings::setMissedOccasions(true));
    QVERIFY(PassRecord::setLastPass(listPath(), QDate(2025, 2, 24)));
    // Since 24 February, with today 7 March, the missed days are 25 February to 6 March: six rows,
    // Ben's 10 days back oldest.
    m_clock.setToday(QDate(2025, 3, 7));
    m_dialogs->answerMessage(MessageAnswer::Ok);
    QCOMPARE(runPass(), Nudgeling::Result::Finished);
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages[0].text,
        "Ben's 25th Birthday was 10 Days ago\nEve's 45th Birthday was 7 Days ago\nFay's 13th Birthday was 6 Days ago\n"
        "Jo's Birthday was 5 Days ago\nAnn's 55th Birthday was 2 Days ago\nDan's 35th Birthday was 1 Days ago");
}

// A pass that could not read the list to its end leaves the last completed pass in place.
void TestNudgeling::failedPassIsNotRecorded()
{
    // This list reads as damaged, so the pass ends in Failed.
    makeHostileList(listPath(), HostileList::OutOfOrderRowid);
    QVERIFY(ReminderSettings::setMissedOccasions(true));
    QVERIFY(PassRecord::setLastPass(listPath(), QDate(2025, 2, 24)));
    m_dialogs->whileMessageShown = [&](const MessageRequest&) { m_dialogs->answerMessage(MessageAnswer::Ok); };
    QCOMPARE(runPass(), Nudgeling::Result::Failed);
    // The earlier day stays recorded, so the next pass still finds those days missed.
    QCOMPARE(PassRecord::lastPass(listPath()), std::optional<QDate>(QDate(2025, 2, 24)));
}

// A record Nudgeling cannot have written is said to be damaged once, on stderr, and replaced: the pass
// counts as a first one, records its day, and leaves no lock file behind. The next pass says nothing.
void TestNudgeling::damagedPassRecord_data()
{
    QTest::addColumn<QByteArray>("record");

    QByteArray large;
    // Well-formed sections, each with a LastPass, repeated past 64 KiB, so only its size makes the
    // record damaged.
    while (large.size() <= qsizetype(64) * 1024)
        large += '[' + QByteArray::number(large.size()).rightJustified(64, '0') + "]\nLastPass=2025-02-24\n";
    QByteArray garbage;
    // A fixed formula gives the same bytes on every run.
    for (int i = 0; i < 3000; ++i)
        garbage += char((i * 7919 + 13) % 256);
    QTest::newRow("over 64 KiB") << large;
    QTest::newRow("random bytes") << garbage;
    QTest::newRow("not a settings file") << QByteArray("[unclosed\nLastPass=2025-02-24\n");
    QTest::newRow("keys of another kind") << QByteArray("[General]\nwindow=maximized\n");
    QTest::newRow("empty") << QByteArray();
}

void TestNudgeling::damagedPassRecord()
{
    QFETCH(QByteArray, record);
    writeOccasionList(listPath(), missedFixture());
    QVERIFY(ReminderSettings::setMissedOccasions(true));
    const QString path = PassRecord::filePath();
    // The state folder starts empty, so the record's folder has to be made first.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(record), record.size());
    file.close();
    m_dialogs->answerMessage(MessageAnswer::Ok);

    // A failing QCOMPARE inside the lambda returns only from the lambda, but QTest still records
    // it.
    const QByteArray written = stderrOf([&] { QCOMPARE(runPass(), Nudgeling::Result::Finished); });

    // The damage is reported once, as a single stderr line naming the record's path.
    QCOMPARE(written, "Nudgeling: " + QFile::encodeName(path) + " was damaged and is replaced by a new one.\n");
    QCOMPARE(m_dialogs->messages.size(), 1); // today's reminder; nothing counts as missed
    QCOMPARE(PassRecord::lastPass(listPath()), std::optional<QDate>(m_clock.today()));
    // Only the new record remains; no lock or temporary file is left beside it.
    QCOMPARE(QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden), QStringList { "Nudgeling.conf" });

    m_dialogs->answerMessage(MessageAnswer::Ok);
    // The replaced record reads cleanly, so the next pass writes nothing to stderr.
    QCOMPARE(stderrOf([&] { QCOMPARE(runPass(), Nudgeling::Result::Finished); }), QByteArray());
}

// Records what a pass hands over, in order, as a channel other than the windows would get it.
class RecordingChannel final : public IReminderChannel
{
public:
    // One line per delivery, in the order the pass hands them over.
    QStringList log;

    bool remind(const Reminder& reminder) override
    {
        log << reminder.title + ": " + reminder.sentence;
        return true;
    }
    bool remindOfMissed(const MissedOccasions& missed) override
    {
        // Line breaks become " | ", so the whole missed list fits on one log line and its
        // sentences can still be told apart.
        log << missed.title + ": [" + QString(missed.text).replace('\n', " | ") + "]";
        return true;
    }
    void reportFailure(const QString& description) override { log << "failure: " + description; }
};

// Each reminder is its own delivery, and the missed occasions come last, together, a sentence a line.
void TestNudgeling::deliveriesAreValues()
{
    writeOccasionList(listPath(), missedFixture());
    QVERIFY(ReminderSettings::setMissedOccasions(true));
    // Since 1 March, the missed days are 2 to 5 March: Jo and Ann.
    QVERIFY(PassRecord::setLastPass(listPath(), QDate(2025, 3, 1)));
    RecordingChannel channel;
    Nudgeling window(m_clock, channel);

    QCOMPARE(window.load(), Nudgeling::Result::Finished);

    QCOMPARE(channel.log,
        QStringList({ "I remembered: Dan's Birthday is Today!",
            "I remembered: [Jo's Birthday was 4 Days ago | Ann's 55th Birthday was 1 Days ago]" }));
}

// Runs the slots under a QCoreApplication; the moc file is included because the Q_OBJECT class is
// declared in this file.
QTEST_GUILESS_MAIN(TestNudgeling)
#include "tst_nudgeling.moc"

void TestNudgeling::secondPassOfTheDay_data()
{
    QTest::addColumn<QString>("dailyAt");
    QTest::addColumn<QStringList>("second"); //!< shown by the second pass of the day
    // A row added, and a row changed, since the first pass have something new to say.
    QTest::newRow("daily pass chosen") << "12:00"
                                       << QStringList { "Ben's Name day in 2 Days", "Dan's Birthday is Today!" };
    QTest::newRow("no daily pass: every run shows all")
        << ""
        << QStringList { "Ann's Birthday is Today!", "Ben's Name day in 2 Days", "Cleo's Birthday in 3 Days",
               "Dan's Birthday is Today!" };
}

void TestNudgeling::secondPassOfTheDay()
{
    QFETCH(QString, dailyAt);
    QFETCH(QStringList, second);
    // An empty time means no daily pass.
    QVERIFY(ReminderSettings::setDailyAt(dailyAt));
    writeOccasionList(listPath(),
        { occasion("Ann", "Birthday", "Mar", "6", "", "0"), occasion("Ben", "Birthday", "Mar", "8", "", "5"),
            occasion("Cleo", "Birthday", "Mar", "9", "", "5") });
    for (int i = 0; i < 3; ++i)
        m_dialogs->answerMessage(MessageAnswer::Ok);
    QCOMPARE(runPass(), Nudgeling::Result::Finished);
    QCOMPARE(shownTexts(),
        (QStringList { "Ann's Birthday is Today!", "Ben's Birthday in 2 Days", "Cleo's Birthday in 3 Days" }));

    // The timer's pass at noon, after Brightdate changed Ben and added Dan.
    Connection(listPath()).execute("UPDATE Calender SET Occasion = ? WHERE Name = ?", { "Name day", "Ben" });
    Connection(listPath())
        .execute("INSERT INTO Calender (Name, Occasion, Month, Day, Year, [Zuduza in]) VALUES (?, ?, ?, ?, ?, ?)",
            { "Dan", "Birthday", "Mar", "6", "", "0" });
    // Noon on the same day.
    m_clock.set(QDateTime(QDate(2025, 3, 6), QTime(12, 0)));
    for (int i = 0; i < second.size(); ++i)
        m_dialogs->answerMessage(MessageAnswer::Ok);
    QCOMPARE(runPass(), Nudgeling::Result::Finished);
    QCOMPARE(shownTexts(), second);

    // The next day starts afresh.
    m_clock.set(QDateTime(QDate(2025, 3, 7), QTime(12, 0)));
    for (int i = 0; i < 2; ++i)
        m_dialogs->answerMessage(MessageAnswer::Ok);
    QCOMPARE(runPass(), Nudgeling::Result::Finished);
    QCOMPARE(shownTexts(), (QStringList { "Ben's Name day in 1 Days", "Cleo's Birthday in 2 Days" }));
}

// The timer's pass comes before the desktop has a screen to show on (a login at nine for a pass set at
// eight, or an SSH login): its reminders and missed occasions go to the journal, and the pass with a screen
// a moment later shows them all, once.
void TestNudgeling::passWithoutAScreenLeavesItAll()
{
    writeOccasionList(listPath(), missedFixture());
    QVERIFY(ReminderSettings::setDailyAt("08:00"));
    QVERIFY(ReminderSettings::setMissedOccasions(true));
    QVERIFY(PassRecord::setLastPass(listPath(), QDate(2025, 3, 1)));
    const QStringList all { "Dan's Birthday is Today!",
        "Jo's Birthday was 4 Days ago\nAnn's 55th Birthday was 1 Days ago" };

    for (int i = 0; i < all.size(); ++i)
        m_dialogs->answerMessage(MessageAnswer::Ok);
    // The fake dialogs still record both texts, but the pass record stays at 1 March, so this pass
    // does not count as the day's.
    QCOMPARE(runPass(false), Nudgeling::Result::Finished);
    QCOMPARE(shownTexts(), all);
    QCOMPARE(PassRecord::lastPass(listPath()), std::optional<QDate>(QDate(2025, 3, 1)));

    // 9:00, after the daily time of 08:00; this pass with a screen shows both again and records
    // today.
    m_clock.set(QDateTime(QDate(2025, 3, 6), QTime(9, 0)));
    for (int i = 0; i < all.size(); ++i)
        m_dialogs->answerMessage(MessageAnswer::Ok);
    QCOMPARE(runPass(), Nudgeling::Result::Finished);
    QCOMPARE(shownTexts(), all);
    QCOMPARE(PassRecord::lastPass(listPath()), std::optional<QDate>(m_clock.today()));

    // No answers are queued: the third pass has nothing left to show.
    QCOMPARE(runPass(), Nudgeling::Result::Finished);
    QCOMPARE(shownTexts(), QStringList());
}

// Two passes started together: while one holds the record to claim a reminder, the other waits for it and
// then finds the reminder taken, so only one shows it. A claim given back may be taken again.
void TestNudgeling::claimWaitsForAnotherPass()
{
    writeOccasionList(listPath(), {});
    const QDate day = m_clock.today();
    // The reminder's key, built from 1 and the reminder's sentence.
    const QString key = ShownRecord::reminderKey(1, "Ann's Birthday is Today!");
    QVERIFY(QDir().mkpath(QFileInfo(ShownRecord::lockPath()).path()));
    // The test holds the shown record's lock, as another pass would.
    QLockFile otherPass(ShownRecord::lockPath());
    QVERIFY(otherPass.tryLock());

    auto claimed = std::async(std::launch::async, [&] { return ShownRecord::claim(listPath(), day, key); });
    // Still waiting after 300 ms shows that claim blocks on the lock rather than failing.
    QCOMPARE(claimed.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    otherPass.unlock();
    // Once the lock is free, the claim goes through.
    QVERIFY(claimed.get());

    QString error;
    // A second claim of the same key on the same day is refused.
    QVERIFY(!ShownRecord::claim(listPath(), day, key, &error));
    // Releasing the claim lets it be taken again.
    QVERIFY(ShownRecord::release(listPath(), day, key, &error));
    QVERIFY(ShownRecord::claim(listPath(), day, key, &error));
    QCOMPARE(error, QString());
    // No lock file is left behind after the claims.
    QVERIFY(!QFileInfo::exists(ShownRecord::lockPath()));
}
