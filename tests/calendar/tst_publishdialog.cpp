/*
 * Drives the Publish window against fakes: each slot types into its fields, clicks its buttons,
 * then checks the messages the fake dialogs recorded, the items the fake calendar server holds,
 * the in-memory keyring, and the settings and state files. init rebuilds every fake and deletes
 * both files, so no slot sees another's account or earlier publish. open builds the window with
 * two callbacks: one hands it a calendar server (a forwarder to the inspected fake, or a real DAV
 * client), the other supplies the occasion rows and counts its calls. cleanup destroys the window,
 * then requires every queued message answer to have been used.
 */
#include "fakecalendarserver.h"
#include "fakesecretstore.h"
#include "fakeservices.h"
#include "occasionfixture.h"
#include "publishdialog.h"
#include "publisher.h"
#include "publishsettings.h"
#include "strictwarnings.h"
#include "xdgbase.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace {

// A loopback http URL: the "plain http elsewhere" row expects http to any other host to be
// refused.
const QString kUrl = QStringLiteral("http://127.0.0.1:5232/alice/birthdays/");
// Distinctive enough that filesHolding can search every file's bytes for it without false hits.
const QString kPassword = QStringLiteral("s3cret-Pa55");

// Builds count occasions, Person 1 to Person count, on day i of Mar; rows(3) gives three records,
// which is why a first publish reports "3 added".
QList<OccasionRecord> rows(int count)
{
    QList<OccasionRecord> made;
    for (int i = 1; i <= count; ++i) {
        made << occasion(QStringLiteral("Person %1").arg(i), QStringLiteral("Birthday"), QStringLiteral("Mar"),
            QString::number(i), QStringLiteral("1990"), QStringLiteral("3"));
    }
    return made;
}

// Every file under `folder` whose bytes hold `text`.
QStringList filesHolding(const QString& folder, const QString& text)
{
    QStringList found;
    // QDir::Hidden takes in dot files too, and Subdirectories walks the whole tree.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // A file that cannot be opened is skipped, not reported; the text is matched as its UTF-8
        // bytes.
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
            found << file.fileName();
    }
    return found;
}

} // namespace

