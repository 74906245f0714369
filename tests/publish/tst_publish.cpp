#include "fakecalendarserver.h"
#include "fakesecretstore.h"
#include "occasionfixture.h"
#include "publisher.h"
#include "publishrun.h"
#include "publishsettings.h"
#include "storeerror.h"
#include "strictwarnings.h"
#include "xdgbase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

const QString kUrl = QStringLiteral("http://127.0.0.1:5232/alice/zuduza/");
const QDateTime kNow(QDate(2025, 3, 6), QTime(9, 0), Qt::UTC);

QList<OccasionRecord> people(const QStringList& names)
{
    QList<OccasionRecord> rows;
    for (const QString& name : names)
        rows << occasion(name);
    return rows;
}

QList<CalendarEvent> events(const QStringList& names)
{
    return calendarEvents(people(names), Feb29Rule::ObservedOnFeb28, kNow).events;
}

// The item a person's birthday is kept in on the server.
QString item(const QString& name)
{
    return QString::fromLatin1(events({ name }).constFirst().name) + QStringLiteral(".ics");
}

// The items of these people, in the order the server's map keeps them.
QStringList items(const QStringList& names)
{
    QStringList made;
    for (const QString& name : names)
        made << item(name);
    made.sort();
    return made;
}

QString statePath()
{
    return XdgBase::suiteStateFile(QStringLiteral("publish.json"));
}

// What the publish's record says the server holds.
QMap<QString, QByteArray> recorded()
{
    const Publisher::State state = Publisher::readState(statePath(), kUrl);
    QMap<QString, QByteArray> items;
    for (auto it = state.items.cbegin(); it != state.items.cend(); ++it)
        items.insert(it.key(), it.value());
    return items;
}

void writeSettings(const QByteArray& text)
{
    QFile settings(PublishSettings::filePath());
    if (!QDir().mkpath(QFileInfo(settings).absolutePath()) || !settings.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(settings.fileName()));
    settings.write(text);
}

} // namespace

// The publish's rules over a collection in memory: what it lists, writes and records, when the
// collection changes under it and when a request fails; and the one recipe the Publish window and
// Nudgeling --publish both run.
class TestPublish : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeCalendarServer> m_server;

    Publisher::Result publish(const QStringList& names)
    {
        return Publisher::publish(*m_server, events(names), statePath(), kUrl);
    }
    QStringList listings() const { return m_server->sent.filter(QRegularExpression(QStringLiteral("^list"))); }

