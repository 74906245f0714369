#include "keychainsecretstore.h"
#include "strictwarnings.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTest>

namespace {

const QString kUrl = QStringLiteral("https://dav.example.org/alice/birthdays/");
const QString kPassword = QStringLiteral("pässwörd-7f3a");

// What secret-tool, the keyring's own reader, finds for the item QtKeychain keeps.
QString lookedUp(const QString& user)
{
    QProcess tool;
    tool.start(QStringLiteral("secret-tool"),
        { QStringLiteral("lookup"), QStringLiteral("server"), KeychainSecretStore::kService, QStringLiteral("user"),
            KeychainSecretStore::key(kUrl, user) });
    if (!tool.waitForFinished(10000))
        qFatal("secret-tool did not end");
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace

// The real keyring: a GNOME Keyring of the test's own, unlocked inside a private D-Bus session
// (tests/publish/with_keyring.sh), read back with secret-tool.
class TestKeychainSecretStore : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnUnexpectedWarnings(); }

    void remembersAndForgets()
    {
        KeychainSecretStore store;
        QVERIFY(!store.read(kUrl, QStringLiteral("alice")).password);
        QCOMPARE(store.write(kUrl, QStringLiteral("alice"), kPassword), QString());
        QCOMPARE(lookedUp(QStringLiteral("alice")), kPassword);
        QCOMPARE(store.read(kUrl, QStringLiteral("alice")).password, std::optional<QString>(kPassword));
        // Another user of the same collection has a password of their own.
        QVERIFY(!store.read(kUrl, QStringLiteral("bob")).password);

        // The keyring keeps it encrypted: no file under the test's home, data or state folders holds it.
        QDirIterator files(
            QDir::homePath() + QStringLiteral("/.."), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                QVERIFY2(!file.readAll().contains(kPassword.toUtf8()), qPrintable(file.fileName()));
        }

        QCOMPARE(store.forget(kUrl, QStringLiteral("alice")), QString());
        QCOMPARE(lookedUp(QStringLiteral("alice")), QString());
        QVERIFY(!store.read(kUrl, QStringLiteral("alice")).password);
        QCOMPARE(store.forget(kUrl, QStringLiteral("alice")), QString()); // nothing left: no failure
    }
};

QTEST_GUILESS_MAIN(TestKeychainSecretStore)
#include "tst_keychainsecretstore.moc"
