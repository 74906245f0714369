/*
 * Tests adding Nudgeling to the programs started at login: each slot points XDG_CONFIG_HOME and
 * HOME into a fresh temporary folder, calls addNudgelingToStartup through fake services, and
 * checks the desktop entry written under the autostart folder and any message the fake dialogs
 * recorded. withNudgeling makes a folder holding an executable script named Nudgeling; where it is
 * missing or no program, a message is expected and no entry. Written entries are compared byte for
 * byte and also run through desktop-file-validate. cleanup restores both environment variables and
 * requires every queued message answer to have been used.
 */
#include "autostart.h"
#include "commands.h"
#include "fakeservices.h"
#include "occasionfixture.h"
#include "strictwarnings.h"
#include "workfolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// desktop-file-validate's verdict: empty when the entry is valid.
QString validationProblems(const QString& entry)
{
    QProcess validate;
    // Merged channels, so warnings printed on standard error are part of the verdict too.
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), { entry });
    // Fails to start or to finish within 30 seconds both end here, with a text that makes the slot
    // fail.
    if (!validate.waitForFinished(30000))
        return QStringLiteral("desktop-file-validate (desktop-file-utils) did not run");
    QString output = QString::fromUtf8(validate.readAll()).trimmed();
    // A rejection with no output is still reported, as "rejected", so it never passes as empty.
    if (validate.exitCode() != 0)
        return output.isEmpty() ? QStringLiteral("rejected") : output;
    // Exit code 0 with output (warnings) still counts as a problem for the caller.
    return output;
}

} // namespace

class TestStartupCommand : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WorkFolder> m_dir;
    // Both saved in init and put back in cleanup, so each slot's redirection does not leak into
    // the next.
    QByteArray m_savedConfigHome;
    QByteArray m_savedHome;
    std::unique_ptr<FakeServices> m_fakes;

    // Under "config" because init sets XDG_CONFIG_HOME to that folder.
    QString entry() const { return m_dir->filePath(QStringLiteral("config/autostart/Nudgeling.desktop")); }
    // A new folder of that name inside the temporary one.
    QString folder(const QString& name) const
    {
        const QString path = m_dir->filePath(name);
        // Empty when the folder cannot be made; callers check for that.
        return QDir().mkpath(path) ? path : QString();
    }
    // Puts a stand-in Nudgeling into the folder (never started) and returns the folder.
    QString withNudgeling(const QString& name) const
    {
        QString path = folder(name);
        QFile program(path + QStringLiteral("/Nudgeling"));
        // The path check comes first, so no file is opened when the folder failed; any failed step
        // returns an empty path.
        if (path.isEmpty() || !program.open(QIODevice::WriteOnly) || program.write("#!/bin/sh\n") < 0
            || !program.setPermissions(program.permissions() | QFile::ExeOwner))
            return {};
        return path;
    }
    void addNudgeling(const QString& programFolder, const QString& listFolder)
    {
        // A fresh Services is built from the fakes on each call, so messages land in the same
        // recorded list.
        Services services = m_fakes->services();
        addNudgelingToStartup(services, programFolder, listFolder);
    }