// The Publish window over fakes: a keyring and a collection in memory, scripted messages.
class TestPublishDialog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<Services> m_services;
    FakeSecretStore m_secrets;
    std::unique_ptr<FakeCalendarServer> m_server;
    QList<OccasionRecord> m_rows;
    // Incremented by the rows callback, so a test can check that one publish fetches the list
    // exactly once.
    int m_rowsAsked = 0;
    // Declared last, so on destruction it goes before the services, keyring and server that open
    // hands it.
    std::unique_ptr<PublishDialog> m_dialog;

    PublishDialog* open(bool realServer = false)
    {
        // Assigning destroys any window opened before, so a second open reads the settings and
        // keyring afresh, as a new window would.
        m_dialog = std::make_unique<PublishDialog>(
            *m_services, m_secrets,
            [this, realServer](const DavCalendarServer::Account& account) -> std::unique_ptr<ICalendarServer> {
                // With realServer the fake is bypassed: its account and items stay untouched and
                // only the network server's answers count.
                if (realServer)
                    return std::make_unique<DavCalendarServer>(account);
                // The dialog owns the server it is given: a forwarder to the one the test inspects.
                m_server->account = account;
                return m_server->forwarder();
            },
            [this] {
                // Called once per publish in the expected path; passwordOnlyInTheKeyring checks
                // the count is 1.
                ++m_rowsAsked;
                return m_rows;
            });
        m_dialog->show();
        return m_dialog.get();
    }
    template <typename T> T* control(const char* name) const
    {
        // qFatal aborts the whole run, so a renamed control stops the suite at once instead of
        // failing with a null pointer later.
        T* found = m_dialog->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QLineEdit* field(const char* name) const { return control<QLineEdit>(name); }
    void type(const char* name, const QString& text)
    {
        // Cleared first so the typed text replaces what the window loaded, and sent as key events
        // rather than setText.
        field(name)->clear();
        QTest::keyClicks(field(name), text);
    }
    // Clicks Publish Now; the messages it shows are answered, the first returned.
    MessageRequest publish(int messages = 1)
    {
        // Answers are queued before the click, because the window asks for them while the click is
        // still being handled.
        const qsizetype before = m_fakes->dialogs.messages.size();
        for (int i = 0; i < messages; ++i)
            m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        QTest::mouseClick(control<QPushButton>("cmdPublish"), Qt::LeftButton);
        // Catches both a missing and an extra message; e.g. publish(2) with 4 recorded before
        // expects 6 after and returns the fifth.
        if (m_fakes->dialogs.messages.size() != before + messages)
            qFatal("Publish Now showed %d messages", int(m_fakes->dialogs.messages.size() - before));
        return m_fakes->dialogs.messages.at(before);
    }
    QString stateFile() const { return XdgBase::suiteStateFile(QStringLiteral("publish.json")); }

private slots:
    void init()
    {
        failOnUnexpectedWarnings();
        m_fakes = std::make_unique<FakeServices>();
        m_services = std::make_unique<Services>(m_fakes->services());
        m_secrets = FakeSecretStore();
        m_server = std::make_unique<FakeCalendarServer>();
        m_rows = rows(3);
        m_rowsAsked = 0;
        // Removing the settings file leaves no saved URL, user or timeout; removing the state file
        // leaves no record of earlier items.
        QFile::remove(PublishSettings::filePath());
        QFile::remove(stateFile());
    }
    void cleanup()
    {
        // The window goes first; the answer check after it fails the slot when an expected message
        // was never shown.
        m_dialog.reset();
        QCOMPARE(m_fakes->dialogs.unusedAnswers(), 0);
    }

    // The URL and user name go to the settings, the password to the keyring only while "Remember
    // password" is checked: never to a file of the suite's.
    void passwordOnlyInTheKeyring_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("remembered") << true;
        QTest::newRow("asked each time") << false;
    }
    void passwordOnlyInTheKeyring()
    {
        QFETCH(bool, remember);
        open();
        type("txtUrl", kUrl);
        type("txtUser", QStringLiteral("alice"));
        type("txtPassword", kPassword);
        control<QCheckBox>("chkRemember")->setChecked(remember);
        const MessageRequest told = publish();
        QCOMPARE(told.icon, MessageIcon::Information);
        QCOMPARE(told.text,
            QStringLiteral("The list was published to %1: 3 added, 0 removed, 3 in the collection.").arg(kUrl));
        // The rows are fetched once for this single publish, and all three reach the fake server.
        QCOMPARE(m_rowsAsked, 1);
        QCOMPARE(m_server->items.size(), 3);
        QCOMPARE(m_server->account.user, QStringLiteral("alice"));
        QCOMPARE(m_server->account.password, kPassword);

        QCOMPARE(PublishSettings::publishUrl(), kUrl);
        QCOMPARE(PublishSettings::publishUser(), QStringLiteral("alice"));
        // Walks everything under the home folder's parent; an empty list means no file there holds
        // the password's bytes.
        QCOMPARE(filesHolding(QDir::homePath() + QStringLiteral("/.."), kPassword), QStringList());
        // value() gives an empty string for a missing key, so the "asked each time" row passes
        // only when nothing is stored for the account.
        QCOMPARE(m_secrets.passwords.value(FakeSecretStore::key(kUrl, QStringLiteral("alice"))),
            remember ? kPassword : QString());

        // Opened again, the window holds what was kept, and the password only when remembered.
        open();
        QCOMPARE(field("txtUrl")->text(), kUrl);
        QCOMPARE(field("txtUser")->text(), QStringLiteral("alice"));
        QCOMPARE(field("txtPassword")->text(), remember ? kPassword : QString());
        QCOMPARE(control<QCheckBox>("chkRemember")->isChecked(), remember);
    }

    // Unchecking "Remember password" forgets the password of the account in the fields, and of the one
    // saved before, when the fields name another: nothing remembered is left behind.
    void uncheckingForgets_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("user");
        QTest::newRow("same account") << kUrl << "alice";
        QTest::newRow("another URL") << "http://127.0.0.1:5232/alice/other/"
                                     << "alice";
        QTest::newRow("another user") << kUrl << "bob";
    }
    void uncheckingForgets()
    {
        QFETCH(QString, url);
        QFETCH(QString, user);
        // The saved account is always kUrl and alice; the fields' account differs only in the
        // other rows.
        QVERIFY(PublishSettings::setPublishAccount(kUrl, QStringLiteral("alice")));
        m_secrets.passwords.insert(FakeSecretStore::key(kUrl, QStringLiteral("alice")), kPassword);
        // In the "same account" row this writes the same key again, so the keyring holds one
        // entry; in the others it holds two.
        m_secrets.passwords.insert(FakeSecretStore::key(url, user), kPassword);
        open();
        QCOMPARE(field("txtPassword")->text(), kPassword);
        type("txtUrl", url);
        type("txtUser", user);
        control<QCheckBox>("chkRemember")->setChecked(false);
        QCOMPARE(publish().icon, MessageIcon::Information);
        // Both entries must be gone: the fields' account and the one saved before.
        QCOMPARE(m_secrets.passwords, (QHash<QString, QString>()));
    }

    // A password is remembered once the server has taken it: one it refuses (mistyped) never is, and the
    // one remembered before stays.
    void rememberedOnceTaken_data()
    {
        QTest::addColumn<QString>("serverFailure");
        QTest::addColumn<bool>("realServer");
        QTest::addColumn<QString>("remembered");
        // An empty failure lets the fake accept, so the new password replaces "0ld-pa55"; both
        // refused rows expect the old one kept.
        QTest::newRow("taken") << "" << false << kPassword;
        QTest::newRow("refused") << "the server refused the user name or password (401)" << false << "0ld-pa55";
        QTest::newRow("refused over http") << "" << true << "0ld-pa55";
    }
    void rememberedOnceTaken()
    {
        QFETCH(QString, serverFailure);
        QFETCH(bool, realServer);
        QFETCH(QString, remembered);
        // Used only by the "refused over http" row, whose URL carries this server's port.
        QTcpServer refusing; // answers every request with 401
        QVERIFY(refusing.listen(QHostAddress::LocalHost));
        // Each pending connection gets a handler that reads the request, answers 401 with an empty
        // body and closes.
        connect(&refusing, &QTcpServer::newConnection, &refusing, [&refusing] {
            while (QTcpSocket* client = refusing.nextPendingConnection()) {
                connect(client, &QTcpSocket::readyRead, client, [client] {
                    client->readAll();
                    client->write("HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    client->disconnectFromHost();
                });
            }
        });
        const QString url
            = realServer ? QStringLiteral("http://127.0.0.1:%1/alice/birthdays/").arg(refusing.serverPort()) : kUrl;
        const QString key = FakeSecretStore::key(url, QStringLiteral("alice"));
        QVERIFY(PublishSettings::setPublishAccount(url, QStringLiteral("alice")));
        m_secrets.passwords.insert(key, QStringLiteral("0ld-pa55"));
        m_server->failure = serverFailure;
        open(realServer);
        // The saved password for the saved account makes the window open with Remember checked.
        QVERIFY(control<QCheckBox>("chkRemember")->isChecked());
        type("txtPassword", kPassword);
        publish();
        QCOMPARE(m_secrets.passwords.value(key), remembered);
    }

    // Cancel, or Escape, while a request waits: the publish stops there, the window stays open, and
    // the state file says what the server holds, so that the next publish finishes the work.
    void cancelStopsConsistently_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }
    void cancelStopsConsistently()
    {
        QFETCH(bool, escape);
        // Five rows, so cancelling after two leaves three for the next publish.
        m_rows = rows(5);
        open();
        type("txtUrl", kUrl);
        bool busyShown = false;
        // Runs before each write to the fake; at write number 3 two items are already stored, and
        // the window must show busy: Publish off, Cancel on, progress 2.
        m_server->beforeWrite = [&](int write) {
            if (write != 3)
                return;
            busyShown = !control<QPushButton>("cmdPublish")->isEnabled()
                && control<QPushButton>("cmdCancel")->isEnabled() && control<QProgressBar>("prgPublish")->value() == 2;
            if (escape)
                QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
            else
                QTest::mouseClick(control<QPushButton>("cmdCancel"), Qt::LeftButton);
        };
        const MessageRequest told = publish();
        QVERIFY(busyShown);
        QVERIFY(m_dialog->isVisible());
        QVERIFY(!m_dialog->isPublishing());
        QVERIFY(control<QPushButton>("cmdPublish")->isEnabled());
        QCOMPARE(told.text,
            QStringLiteral("Publishing to %1 was cancelled after 2 added and 0 removed. Publish again to finish: the "
                           "next publish goes on from there.")
                .arg(kUrl));
        // Only the two written before the cancel reached the server.
        QCOMPARE(m_server->items.size(), 2);
        const Publisher::State state = Publisher::readState(stateFile(), kUrl);
        // The state file records exactly those two keys, each with the bytes the server holds.
        QCOMPARE(QStringList(state.items.keys()).size(), 2);
        for (auto it = m_server->items.cbegin(); it != m_server->items.cend(); ++it)
            QCOMPARE(state.items.value(it.key()), it.value());

        // The next publish goes on from there.
        const QMap<QString, QByteArray> held = m_server->items;
        // The callback reads m_server when the window asks for a server, so the next publish goes
        // to this new fake, which has the same two items and no beforeWrite hook.
        m_server = std::make_unique<FakeCalendarServer>();
        m_server->items = held;
        // Three added makes five: the publish skips what the state file says is already there.
        QCOMPARE(publish().text,
            QStringLiteral("The list was published to %1: 3 added, 0 removed, 5 in the collection.").arg(kUrl));
    }

    // The real server's request waits on an event loop: the window is responsive meanwhile, and Cancel
    // ends the request at once rather than after the (here very long) timeout.
    void cancelEndsAWaitingRequest()
    {
        QTcpServer silent; // accepts, then never answers
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        // A settings file with an hour's timeout, so only Cancel can end the wait within the test.
        QFile settings(PublishSettings::filePath());
        QVERIFY(QDir().mkpath(QFileInfo(settings).absolutePath()));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Publish]\nTimeoutSeconds=3600\n");
        settings.close();
        open(true);
        const QString url = QStringLiteral("http://127.0.0.1:%1/c/").arg(silent.serverPort());
        type("txtUrl", url);
        // Fires inside the event loop the request waits on, while the click in publish() is still
        // being handled.
        QTimer::singleShot(200, this, [this] {
            QVERIFY(m_dialog->isPublishing());
            QTest::mouseClick(control<QPushButton>("cmdCancel"), Qt::LeftButton);
        });
        // Nothing was written before the cancel, hence 0 added.
        QCOMPARE(publish().text,
            QStringLiteral("Publishing to %1 was cancelled after 0 added and 0 removed. Publish again to finish: the "
                           "next publish goes on from there.")
                .arg(url));
        QVERIFY(!m_dialog->isPublishing());
    }

    // What stops a publish before or during it is said, and the list and the keyring stay as they were.
    void failuresAreTold_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("serverFailure");
        QTest::addColumn<QString>("keyring");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("published");
        // Each row: URL, typed password, fake server failure (empty accepts), keyring failure
        // (empty means a keyring is present), expected icon and text of the last message, items
        // the server ends with.
        QTest::newRow("plain http elsewhere")
            << "http://example.org/dav/" << kPassword << ""
            << "" << int(MessageIcon::Exclamation)
            << "The list cannot be published there: plain http is allowed only to this machine: use https for "
               "example.org."
            << 0;
        QTest::newRow("no password") << kUrl << ""
                                     << ""
                                     << "" << int(MessageIcon::Exclamation) << "Type the password of alice." << 0;
        QTest::newRow("server refuses") << kUrl << kPassword << "the server refused the user name or password (401)"
                                        << "" << int(MessageIcon::Critical)
                                        << "The list could not be published to " + kUrl
                + ": the server refused the user name or password (401).\n\nThe occasion list is unchanged."
                                        << 0;
        // The publish itself succeeds, hence 3 items, while the keyring stays empty.
        QTest::newRow("no keyring")
            << kUrl << kPassword << ""
            << "there is no keyring (Secret Service) in this session" << int(MessageIcon::Exclamation)
            << "The password cannot be remembered: there is no keyring (Secret Service) in this session.\n\nType "
               "the password again next time."
            << 3;
    }
    void failuresAreTold()
    {
        QFETCH(QString, url);
        QFETCH(QString, password);
        QFETCH(QString, serverFailure);
        QFETCH(QString, keyring);
        QFETCH(int, icon);
        QFETCH(QString, text);
        QFETCH(int, published);
        m_server->failure = serverFailure;
        m_secrets.unavailable = keyring;
        open();
        type("txtUrl", url);
        type("txtUser", QStringLiteral("alice"));
        type("txtPassword", password);
        control<QCheckBox>("chkRemember")->setChecked(true);
        // Without a keyring the publish goes on, and says so in a second message.
        publish(keyring.isEmpty() ? 1 : 2);
        // The last message: in the no-keyring row the keyring warning, in the others the only one.
        const MessageRequest told = m_fakes->dialogs.messages.last();
        QCOMPARE(int(told.icon), icon);
        QCOMPARE(told.text, text);
        QCOMPARE(m_server->items.size(), published);
        // No row leaves a password in the keyring.
        QCOMPARE(m_secrets.passwords, (QHash<QString, QString>()));
    }
};

QTEST_MAIN(TestPublishDialog)
#include "tst_publishdialog.moc"