private slots:
    void init()
    {
        failOnUnexpectedWarnings();
        m_server = std::make_unique<FakeCalendarServer>();
        m_server->account.collection = QUrl(kUrl);
        QFile::remove(statePath());
        QFile::remove(PublishSettings::filePath());
    }

    // Someone changed the collection while the publish wrote to it (a 412): the whole collection is
    // listed once more and the publish goes on from what it says; a second 412 is reported, never
    // retried in a loop.
    void conflictListsOnceMore_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("said");
        QTest::newRow("an item put where one is created") << "create"
                                                          << "0 added, 1 removed, 2 in the collection";
        QTest::newRow("an item changed where one is deleted") << "remove"
                                                              << "1 added, 1 removed, 2 in the collection";
        QTest::newRow("a change before every write") << "every write"
                                                     << "the collection changed on the server while publishing ("
                + item("Ann") + " was changed on the server): publish again later";
    }
    void conflictListsOnceMore()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QString, said);
        QVERIFY(publish({ "Ann", "Ben" }).ok);
        m_server->sent.clear();
        // Ann's item is deleted first (write 1), then Cy's made (write 2).
        m_server->beforeWrite = [&](int write) {
            if (meanwhile == QLatin1String("create") && write == 2)
                m_server->put(item("Cy"));
            else if ((meanwhile == QLatin1String("remove") && write == 1) || meanwhile == QLatin1String("every write"))
                m_server->put(item("Ann"));
        };
        const Publisher::Result result = publish({ "Ben", "Cy" });
        QCOMPARE(result.message, said);
        QCOMPARE(result.ok, meanwhile != QLatin1String("every write"));
        QCOMPARE(listings(), (QStringList { "list sync-0", "list" }));
        // The record names what the server holds; its ETags are the ones the publish was told.
        QCOMPARE(recorded().keys(), m_server->ownItems().keys());
        if (result.ok)
            QCOMPARE(recorded(), m_server->ownItems());
    }

    // The publish lists only the changes since its sync token; a token the server no longer knows is
    // dropped and the whole collection listed. Either way an item deleted meanwhile is made again.
    void tokenListsTheChanges_data()
    {
        QTest::addColumn<bool>("forgotten");
        QTest::addColumn<QStringList>("lists");
        QTest::newRow("token known") << false << QStringList { "list sync-0" };
        QTest::newRow("token stale") << true << QStringList { "list sync-0", "list" };
    }
    void tokenListsTheChanges()
    {
        QFETCH(bool, forgotten);
        QFETCH(QStringList, lists);
        QVERIFY(publish({ "Ann", "Ben" }).ok);
        QCOMPARE(Publisher::readState(statePath(), kUrl).token, QByteArray("sync-0"));
        m_server->drop(item("Ann"));
        if (forgotten)
            m_server->forgetTokens();
        const QByteArray listed = m_server->currentToken();
        m_server->sent.clear();

        const Publisher::Result result = publish({ "Ann", "Ben" });
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(result.message, QStringLiteral("1 added, 0 removed, 2 in the collection"));
        QCOMPARE(listings(), lists);
        QCOMPARE(m_server->sent.filter(QStringLiteral("create")), QStringList { "create " + item("Ann") });
        QCOMPARE(Publisher::readState(statePath(), kUrl).token, listed);
        QCOMPARE(recorded(), m_server->ownItems());
    }

    // A request that fails at any step leaves the record saying what the server then holds, so that the
    // next publish goes on from there.
    void recordFollowsEveryStep_data()
    {
        QTest::addColumn<int>("failing");
        QTest::newRow("the first delete") << 1;
        QTest::newRow("a delete after another") << 2;
        QTest::newRow("the first create") << 3;
        QTest::newRow("a create after another") << 4;
    }
    void recordFollowsEveryStep()
    {
        QFETCH(int, failing);
        QVERIFY(publish({ "Ann", "Ben", "Cy" }).ok);
        const QString failure = QStringLiteral("the server failed (500)");
        m_server->beforeWrite = [&](int write) {
            if (write == failing)
                m_server->failure = failure;
        };
        // Two deletes (Ann's, Ben's), then two creates (Dee's, Eve's).
        const Publisher::Result result = publish({ "Cy", "Dee", "Eve" });
        QVERIFY(!result.ok);
        QCOMPARE(result.message, failure);
        QCOMPARE(result.deleted + result.created, failing - 1);
        QCOMPARE(recorded(), m_server->ownItems());

        m_server->failure.clear();
        m_server->beforeWrite = nullptr;
        QVERIFY(publish({ "Cy", "Dee", "Eve" }).ok);
        QCOMPARE(m_server->ownItems().keys(), items({ "Cy", "Dee", "Eve" }));
        QCOMPARE(recorded(), m_server->ownItems());
    }

    // The recipe stops before a server is made when the list cannot be read or there is no folder for
    // the record; else it publishes the list's rows to the target, telling the caller the server while
    // it works.
    void recipeRunsOrStops_data()
    {
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<bool>("homeless");
        QTest::addColumn<int>("stop");
        QTest::newRow("published") << false << false << int(PublishRun::Stop::None);
        QTest::newRow("list unreadable") << true << false << int(PublishRun::Stop::ListUnreadable);
        QTest::newRow("no state folder") << false << true << int(PublishRun::Stop::NoStateFolder);
    }
    void recipeRunsOrStops()
    {
        QFETCH(bool, unreadable);
        QFETCH(bool, homeless);
        QFETCH(int, stop);
        const QByteArray home = qgetenv("HOME");
        const QByteArray stateHome = qgetenv("XDG_STATE_HOME");
        if (homeless) {
            qunsetenv("HOME");
            qunsetenv("XDG_STATE_HOME");
        }
        const PublishRun::Target target
            = PublishRun::fromFields(kUrl, QStringLiteral("alice"), QStringLiteral("s3cret"));
        int rowsAsked = 0;
        const PublishRun::Rows rows = [&] {
            ++rowsAsked;
            if (unreadable)
                throw StoreError(StoreError::Kind::CannotOpen, QStringLiteral("Zuduza.mdb cannot be opened"));
            return people({ "Ann", "Ben" });
        };
        PublishRun::Hooks hooks;
        QList<PublishRun::Target> made;
        hooks.makeServer = [&](const PublishRun::Target& given) {
            made << given;
            return m_server->forwarder();
        };
        QList<bool> served;
        hooks.serving = [&](ICalendarServer* server) { served << (server != nullptr); };
        const PublishRun::Outcome outcome = PublishRun::run(target, rows, kNow, hooks);
        qputenv("HOME", home);
        qputenv("XDG_STATE_HOME", stateHome);

        QCOMPARE(int(outcome.stop), stop);
        QCOMPARE(rowsAsked, 1);
        QCOMPARE(outcome.reason, unreadable ? QStringLiteral("Zuduza.mdb cannot be opened") : QString());
        if (outcome.stop != PublishRun::Stop::None) {
            QVERIFY(made.isEmpty());
            QVERIFY(served.isEmpty());
            QVERIFY(m_server->sent.isEmpty());
            return;
        }
        QCOMPARE(made.size(), 1);
        QCOMPARE(made.constFirst().user, QStringLiteral("alice"));
        QCOMPARE(made.constFirst().password, QStringLiteral("s3cret"));
        QCOMPARE(served, (QList<bool> { true, false }));
        QVERIFY2(outcome.result.ok, qPrintable(outcome.result.message));
        QCOMPARE(outcome.requests, int(m_server->sent.size()));
        QVERIFY(outcome.accepted);
        QCOMPARE(m_server->ownItems().keys(), items({ "Ann", "Ben" }));
        QCOMPARE(Publisher::readState(statePath(), PublishRun::shown(target)).items.size(), 2);
    }

    // The window's fields and the settings make the same target: the timeout from the settings, and
    // from the settings alone a password remembered in the keyring.
    void targetFromFieldsOrSettings()
    {
        writeSettings("[Publish]\nUrl=" + kUrl.toUtf8() + "\nUser=alice\nTimeoutSeconds=2.5\n");
        FakeSecretStore secrets;
        secrets.passwords.insert(FakeSecretStore::key(kUrl, QStringLiteral("alice")), QStringLiteral("s3cret"));
        QString why;
        const std::optional<PublishRun::Target> target = PublishRun::fromSettings(secrets, &why);
        QVERIFY2(target, qPrintable(why));
        const PublishRun::Target typed
            = PublishRun::fromFields(kUrl, QStringLiteral("alice"), QStringLiteral("s3cret"));
        for (const PublishRun::Target& made : { *target, typed }) {
            QCOMPARE(made.collection, QUrl(kUrl));
            QCOMPARE(made.user, QStringLiteral("alice"));
            QCOMPARE(made.password, QStringLiteral("s3cret"));
            QCOMPARE(made.timeout, std::chrono::milliseconds(2500));
        }

        secrets.passwords.clear();
        writeSettings("[Publish]\nUrl=" + kUrl.toUtf8() + "\nUser=alice\n");
        QVERIFY(!PublishRun::fromSettings(secrets, &why));
        QCOMPARE(why,
            QStringLiteral("there is no password for alice: remember it in Brightdate's File > Publish to Calendar "
                           "Server, or set Publish/PasswordCommand in %1")
                .arg(PublishSettings::filePath()));
    }

    // Whatever is written, the timeout is a wait that ends and is not zero: 1 s to an hour, 30 s when it
    // is no number.
    void timeoutIsClamped_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<double>("seconds");
        QTest::newRow("chosen") << QByteArray("2.5") << 2.5;
        QTest::newRow("inf") << QByteArray("inf") << 3600.0;
        QTest::newRow("1e300") << QByteArray("1e300") << 3600.0;
        QTest::newRow("3000000") << QByteArray("3000000") << 3600.0;
        QTest::newRow("0.0001") << QByteArray("0.0001") << 1.0;
        QTest::newRow("nan") << QByteArray("nan") << 30.0;
        QTest::newRow("no number") << QByteArray("soon") << 30.0;
    }
    void timeoutIsClamped()
    {
        QFETCH(QByteArray, written);
        QFETCH(double, seconds);
        writeSettings("[Publish]\nTimeoutSeconds=" + written + "\n");
        QCOMPARE(PublishSettings::publishTimeout(), seconds);
        QCOMPARE(PublishRun::fromFields(kUrl, {}, {}).timeout, std::chrono::milliseconds(qint64(seconds * 1000)));
    }

    // The password is the command's whole first line, as keyring tools print it: with or without a final
    // newline, a final CR LF or LF removed and nothing else. None at all is refused before a request.
    void passwordIsTheCommandsFirstLine_data()
    {
        QTest::addColumn<QByteArray>("command"); // as written in the settings file
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("why");
        // The settings file reads "\\" as one backslash, which printf reads as an escape.
        QTest::newRow("no final newline, as secret-tool prints") << QByteArray("printf s3cret") << "s3cret"
                                                                 << "";
        QTest::newRow("CR LF") << QByteArray("printf s3cret\\\\r\\\\n") << "s3cret"
                               << "";
        QTest::newRow("two lines, spaces kept")
            << QByteArray("printf \\\\040s3\\\\040cret\\\\040\\\\nsecond\\\\n") << " s3 cret "
            << "";
        QTest::newRow("nothing printed") << QByteArray("true") << ""
                                         << "the password command printed no password";
        QTest::newRow("an empty line") << QByteArray("printf \\\\n") << ""
                                       << "the password command printed no password";
        // Read with a bound: a command that prints without end is stopped at once, not at the timeout.
        QTest::newRow("endless") << QByteArray("cat /dev/zero") << ""
                                 << "the password command printed more than 64 KiB";
    }
    void passwordIsTheCommandsFirstLine()
    {
        QFETCH(QByteArray, command);
        QFETCH(QString, password);
        QFETCH(QString, why);
        writeSettings("[Publish]\nUrl=" + kUrl.toUtf8() + "\nUser=alice\nPasswordCommand=" + command + "\n");
        FakeSecretStore secrets;
        QString said;
        const std::optional<PublishRun::Target> target = PublishRun::fromSettings(secrets, &said);
        QCOMPARE(said, why);
        QCOMPARE(bool(target), why.isEmpty());
        if (target)
            QCOMPARE(target->password, password);
    }
};

QTEST_MAIN(TestPublish)
#include "tst_publish.moc"