private slots:
    void init()
    {
        failOnUnexpectedWarnings();
        m_dir = std::make_unique<WorkFolder>();
        QVERIFY(m_dir->isValid());
        m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        m_savedHome = qgetenv("HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("config"))));
        qputenv("HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("home"))));
        m_fakes = std::make_unique<FakeServices>();
    }
    void cleanup()
    {
        qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
        qputenv("HOME", m_savedHome);
        QCOMPARE(m_fakes->dialogs.unusedAnswers(), 0);
        m_dir.reset();
    }

    // Exec= quotes the program path, so $, `, backslash and double quote get backslash escapes,
    // themselves doubled as string escapes, and % is doubled; Path= is a plain string where only
    // the backslash is doubled. E.g. "50%" becomes 50%% in Exec but stays 50% in Path.
    void entryStartsNudgelingHere_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("exec"); //!< what follows the temporary folder in Exec=
        QTest::addColumn<QString>("path"); //!< what follows the temporary folder in Path=
        QTest::newRow("plain") << "apps"
                               << "/apps/Nudgeling\""
                               << "/apps";
        QTest::newRow("blanks") << "My Apps"
                                << "/My Apps/Nudgeling\""
                                << "/My Apps";
        QTest::newRow("double quotes") << "say \"hi\""
                                       << "/say \\\\\"hi\\\\\"/Nudgeling\""
                                       << "/say \"hi\"";
        QTest::newRow("single quote") << "Ann's"
                                      << "/Ann's/Nudgeling\""
                                      << "/Ann's";
        QTest::newRow("dollar") << "$HOME"
                                << "/\\\\$HOME/Nudgeling\""
                                << "/$HOME";
        QTest::newRow("percent") << "50%"
                                 << "/50%%/Nudgeling\""
                                 << "/50%";
        QTest::newRow("backslash") << "a\\b"
                                   << "/a\\\\\\\\b/Nudgeling\""
                                   << "/a\\\\b";
        QTest::newRow("backtick") << "`date`"
                                  << "/\\\\`date\\\\`/Nudgeling\""
                                  << "/`date`";
        QTest::newRow("shell words") << "a;b&c|d>e<f~g*h?i#j(k)"
                                     << "/a;b&c|d>e<f~g*h?i#j(k)/Nudgeling\""
                                     << "/a;b&c|d>e<f~g*h?i#j(k)";
        QTest::newRow("non-ASCII") << "Geburtstage ÄÖÜ"
                                   << "/Geburtstage ÄÖÜ/Nudgeling\""
                                   << "/Geburtstage ÄÖÜ";
    }
    void entryStartsNudgelingHere()
    {
        QFETCH(QString, folder);
        QFETCH(QString, exec);
        QFETCH(QString, path);
        // The build-folder layout: the list lies beside the programs.
        const QString directory = withNudgeling(folder);
        QVERIFY(!directory.isEmpty());

        // The same folder for program and list, as in the build-folder layout.
        addNudgeling(directory, directory);

        QVERIFY(m_fakes->dialogs.messages.isEmpty()); // success shows nothing
        // The template opens Exec's quote and the exec column closes it; %1 is the temporary
        // folder's path.
        const QString expected = QStringLiteral("[Desktop Entry]\n"
                                                "Type=Application\n"
                                                "Name=Nudgeling\n"
                                                "Exec=\"%1%2\n"
                                                "Path=%1%3\n"
                                                "Terminal=false\n")
                                     .arg(m_dir->path(), exec, path);
        QCOMPARE(QString::fromUtf8(fileBytes(entry())), expected);
        // Also checks that the escaping matches what the desktop entry rules accept.
        const QString problems = validationProblems(entry());
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    void startsTheProgramBesideBrightdateInTheListsFolder()
    {
        const QString programs = withNudgeling(QStringLiteral("bin"));
        const QString lists = folder(QStringLiteral("lists"));
        QVERIFY(!programs.isEmpty() && !lists.isEmpty());

        // Exec must name the program folder and Path the list folder.
        addNudgeling(programs, lists);

        QVERIFY(m_fakes->dialogs.messages.isEmpty());
        const QStringList lines = QString::fromUtf8(fileBytes(entry())).split(QLatin1Char('\n'));
        QVERIFY(lines.contains(QStringLiteral("Exec=\"%1/Nudgeling\"").arg(programs)));
        QVERIFY(lines.contains(QStringLiteral("Path=%1").arg(lists)));
    }

    void missingProgramIsReportedAndNoEntryWritten_data()
    {
        QTest::addColumn<QString>("stands"); //!< what is at <folder>/Nudgeling
        QTest::newRow("nothing") << "";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a file that is no program") << "file";
    }
    void missingProgramIsReportedAndNoEntryWritten()
    {
        QFETCH(QString, stands);
        const QString programs = folder(QStringLiteral("bin"));
        QVERIFY(!programs.isEmpty());
        const QString program = programs + QStringLiteral("/Nudgeling");
        if (stands == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(program));
        if (stands == QLatin1String("file")) {
            QFile file(program);
            // Created empty and without the executable bit, so it is no program.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The one message the missing program shows gets this answer.
        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);

        addNudgeling(programs, folder(QStringLiteral("lists")));

        QCOMPARE(m_fakes->dialogs.messages.size(), 1);
        const MessageRequest& shown = m_fakes->dialogs.messages.first();
        QCOMPARE(shown.text,
            QStringLiteral("Nudgeling could not be added to the programs started at login.\n\n"
                           "There is no program Nudgeling at %1: it belongs in the same folder as Brightdate.")
                .arg(program));
        QCOMPARE(shown.title, QStringLiteral("Brightdate"));
        // No entry is written when the program is missing.
        QVERIFY(!QFile::exists(entry()));
    }

    void chosenTwiceWritesTheSameEntry()
    {
        const QString apps = withNudgeling(QStringLiteral("apps"));
        QVERIFY(!apps.isEmpty());
        addNudgeling(apps, apps);
        const QByteArray first = fileBytes(entry());

        addNudgeling(apps, apps);

        QVERIFY(!first.isEmpty());
        QCOMPARE(fileBytes(entry()), first);
        // One file only in the autostart folder: the second run leaves no extra file beside the
        // entry.
        QCOMPARE(QDir(QFileInfo(entry()).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        QVERIFY(m_fakes->dialogs.messages.isEmpty());
    }

    void relativeConfigHomeFallsBackToHome()
    {
        // A relative value, which must be ignored in favour of HOME/.config.
        qputenv("XDG_CONFIG_HOME", "relative/config");
        const QString apps = withNudgeling(QStringLiteral("apps"));
        // The current folder becomes apps, so a relative path used by mistake would create
        // "relative" there.
        QVERIFY(!apps.isEmpty() && QDir::setCurrent(apps));

        addNudgeling(apps, apps);

        QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("home/.config/autostart/Nudgeling.desktop"))));
        QVERIFY(!QFile::exists(QStringLiteral("relative")));
        QCOMPARE(Autostart::configHome(), m_dir->filePath(QStringLiteral("home/.config")));
    }

    void failureIsReported()
    {
        // The autostart folder cannot be made: a file stands where it should be.
        QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("config"))));
        QFile blocker(m_dir->filePath(QStringLiteral("config/autostart")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString apps = withNudgeling(QStringLiteral("apps"));
        QVERIFY(!apps.isEmpty());
        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);

        addNudgeling(apps, apps);

        QCOMPARE(m_fakes->dialogs.messages.size(), 1);
        const MessageRequest& shown = m_fakes->dialogs.messages.first();
        QVERIFY2(
            shown.text.startsWith(QStringLiteral("Nudgeling could not be added to the programs started at login.")),
            qPrintable(shown.text));
        // The message names the folder that could not be made.
        QVERIFY(shown.text.contains(m_dir->filePath(QStringLiteral("config/autostart"))));
        QCOMPARE(shown.title, QStringLiteral("Brightdate"));
        QCOMPARE(shown.icon, MessageIcon::None);
    }
};

QTEST_MAIN(TestStartupCommand)
#include "tst_startupcommand.moc"
