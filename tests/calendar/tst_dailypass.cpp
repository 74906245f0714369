/*
 * Tests readDailyTime, which parses a typed time of day, and setDailyReminderPass, which writes a
 * systemd user timer and service unit, stores the chosen time in ReminderSettings, and asks the
 * user manager (faked, with every call logged) to enable and start the timer or to stop, disable
 * and reload. init points XDG_CONFIG_HOME into a fresh work folder, so the units land in
 * unitFolder() there, and cleanup restores it. The tests compare the exact unit texts and check
 * them with systemd-analyze when it is installed. They also confirm that every refusal leaves no
 * unit files and no stored time behind, and shows a single message naming the cause.
 */
#include "commands.h"
#include "fakeservices.h"
#include "remindersettings.h"
#include "strictwarnings.h"
#include "userunits.h"
#include "workfolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QTime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Unit file names; UserUnits::unitPath gives their full paths.
const QString kTimer = QStringLiteral("zuduza-nudgeling-daily.timer");
const QString kService = QStringLiteral("zuduza-nudgeling-daily.service");

// Returns an empty string when the file cannot be opened, so a missing unit compares unequal to
// any expected text.
QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestDailyPass : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WorkFolder> m_dir;
    // Restored in cleanup, so later tests see the caller's environment again.
    QByteArray m_savedConfigHome;
    std::unique_ptr<FakeServices> m_fakes;

    // systemd's per-user unit folder under the XDG_CONFIG_HOME that init sets.
    QString unitFolder() const { return m_dir->filePath(QStringLiteral("config/systemd/user")); }
    // A new folder of that name inside the temporary one.
    QString folder(const QString& name) const
    {
        const QString path = m_dir->filePath(name);
        // mkpath also creates missing parent folders. An empty result signals failure, which
        // callers check with isEmpty.
        return QDir().mkpath(path) ? path : QString();
    }
    // Puts a stand-in Nudgeling into the folder (never started) and returns the folder.
    QString withNudgeling(const QString& name) const
    {
        QString path = folder(name);
        QFile program(path + QStringLiteral("/Nudgeling"));
        // A shebang line and the owner's execute bit make the file count as an executable program.
        // The empty check comes first, so no file is opened when the folder could not be made.
        if (path.isEmpty() || !program.open(QIODevice::WriteOnly) || program.write("#!/bin/sh\n") < 0
            || !program.setPermissions(program.permissions() | QFile::ExeOwner))
            return {};
        return path;
    }
    // A null QTime turns the pass off, as in turnedOnAndOff and turnedOffWithoutManager.
    bool setPass(const QTime& at, const QString& programFolder, const QString& listFolder)
    {
        Services services = m_fakes->services();
        return setDailyReminderPass(services, at, programFolder, listFolder);
    }
    // QDir::System also lists sockets, FIFOs, device files and broken symlinks, so nothing left in
    // the folder escapes the emptiness checks.
    QStringList unitFiles() const { return QDir(unitFolder()).entryList(QDir::Files | QDir::System); }

    // systemd-analyze's verdict on the user's units as the user manager would load them: empty when it
    // takes them without a word.
    QString verifyProblems() const
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
        // This sentinel lets the caller skip instead of fail.
        if (tool.isEmpty())
            return QStringLiteral("missing");
        // It wants a runtime folder of the user's own.
        const QString runtime = folder(QStringLiteral("runtime"));
        // Permissions limited to the owner alone.
        if (runtime.isEmpty()
            || !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return QStringLiteral("no runtime folder");
        QProcess verify;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // Colour codes would otherwise end up in the text compared with empty.
        environment.insert(QStringLiteral("SYSTEMD_LOG_COLOR"), QStringLiteral("0"));
        verify.setProcessEnvironment(environment);
        // Merged channels, so diagnostics written to standard error are read too.
        verify.setProcessChannelMode(QProcess::MergedChannels);
        verify.start(tool,
            { QStringLiteral("verify"), QStringLiteral("--user"), QStringLiteral("--man=no"),
                UserUnits::unitPath(kTimer), UserUnits::unitPath(kService) });
        if (!verify.waitForFinished(60000))
            return QStringLiteral("systemd-analyze did not finish");
        QString output = QString::fromUtf8(verify.readAll()).trimmed();
        // A failure with no output still returns non-empty text, so it can never pass as no
        // problems.
        if (verify.exitCode() != 0)
            return output.isEmpty() ? QStringLiteral("rejected") : output;
        return output;
    }

