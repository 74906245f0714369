#include "fakeclock.h"
#include "fakenotifications.h"
#include "fakeservices.h"
#include "notificationchannel.h"
#include "notifications.h"
#include "nudgeling.h"
#include "occasionfixture.h"
#include "occasionpaths.h"
#include "passrecord.h"
#include "reminderchannel.h"
#include "remindersettings.h"
#include "strictwarnings.h"
#include "workfolder.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

// The message windows as the channel falls back on them.
class LoggingChannel final : public IReminderChannel
{
public:
    explicit LoggingChannel(QStringList* log)
        : m_log(log)
    {
    }
    bool remind(const Reminder& reminder) override
    {
        *m_log << QStringLiteral("window: ") + reminder.sentence;
        return true;
    }
    bool remindOfMissed(const MissedOccasions& missed) override
    {
        *m_log << QStringLiteral("window: ") + missed.text;
        return true;
    }
    void reportFailure(const QString& description) override
    {
        *m_log << QStringLiteral("failure window: ") + description;
    }

private:
    QStringList* m_log;
};

const NotificationChannel::Brightdate kBrightdate { QStringLiteral("/suite/bin/Brightdate"),
    QStringLiteral("/lists/family") };

} // namespace

class TestNotificationChannel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_dir.reset(); }

    void remindersBecomeNotifications();
    void openBrightdateStartsItOnTheList();
    void oneBrightdateForEachNotification();
    void windowsWithoutAServerThatShowsActions_data();
    void windowsWithoutAServerThatShowsActions();
    void windowsOnceTheServerStopsTakingThem();
    void failureIsAnUrgentNotification();

private:
    // A pass over Ann (today), Ben (in 3 days) and, since the pass of 1 March, Jo's missed birthday.
    Nudgeling::Result runPass(NotificationChannel& channel);

    std::unique_ptr<WorkFolder> m_dir;
    FakeClock m_clock;
    QStringList m_log;
    std::unique_ptr<FakeNotifications> m_notifications;
    std::unique_ptr<LoggingChannel> m_windows;
    std::unique_ptr<FakeShell> m_shell;
};

void TestNotificationChannel::init()
{
    failOnUnexpectedWarnings();
    m_dir = std::make_unique<WorkFolder>();
    QVERIFY(m_dir->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("config"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("state"))));
    m_clock.set(QDateTime(QDate(2025, 3, 6), QTime(8, 30)));
    m_log.clear();
    m_notifications = std::make_unique<FakeNotifications>(&m_log);
    m_windows = std::make_unique<LoggingChannel>(&m_log);
    m_shell = std::make_unique<FakeShell>(&m_log);
}

Nudgeling::Result TestNotificationChannel::runPass(NotificationChannel& channel)
{
    const QString list = m_dir->filePath(OccasionPaths::kFileName);
    writeOccasionList(list,
        { occasion("Ann", "Birthday", "Mar", "6", "1970", "0"),
            occasion("Ben & Bea", "Wedding", "Mar", "9", "2000", "5"),
            occasion("Jo", "Birthday", "Mar", "2", "", "0") });
    if (!ReminderSettings::setMissedOccasions(true) || !PassRecord::setLastPass(list, QDate(2025, 3, 1)))
        qFatal("the missed occasions could not be chosen");
    Nudgeling window(m_clock, channel);
    return window.load();
}

// Each reminder is one notification, sent without waiting for the person; the missed occasions are one
// more. Each names Brightdate's desktop entry and icon, and offers to open it. Nothing waits on a window.
void TestNotificationChannel::remindersBecomeNotifications()
{
    NotificationChannel channel(*m_notifications, *m_windows, *m_shell, kBrightdate);

    QCOMPARE(runPass(channel), Nudgeling::Result::Finished);

    QCOMPARE(m_log,
        QStringList({ "notified: Ann's Birthday is Today!", "notified: Ben & Bea's 25 Wedding in 3 Days",
            "notified: Jo's Birthday was 4 Days ago" }));
    for (const NotificationRequest& request : std::as_const(m_notifications->requests)) {
        QCOMPARE(request.summary, QStringLiteral("I remembered"));
        QCOMPARE(request.application, QStringLiteral("Nudgeling"));
        QCOMPARE(request.desktopEntry, QStringLiteral("io.github.zuduza.Brightdate"));
        QCOMPARE(request.icon, QStringLiteral("io.github.zuduza.Brightdate"));
        QCOMPARE(request.actions, (QList<std::pair<QString, QString>> { { "open-brightdate", "Open Brightdate" } }));
        QVERIFY(!request.critical);
    }
}

