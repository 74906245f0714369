/*
 * Tests DesktopShell::open against shell scripts placed first on PATH. The xdg-open script appends
 * each argument it gets to opened.txt, and the recorder writes its working folder and argument
 * count to recorded.txt. Because a started program runs on its own, results are polled from those
 * files. init removes both files before each test.
 */
#include "desktopshell.h"
#include "strictwarnings.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

// Runs on a real X display (see desktopshell_xcb.sh): offscreen has no desktop services to open files with.
class TestDesktopShell : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // PATH as found, restored by cleanupTestCase.
    QByteArray m_oldPath;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A test-owned program that records where and how it was started.
    void writeScript(const QString& name, const QString& body)
    {
        QFile script(path(name));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(("#!/bin/sh\n" + body + "\n").toUtf8());
        script.close();
        // Owner-only rights, execute among them, so that the script can be started by path or by
        // name.
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    static QString readAll(const QString& file)
    {
        QFile f(file);
        // A file not yet written reads as empty, so QTRY_COMPARE keeps polling until the program
        // has run.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(path("bin")));
        QVERIFY(QDir().mkpath(path("work dir")));
        // The stub opener stands first on PATH, so no real program is ever started for a document.
        writeScript("bin/xdg-open", QStringLiteral("printf '%s\\n' \"$@\" >> '%1'").arg(path("opened.txt")));
        // Expected output for a start in "work dir" with no arguments: the folder, then "0".
        writeScript("bin/recorder", QStringLiteral("pwd > '%1'; echo \"$#\" >> '%1'").arg(path("recorded.txt")));
        m_oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(path("bin")) + ':' + m_oldPath);
    }

    void cleanupTestCase() { qputenv("PATH", m_oldPath); }

    void init()
    {
        failOnUnexpectedWarnings();
        QFile::remove(path("opened.txt"));
        QFile::remove(path("recorded.txt"));
    }

    void executableStartsInWorkingDirectory_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("full path") << path("bin/recorder");
        QTest::newRow("bare name found on PATH") << "recorder";
        // A leading blank, as the field can leave it, must not stop the program being found.
        QTest::newRow("typed after the field's blank") << " " + path("bin/recorder");
    }
    void executableStartsInWorkingDirectory()
    {
        QFETCH(QString, file);
        DesktopShell shell;
        QVERIFY(shell.open(file, path("work dir")));
        // The folder's space is kept whole, and the program is given no arguments.
        QTRY_COMPARE(readAll(path("recorded.txt")), path("work dir") + "\n0\n");
        // An executable is started itself, never handed to the opener.
        QVERIFY(!QFile::exists(path("opened.txt")));
    }

    void documentOpensWithAssociatedProgram()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QFile document(path("work dir/notes 1.txt"));
        QVERIFY(document.open(QIODevice::WriteOnly));
        document.close();
        DesktopShell shell;
        QVERIFY(shell.open(document.fileName(), path("work dir")));
        // The opener gets a file URL, encoded, so the space in "notes 1.txt" arrives as %20.
        QTRY_COMPARE(readAll(path("opened.txt")),
            QString::fromUtf8(QUrl::fromLocalFile(document.fileName()).toEncoded()) + "\n");
    }

    void failsQuietly_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << " ";
        QTest::newRow("missing file") << path("missing.txt");
        // A bare name found nowhere on PATH.
        QTest::newRow("unknown program name") << "no-such-program-here";
    }
    void failsQuietly()
    {
        QFETCH(QString, file);
        DesktopShell shell;
        QVERIFY(!shell.open(file, path("work dir")));
        QTest::qWait(200); // nothing may be started late either
        QVERIFY(!QFile::exists(path("opened.txt")));
        QVERIFY(!QFile::exists(path("recorded.txt")));
    }
};

QTEST_MAIN(TestDesktopShell)
#include "tst_desktopshell.moc"