private slots:
    void init()
    {
        failOnUnexpectedWarnings();
        m_dir = std::make_unique<WorkFolder>();
        QVERIFY(m_dir->isValid());
        m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        // Units and the stored choice are written under the work folder instead of the user's real
        // configuration.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("config"))));
        m_fakes = std::make_unique<FakeServices>();
    }
    void cleanup()
    {
        qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
        QCOMPARE(m_fakes->dialogs.unusedAnswers(), 0);
        m_dir.reset();
    }

    void typedTimes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QTime>("at");
        // Accepts 24-hour and 12-hour forms with optional blanks and a case-free AM/PM.
        // Out-of-range values, words and seconds give a null QTime, and "12:05 AM" means 00:05.
        QTest::newRow("24-hour") << "18:30" << QTime(18, 30);
        QTest::newRow("one-digit hour") << "7:05" << QTime(7, 5);
        QTest::newRow("PM") << "6:30 PM" << QTime(18, 30);
        QTest::newRow("pm, no space, blanks around") << " 6:30pm " << QTime(18, 30);
        QTest::newRow("midnight") << "12:05 AM" << QTime(0, 5);
        QTest::newRow("noon") << "12:00 PM" << QTime(12, 0);
        QTest::newRow("hour 24") << "24:00" << QTime();
        QTest::newRow("minute 61") << "6:61" << QTime();
        QTest::newRow("13 PM") << "13:00 PM" << QTime();
        QTest::newRow("words") << "noon" << QTime();
        QTest::newRow("seconds") << "6:30:15" << QTime();
    }
    void typedTimes()
    {
        QFETCH(QString, typed);
        QFETCH(QTime, at);
        QCOMPARE(readDailyTime(typed), at);
    }

    // The timer runs the Nudgeling beside Brightdate in the list's folder every day at the time, also on
    // the next chance after a day the machine was off; the user manager enables and starts it. The units
    // are the ones systemd reads: folders with blanks, specifiers and shell characters included.
    void turnedOnAndOff_data()
    {
        QTest::addColumn<QString>("programs");
        QTest::addColumn<QString>("lists");
        // The ExecStart value opens with a quote, the work folder's path follows, and this column
        // ends with the closing quote.
        QTest::addColumn<QString>("execStart"); //!< what follows the temporary folder
        QTest::addColumn<QString>("workingDirectory"); //!< what follows the temporary folder
        QTest::newRow("plain") << "apps"
                               << "apps"
                               << "/apps/Nudgeling\""
                               << "/apps";
        QTest::newRow("blanks") << "My Apps"
                                << "Our Lists"
                                << "/My Apps/Nudgeling\""
                                << "/Our Lists";
        // Each '%' is doubled, so systemd does not expand %u or %h: "50%u apps" becomes "50%%u
        // apps".
        QTest::newRow("specifiers") << "50%u apps"
                                    << "lists %h"
                                    << "/50%%u apps/Nudgeling\""
                                    << "/lists %%h";
        // Dollar signs and shell characters appear in the expected units exactly as typed.
        QTest::newRow("dollar and shell words") << "$HOME a;b&c ${x}"
                                                << "$USER (1)"
                                                << "/$HOME a;b&c ${x}/Nudgeling\""
                                                << "/$USER (1)";
        QTest::newRow("quotes and backslash in the list's folder") << "apps"
                                                                   << "Ann's \"lists\" a\\b"
                                                                   << "/apps/Nudgeling\""
                                                                   << "/Ann's \"lists\" a\\b";
        QTest::newRow("non-ASCII") << "Geburtstage ÄÖÜ"
                                   << "Listen ÄÖÜ"
                                   << "/Geburtstage ÄÖÜ/Nudgeling\""
                                   << "/Listen ÄÖÜ";
    }
    void turnedOnAndOff()
    {
        QFETCH(QString, programs);
        QFETCH(QString, lists);
        QFETCH(QString, execStart);
        QFETCH(QString, workingDirectory);
        // Both folders are made inside the work folder, whose path %1 supplies in the expected
        // service text.
        const QString programFolder = withNudgeling(programs);
        const QString listFolder = folder(lists);
        QVERIFY(!programFolder.isEmpty() && !listFolder.isEmpty());

        QVERIFY(setPass(QTime(18, 30), programFolder, listFolder));

        QVERIFY(m_fakes->dialogs.messages.isEmpty());
        // Turning on is one log entry that enables and starts the timer together.
        QCOMPARE(m_fakes->log, (QStringList { "enable " + kTimer + ", start " + kTimer }));
        QCOMPARE(ReminderSettings::dailyAt(), QStringLiteral("18:30"));
        QCOMPARE(fileText(UserUnits::unitPath(kTimer)),
            QStringLiteral("[Unit]\nDescription=Nudgeling's daily reminder pass\n\n"
                           "[Timer]\nOnCalendar=*-*-* 18:30:00\nPersistent=true\n\n"
                           "[Install]\nWantedBy=timers.target\n"));
        QCOMPARE(fileText(UserUnits::unitPath(kService)),
            QStringLiteral("[Unit]\nDescription=Nudgeling's daily reminder pass\n\n"
                           "[Service]\nType=exec\nExecStart=\"%1%2\nWorkingDirectory=%1%3\n")
                .arg(m_dir->path(), execStart, workingDirectory));
        const QString problems = verifyProblems();
        // QSKIP ends the test function, so the turning-off half below runs only where
        // systemd-analyze is installed.
        if (problems == QLatin1String("missing"))
            QSKIP("systemd-analyze (Debian package systemd) is not installed");
        QVERIFY2(problems.isEmpty(), qPrintable(problems));

        m_fakes->log.clear();
        QVERIFY(setPass(QTime(), programFolder, listFolder));
        // Turning off is a stop and disable, then a reload after the unit files are removed.
        QCOMPARE(m_fakes->log, (QStringList { "stop " + kTimer + ", disable " + kTimer, "reload" }));
        QCOMPARE(unitFiles(), QStringList());
        QCOMPARE(ReminderSettings::dailyAt(), QString());
        QVERIFY(m_fakes->dialogs.messages.isEmpty());
    }

    // A pass that cannot run leaves nothing behind: no unit, no choice, and a message that says why.
    void nothingWrittenWhenItCannotRun_data()
    {
        QTest::addColumn<QString>("programs");
        QTest::addColumn<QString>("lists");
        // A non-empty value makes the fake report that no user manager runs.
        QTest::addColumn<QString>("missing"); //!< what the user manager says of itself
        // A non-empty value makes the fake refuse each call with this text.
        QTest::addColumn<QString>("refusal"); //!< what it says of every call
        QTest::addColumn<QString>("reason"); //!< with the folders as <programs> and <lists>
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("no user manager")
            << "apps"
            << "lists"
            << "No systemd user manager runs in this session." << QString()
            << "No systemd user manager runs in this session. Nudgeling's daily pass needs one: it is started by a "
               "systemd timer."
            << QStringList();
        QTest::newRow("no Nudgeling")
            << QString() << "lists" << QString() << QString()
            << "There is no program Nudgeling at <programs>/Nudgeling: it belongs in the same "
               "folder as Brightdate."
            << QStringList();
        QTest::newRow("a quote in the program's path")
            << "Ann's apps"
            << "lists" << QString() << QString()
            << "systemd cannot start a program whose path holds a quote, a backslash or a control character: "
               "<programs>/Nudgeling"
            << QStringList();
        QTest::newRow("a list folder that ends in a blank")
            << "apps"
            << "lists " << QString() << QString()
            << "systemd cannot start a program in a folder whose path holds a control character or ends in a space "
               "or a backslash: <lists>"
            << QStringList();
        // The manager accepts the units but refuses the call, so after the enable and start
        // attempt the command stops, disables and reloads to take back what it did.
        QTest::newRow("the manager refuses") << "apps"
                                             << "lists" << QString() << "Unit file is masked."
                                             << "Unit file is masked."
                                             << QStringList { "enable " + kTimer + ", start " + kTimer,
                                                    "stop " + kTimer + ", disable " + kTimer, "reload" };
    }
    void nothingWrittenWhenItCannotRun()
    {
        QFETCH(QString, programs);
        QFETCH(QString, lists);
        QFETCH(QString, missing);
        QFETCH(QString, refusal);
        QFETCH(QString, reason);
        QFETCH(QStringList, calls);
        // The "no Nudgeling" row gets an empty folder with no program in it.
        const QString programFolder = programs.isEmpty() ? folder(QStringLiteral("empty")) : withNudgeling(programs);
        const QString listFolder = folder(lists);
        QVERIFY(!programFolder.isEmpty() && !listFolder.isEmpty());
        m_fakes->userManager.missing = missing;
        m_fakes->userManager.refusal = refusal;
        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);

        QVERIFY(!setPass(QTime(7, 0), programFolder, listFolder));

        QCOMPARE(m_fakes->dialogs.messages.size(), 1);
        // The placeholders are replaced with the cleaned folder paths the command reports.
        QCOMPARE(m_fakes->dialogs.messages.first().text,
            QStringLiteral("The daily reminder pass could not be turned on.\n\n")
                + QString(reason)
                      .replace(QStringLiteral("<programs>"), QDir::cleanPath(programFolder))
                      .replace(QStringLiteral("<lists>"), QDir::cleanPath(listFolder)));
        // Only enable, stop and reload entries are compared; other log entries are ignored.
        QCOMPARE(m_fakes->log.filter(QRegularExpression(QStringLiteral("^(enable|stop|reload)"))), calls);
        QCOMPARE(unitFiles(), QStringList());
        QCOMPARE(ReminderSettings::dailyAt(), QString());
    }

    // A folder named in bytes that are not UTF-8 (an old disk's Latin-1 umlauts) reaches Qt with U+FFFD in
    // their place: a unit written from that name would send systemd to another folder, which is not there,
    // and the pass would fail every day without a word. It is refused, and says which path.
    void folderNotInUtf8_data()
    {
        QTest::addColumn<bool>("programsThere"); //!< else the list is
        QTest::newRow("the list's folder") << false;
        QTest::newRow("the programs' folder") << true;
    }
    void folderNotInUtf8()
    {
        QFETCH(bool, programsThere);
        // The folder is created through POSIX calls with raw bytes, since a QString path cannot
        // name it.
        const QByteArray oddName = QFile::encodeName(m_dir->path()) + "/Listen \xe4\xf6\xfc";
        QCOMPARE(::mkdir(oddName.constData(), 0700), 0);
        const QByteArray program = oddName + "/Nudgeling";
        const int file = ::open(program.constData(), O_WRONLY | O_CREAT, 0700);
        QVERIFY(file >= 0);
        ::close(file);
        // Qt cannot name it to remove it with the temporary folder.
        const auto removeOdd = qScopeGuard([&] {
            ::unlink(program.constData());
            ::rmdir(oddName.constData());
        });
        const QString odd = QFile::decodeName(oddName);
        // Ensures the premise holds in this locale: decoding must have produced a replacement
        // character.
        QVERIFY(odd.contains(QChar::ReplacementCharacter));
        // The odd folder is either the program's folder or the list's folder, and the other one is
        // an ordinary folder.
        const QString programFolder = programsThere ? odd : withNudgeling(QStringLiteral("apps"));
        const QString listFolder = programsThere ? folder(QStringLiteral("lists")) : odd;
        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);

        QVERIFY(!setPass(QTime(7, 0), programFolder, listFolder));

        QCOMPARE(m_fakes->dialogs.messages.size(), 1);
        QCOMPARE(m_fakes->dialogs.messages.first().text,
            QStringLiteral("The daily reminder pass could not be turned on.\n\n"
                           "systemd cannot be given a path that holds bytes that are not UTF-8: ")
                + (programsThere ? odd + QStringLiteral("/Nudgeling") : odd));
        QCOMPARE(m_fakes->log.filter(QRegularExpression(QStringLiteral("^(enable|stop|reload)"))), QStringList());
        QCOMPARE(unitFiles(), QStringList());
        QCOMPARE(ReminderSettings::dailyAt(), QString());
    }

    // Without a user manager nothing runs the units any more: turning off removes them and the choice.
    void turnedOffWithoutManager()
    {
        const QString programFolder = withNudgeling(QStringLiteral("apps"));
        // The same folder serves as both program folder and list folder.
        QVERIFY(setPass(QTime(6, 0), programFolder, programFolder));
        m_fakes->log.clear();
        m_fakes->userManager.missing = QStringLiteral("No systemd user manager runs in this session.");

        QVERIFY(setPass(QTime(), programFolder, programFolder));

        // With no manager, no call is made, yet the units and the stored time are still removed.
        QCOMPARE(m_fakes->log, QStringList());
        QCOMPARE(unitFiles(), QStringList());
        QCOMPARE(ReminderSettings::dailyAt(), QString());
    }
};

QTEST_MAIN(TestDailyPass)
#include "tst_dailypass.moc"