// After the pass the channel waits for the answers to its own notifications, for a bounded time, and
// starts Brightdate in the list's folder for each "Open Brightdate"; other answers start nothing.
void TestNotificationChannel::openBrightdateStartsItOnTheList()
{
    NotificationChannel channel(*m_notifications, *m_windows, *m_shell, kBrightdate);
    QCOMPARE(runPass(channel), Nudgeling::Result::Finished);
    m_notifications->answers = { { 101, "default" }, { 102, "open-brightdate" } };
    QVERIFY(m_shell->opened.isEmpty());

    channel.awaitAnswers();

    QCOMPARE(m_notifications->awaited, (QList<QList<quint32>> { { 101, 102, 103 } }));
    QCOMPARE(m_notifications->awaitedFor, std::chrono::milliseconds(15min));
    QCOMPARE(m_shell->opened, (QList<QPair<QString, QString>> { { kBrightdate.program, kBrightdate.folder } }));
}

// A server that repeats the answer (30 times here for one notification) starts Brightdate once for each
// notification whose "Open Brightdate" was chosen.
void TestNotificationChannel::oneBrightdateForEachNotification()
{
    NotificationChannel channel(*m_notifications, *m_windows, *m_shell, kBrightdate);
    QCOMPARE(runPass(channel), Nudgeling::Result::Finished);
    for (int i = 0; i < 30; ++i)
        m_notifications->answers.append({ 101, "open-brightdate" });
    m_notifications->answers.append({ 103, "open-brightdate" });
    m_notifications->answers.append({ 101, "open-brightdate" });

    channel.awaitAnswers();

    QCOMPARE(m_shell->opened.size(), 2);
}

// No server, or one that cannot show the action: the windows, as without the choice, and whatever the
// notifications held is let go before the first window needs the GUI. Nothing is waited for afterwards.
void TestNotificationChannel::windowsWithoutAServerThatShowsActions_data()
{
    QTest::addColumn<QStringList>("capabilities");
    QTest::newRow("no server") << QStringList();
    QTest::newRow("no actions") << QStringList { "body", "body-markup", "persistence" };
}

void TestNotificationChannel::windowsWithoutAServerThatShowsActions()
{
    QFETCH(QStringList, capabilities);
    m_notifications->serverCapabilities = capabilities;
    NotificationChannel channel(*m_notifications, *m_windows, *m_shell, kBrightdate);

    QCOMPARE(runPass(channel), Nudgeling::Result::Finished);
    channel.awaitAnswers();

    QCOMPARE(m_log,
        QStringList({ "released", "window: Ann's Birthday is Today!", "window: Ben & Bea's 25 Wedding in 3 Days",
            "window: Jo's Birthday was 4 Days ago" }));
    QVERIFY(m_notifications->awaited.isEmpty());
}

// A server that stops answering midway: that reminder and the rest go to the windows, and the ones sent
// before are not waited for, since the windows' GUI replaces what their answers would come through.
void TestNotificationChannel::windowsOnceTheServerStopsTakingThem()
{
    m_notifications->takes = 1;
    NotificationChannel channel(*m_notifications, *m_windows, *m_shell, kBrightdate);

    QCOMPARE(runPass(channel), Nudgeling::Result::Finished);
    channel.awaitAnswers();

    QCOMPARE(m_log,
        QStringList({ "notified: Ann's Birthday is Today!", "refused: Ben & Bea's 25 Wedding in 3 Days", "released",
            "window: Ben & Bea's 25 Wedding in 3 Days", "window: Jo's Birthday was 4 Days ago" }));
    QVERIFY(m_notifications->awaited.isEmpty());
}

// A list that cannot be read: an urgent notification under the program's name, as its window is modal.
void TestNotificationChannel::failureIsAnUrgentNotification()
{
    NotificationChannel channel(*m_notifications, *m_windows, *m_shell, kBrightdate);
    Nudgeling window(m_clock, channel);

    QCOMPARE(window.load(), Nudgeling::Result::Failed);

    QCOMPARE(m_notifications->requests.size(), 1);
    const NotificationRequest& request = m_notifications->requests.constFirst();
    QCOMPARE(request.summary, QStringLiteral("Brightdate"));
    QVERIFY2(request.body.endsWith(QStringLiteral("Zuduza.mdb does not exist.")), qPrintable(request.body));
    QVERIFY(request.critical);
    QCOMPARE(request.actions.size(), 1);
}

QTEST_GUILESS_MAIN(TestNotificationChannel)
#include "tst_notificationchannel.moc"
