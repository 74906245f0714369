/*
 * Tests CommandLine's check of the program's arguments, its check of the raw argv before the
 * application object exists, and where the data folder lies and how it is entered. Each test
 * function gets a new WorkFolder from init, with HOME pointed at its "home" subfolder and
 * XDG_DATA_HOME unset. Expected data folders are therefore compared as paths under that work
 * folder. Dialogs go through FakeDialogs, which records each message and gives the answer set
 * beforehand.
 */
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
    // Held by pointer so that init can make a fresh folder for each test function and cleanup can
    // drop it; home() dereferences it, so it is only usable between the two.
    std::unique_ptr<WorkFolder> m_dir;
    QString home() const { return m_dir->filePath(QStringLiteral("home")); }

private slots:
    void init()
    {
        failOnUnexpectedWarnings();
        m_dir = std::make_unique<WorkFolder>();
        QVERIFY(m_dir->isValid());
        // The "home" subfolder is never made here, so anything found under it was made by the code
        // under test.
        qputenv("HOME", home().toLocal8Bit());
        // Left unset so that the default under HOME applies; rows and tests that want it set it
        // themselves.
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
        // The option takes no value, so a folder given with = is refused like any other mistake,
        // with status 2.
        QTest::newRow("a folder given to the option") << true << QStringList { "--data-folder=/tmp" } << 2 << false;
        // A program made without the option treats it as unknown.
        QTest::newRow("no such option in this program") << false << QStringList { "--data-folder" } << 2 << false;
    }

    void check()
    {
        QFETCH(bool, takesDataFolder);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(bool, dataFolder);

        CommandLine commandLine({ QStringLiteral("Brightdate"), QStringLiteral("Test."), takesDataFolder });
        // The program's name comes first, where argv[0] would be.
        const std::optional<int> result = commandLine.check(QStringList { QStringLiteral("Brightdate") } + arguments);
        // value_or(-1) folds "no status, the program goes on" into the -1 the rows use.
        QCOMPARE(result.value_or(-1), status);
        QCOMPARE(commandLine.dataFolderAsked(), dataFolder);
    }

    // Before Qt starts, its own options and their values are left to it and the rest is judged, so that a
    // mistake is told without a screen.
    void checkBeforeApplication_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status"); //!< -1: the program goes on

        QTest::newRow("none") << QStringList() << -1;
        // -title takes --bogus as its value and -stylesheet takes list.mdb, so nothing unknown or
        // positional is left and the program goes on.
        QTest::newRow("Qt's own, ours among them") << QStringList { "-platform", "offscreen", "--style=Fusion",
            "-reverse", "-title", "--bogus", "--data-folder", "-stylesheet", "list.mdb" }
                                                   << -1;
        QTest::newRow("unknown option") << QStringList { "-platform", "offscreen", "--bogus" } << 2;
        QTest::newRow("a file given") << QStringList { "-reverse", "Zuduza.mdb" } << 2;
        // With the value joined by =, -style takes nothing after it, so Zuduza.mdb stands alone as
        // a file given.
        QTest::newRow("a file after a value given with =") << QStringList { "-style=Fusion", "Zuduza.mdb" } << 2;
    }

    void checkBeforeApplication()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);

        // texts owns the bytes that argv's pointers lead into, so it must outlive the call below.
        QList<QByteArray> texts { "Brightdate" };
        for (const QString& argument : std::as_const(arguments))
            texts << argument.toLocal8Bit();
        QList<const char*> argv;
        for (const QByteArray& text : std::as_const(texts))
            argv << text.constData();
        CommandLine commandLine({ QStringLiteral("Brightdate"), QStringLiteral("Test."), true });
        QCOMPARE(commandLine.checkBeforeApplication(int(argv.size()), argv.constData()).value_or(-1), status);
    }

    void dataFolder_data()
    {
        QTest::addColumn<QByteArray>("dataHome"); //!< empty: unset
        QTest::addColumn<QString>("expected"); //!< below the temporary folder

        QTest::newRow("unset") << QByteArray() << "home/.local/share/zuduza";
        QTest::newRow("absolute") << QByteArray("/ABS/data") << "data/zuduza";
        // A relative XDG_DATA_HOME counts as unset, and the folder falls back to HOME's
        // .local/share.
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

    // Without HOME Qt would take the root folder for it: there is no data folder, and starting in it says
    // why instead of making one under the root.
    void noDataFolderWithoutHome()
    {
        qunsetenv("HOME");
        QCOMPARE(CommandLine::dataFolder(), QString());
        FakeDialogs dialogs;
        // The refusal shows one message, which needs an answer.
        dialogs.answerMessage(MessageAnswer::Ok);
        QVERIFY(!CommandLine::enterDataFolder(dialogs));
        // A refused entry leaves the current folder at the work folder, not at the root.
        QCOMPARE(QDir::currentPath(), m_dir->path());
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.constFirst().text,
            QStringLiteral("There is no data folder to keep the occasion list in: neither HOME nor XDG_DATA_HOME "
                           "names a folder."));

        // An absolute XDG_DATA_HOME is enough on its own: HOME is still unset here.
        qputenv("XDG_DATA_HOME", m_dir->filePath(QStringLiteral("data")).toLocal8Bit());
        QCOMPARE(CommandLine::dataFolder(), m_dir->filePath(QStringLiteral("data/zuduza")));
    }

    void enterDataFolderMakesItCurrent()
    {
        FakeDialogs dialogs;
        // Nothing under home exists yet, so entering makes home/.local/share/zuduza, switches into
        // it and shows no message.
        QVERIFY(CommandLine::enterDataFolder(dialogs));
        QCOMPARE(QDir::currentPath(), m_dir->filePath(QStringLiteral("home/.local/share/zuduza")));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void enterDataFolderBlockedByAFile()
    {
        // Only the parent is made; a plain file then takes the data folder's own name.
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
        // The message names the path of the file in the way, so the person can find it.
        QVERIFY2(message.text.contains(blocker.fileName()), qPrintable(message.text));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
