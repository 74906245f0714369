#include "commandline.h"
#include "fakedialogs.h"
#include "strictwarnings.h"
#include "workfolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The programs' own options, and the data folder a start from the desktop's menu works in. --help and
// --version end the program before an application object exists: the script test commandline.sh runs
// the real programs for them.
class TestCommandLine : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WorkFolder> m_dir;
    QString home() const { return m_dir->filePath(QStringLiteral("home")); }

private slots:
    void init()
    {
        failOnUnexpectedWarnings();
        m_dir = std::make_unique<WorkFolder>();
        QVERIFY(m_dir->isValid());
        qputenv("HOME", home().toLocal8Bit());
        qunsetenv("XDG_DATA_HOME");
    }

    void cleanup() { m_dir.reset(); }

    void check_data()
    {
        QTest::addColumn<bool>("takesDataFolder");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status"); //!< -1: the program runs
        QTest::addColumn<bool>("dataFolder");

        QTest::newRow("none") << true << QStringList() << -1 << false;
        QTest::newRow("data folder") << true << QStringList { "--data-folder" } << -1 << true;
        QTest::newRow("single dash") << true << QStringList { "-data-folder" } << -1 << true;
        QTest::newRow("unknown option") << true << QStringList { "--bogus" } << 2 << false;
        QTest::newRow("a file given") << true << QStringList { "Zuduza.mdb" } << 2 << false;
        QTest::newRow("a folder given to the option") << true << QStringList { "--data-folder=/tmp" } << 2 << false;
        QTest::newRow("no such option in this program") << false << QStringList { "--data-folder" } << 2 << false;
    }

    void check()
    {
        QFETCH(bool, takesDataFolder);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(bool, dataFolder);

        CommandLine commandLine({ QStringLiteral("Brightdate"), QStringLiteral("Test."), takesDataFolder });
        const std::optional<int> result = commandLine.check(QStringList { QStringLiteral("Brightdate") } + arguments);
        QCOMPARE(result.value_or(-1), status);
        QCOMPARE(commandLine.dataFolderAsked(), dataFolder);
    }

    void dataFolder_data()
    {
        QTest::addColumn<QByteArray>("dataHome"); //!< empty: unset
        QTest::addColumn<QString>("expected"); //!< below the temporary folder

        QTest::newRow("unset") << QByteArray() << "home/.local/share/zuduza";
        QTest::newRow("absolute") << QByteArray("/ABS/data") << "data/zuduza";
        QTest::newRow("relative, ignored") << QByteArray("data") << "home/.local/share/zuduza";
    }

    void dataFolder()
    {
        QFETCH(QByteArray, dataHome);
        QFETCH(QString, expected);
        if (!dataHome.isEmpty())
            qputenv("XDG_DATA_HOME", dataHome.replace("/ABS", m_dir->path().toLocal8Bit()));
        QCOMPARE(CommandLine::dataFolder(), m_dir->filePath(expected));
    }

    void enterDataFolderMakesItCurrent()
    {
        FakeDialogs dialogs;
        QVERIFY(CommandLine::enterDataFolder(dialogs));
        QCOMPARE(QDir::currentPath(), m_dir->filePath(QStringLiteral("home/.local/share/zuduza")));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void enterDataFolderBlockedByAFile()
    {
        QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("home/.local/share"))));
        QFile blocker(m_dir->filePath(QStringLiteral("home/.local/share/zuduza")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        FakeDialogs dialogs;
        dialogs.answerMessage(MessageAnswer::Ok);
        QVERIFY(!CommandLine::enterDataFolder(dialogs));
        QCOMPARE(QDir::currentPath(), m_dir->path());
        QCOMPARE(dialogs.messages.size(), 1);
        const MessageRequest& message = dialogs.messages.constFirst();
        QCOMPARE(message.title, QStringLiteral("Brightdate"));
        QCOMPARE(message.icon, MessageIcon::Critical);
        QVERIFY2(message.text.contains(blocker.fileName()), qPrintable(message.text));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
