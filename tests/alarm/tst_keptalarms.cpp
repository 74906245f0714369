#include "alarmsettings.h"
#include "fakeservices.h"
#include "frmalarm.h"
#include "keptalarms.h"
#include "strictwarnings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <memory>
#include <sys/stat.h>

// The rows kept between runs of the alarm clock, on the fake clock: kept as they change, restored when a
// window opens, and caught up by its first tick as after a sleep.
class TestKeptAlarms : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<frmAlarm> m_window;

    static QDateTime on6March(int hour, int minute, int second = 0)
    {
        return QDateTime(QDate(2025, 3, 6), QTime(hour, minute, second));
    }

    // A window as the alarm clock opens it, but whose ticks the test runs.
    void open()
    {
        m_window = std::make_unique<frmAlarm>(*m_services);
        m_window->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    }
    QLineEdit* field(const char* name) const { return m_window->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QCheckBox* prompt() const { return m_window->findChild<QCheckBox*>(QStringLiteral("Check1")); }
    // The texts of the five rows' fields, the prompt and the wave file, as a person reads them off the window.
    QStringList rows() const
    {
        QStringList texts;
        for (const char* name : { "txtAlarm1", "txtMsg", "txtRun1", "txtAlarm2", "txtMsg2", "txtRun2", "txtAlarm3",
                 "txtMsg3", "txtRun3", "txtAlarm4", "txtMsg4", "txtRun4", "txtAlarm5" })
            texts << field(name)->text();
        texts << (prompt()->isChecked() ? QStringLiteral("ask") : QStringLiteral("no ask"));
        texts << field("Text1")->text();
        return texts;
    }
    static QStringList emptyRows()
    {
        QStringList texts(13, QStringLiteral(" "));
        texts << QStringLiteral("no ask") << QString();
        return texts;
    }
    static bool kept() { return QFileInfo::exists(KeptAlarms::filePath()); }
    // The next turn of the event loop, where a burst of changes is written.
    static void turn() { QCoreApplication::processEvents(); }

    // Row 1 "Tea" at 2:30 PM and a shutdown at 2:30 PM without a question, kept at `saved`.
    static void keepTeaAtHalfPastTwo(const QDateTime& saved)
    {
        KeptAlarms::Rows rows;
        rows.alarms.at(0) = KeptAlarms::Row { QStringLiteral("14:30"), QStringLiteral("Tea"), QStringLiteral(" ") };
        rows.shutdownTime = QStringLiteral("2:30 PM");
        rows.saved = TickGap::clockFace(saved);
        QVERIFY(KeptAlarms::write(rows));
    }

private slots:
    void init()
    {
        failOnUnexpectedWarnings();
        m_fakes = std::make_unique<FakeServices>();
        m_services = std::make_unique<Services>(m_fakes->services());
        m_fakes->clock.set(on6March(14, 20));
        QVERIFY(AlarmSettings::setKeepAlarms(true));
    }

    void cleanup()
    {
        m_window.reset();
        QVERIFY(AlarmSettings::setKeepAlarms(false));
        QVERIFY(!kept());
        QCOMPARE(m_fakes->dialogs.unusedAnswers(), 0);
        m_services.reset();
        m_fakes.reset();
    }

    // Each change is kept, a burst of them in one write on the next turn of the event loop, and a new window
    // shows the rows exactly as typed. A tick that changes nothing writes nothing; a row that fires is kept
    // cleared; closing keeps the rows as they stand.
    void keptAsTheyChange()
    {
        open();
        const QStringList typed { "7:30 pm", " Call Ann, Bob = \"both\"; ", "/usr/bin/xclock", "14:45", " ", "", " ",
            " ", " ", "1/2/2024 9:00 AM", "Zürich ☕", "notes file.txt", "", "ask", "sounds/ring, loud.wav" };
        const char* names[] = { "txtAlarm1", "txtMsg", "txtRun1", "txtAlarm2", "txtMsg2", "txtRun2", "txtAlarm3",
            "txtMsg3", "txtRun3", "txtAlarm4", "txtMsg4", "txtRun4", "txtAlarm5" };
        for (int i = 0; i < 13; ++i)
            field(names[i])->setText(typed.at(i));
        prompt()->setChecked(true);
        field("Text1")->setText(typed.last());
        QVERIFY(!kept());
        turn();
        QVERIFY(kept());
        {
            QFile file(KeptAlarms::filePath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray text = file.readAll();
            QVERIFY2(text.contains("Saved=2025-03-06T14:20:00") && text.contains("Time=7:30 pm"), text.constData());
        }

        const std::unique_ptr<frmAlarm> first = std::move(m_window);
        open();
        QCOMPARE(rows(), typed);

        // Ticks that fire nothing leave the file alone.
        QVERIFY(QFile::remove(KeptAlarms::filePath()));
        for (const QDateTime& when : { on6March(14, 20, 30), on6March(14, 44, 59) }) {
            m_fakes->clock.set(when);
            m_window->Timer1Timeout();
            turn();
        }
        QVERIFY(!kept());

        m_fakes->clock.set(on6March(14, 45));
        m_window->Timer1Timeout();
        QCOMPARE(m_fakes->log, QStringList { "shell:" });
        turn();
        const std::optional<KeptAlarms::Rows> fired = KeptAlarms::read();
        QVERIFY(fired);
        QCOMPARE(fired->alarms.at(1).time, QStringLiteral(" "));
        QCOMPARE(fired->alarms.at(1).program, QStringLiteral(" "));
        QCOMPARE(fired->saved, TickGap::clockFace(on6March(14, 45)));

        QVERIFY(QFile::remove(KeptAlarms::filePath()));
        m_fakes->clock.set(on6March(14, 50));
        m_window->close();
        QCOMPARE(KeptAlarms::read().value_or(KeptAlarms::Rows {}).saved, TickGap::clockFace(on6March(14, 50)));
    }

    // A row whose minute passed while no alarm clock ran rings when it is at most five minutes late and is
    // only told as missed later than that; either way it is cleared, and kept so. A row not yet due waits,
    // and so does one when the clock now reads earlier than the moment the rows were kept. A shutdown time
    // that passed is never carried out: the row stays, for that time the next day.
    void passedWhileClosed_data()
    {
        QTest::addColumn<QDateTime>("saved");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("shown"); // empty: nothing, the row waits
        QTest::newRow("not yet due") << on6March(14, 20) << on6March(14, 29, 30) << "";
        QTest::newRow("4 minutes late") << on6March(14, 20) << on6March(14, 34) << "Tea at 2:30 PM";
        QTest::newRow("exactly 5 minutes late") << on6March(14, 20) << on6March(14, 35) << "Tea at 2:30 PM";
        QTest::newRow("a second more") << on6March(14, 20) << on6March(14, 35, 1) << "Missed alarm at 2:30 PM\n\nTea";
        QTest::newRow("passed yesterday")
            << on6March(14, 20).addDays(-1) << on6March(14, 25) << "Missed alarm at 2:30 PM\n\nTea";
        QTest::newRow("clock behind the kept moment") << on6March(14, 40) << on6March(14, 35) << "";
    }
    void passedWhileClosed()
    {
        QFETCH(QDateTime, saved);
        QFETCH(QDateTime, now);
        QFETCH(QString, shown);
        keepTeaAtHalfPastTwo(saved);
        m_fakes->clock.set(now);
        if (!shown.isEmpty())
            m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        open();
        QCOMPARE(field("txtAlarm1")->text(), QStringLiteral("14:30"));
        m_window->Timer1Timeout();
        QCOMPARE(m_fakes->log, shown.isEmpty() ? QStringList {} : QStringList { QStringLiteral("message:") + shown });
        QCOMPARE(m_fakes->powerOff.calls, 0);
        QCOMPARE(field("txtAlarm5")->text(), QStringLiteral("2:30 PM"));
        turn();
        QCOMPARE(KeptAlarms::read().value_or(KeptAlarms::Rows {}).alarms.at(0).time,
            shown.isEmpty() ? QStringLiteral("14:30") : QStringLiteral(" "));

        // Once only: a second tick, or a window opened again, does not ring it again.
        m_fakes->clock.advanceSeconds(1);
        m_window->Timer1Timeout();
        m_window->close();
        open();
        m_window->Timer1Timeout();
        QCOMPARE(m_fakes->log.size(), shown.isEmpty() ? 0 : 1);
    }

    // Off, the choice keeps nothing and restores nothing, also when a file was left behind; turning it off
    // removes the kept rows.
    void offKeepsNothing()
    {
        keepTeaAtHalfPastTwo(on6March(14, 20));
        QVERIFY(AlarmSettings::setKeepAlarms(false));
        QVERIFY(!kept());
        keepTeaAtHalfPastTwo(on6March(14, 20));
        const QByteArray before = [] {
            QFile file(KeptAlarms::filePath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY(!before.isEmpty());

        open();
        QCOMPARE(rows(), emptyRows());
        field("txtAlarm3")->setText(QStringLiteral("15:00"));
        turn();
        m_window->close();
        QFile file(KeptAlarms::filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    // A kept file this program cannot have written: the window starts empty, says nothing, and its next
    // change replaces the file. One that cannot be written is told once on stderr; the clock works on.
    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: a folder in the file's place
        QTest::newRow("not a settings file") << QByteArray("\x00\xff\x01garbage\n[[[\n=\x00", 16);
        QTest::newRow("no moment") << QByteArray("[Alarm1]\nTime=14:30\nMessage=Tea\n");
        QTest::newRow("a moment that is none") << QByteArray("Saved=yesterday\n[Alarm1]\nTime=14:30\n");
        QTest::newRow("far too large") << QByteArray("Saved=2025-03-06T14:20:00\n[Alarm1]\nTime=14:30\nMessage=")
                + QByteArray(qsizetype(70) * 1024, 'x') + '\n';
        QTest::newRow("a folder") << QByteArray();
    }
    void damagedFile()
    {
        QFETCH(QByteArray, content);
        const QString path = KeptAlarms::filePath();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        if (content.isEmpty()) {
            QVERIFY(QDir().mkdir(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const auto removeFolder = qScopeGuard([&path] { QDir().rmdir(path); });

        open();
        QCOMPARE(rows(), emptyRows());
        m_fakes->clock.set(on6March(14, 30));
        m_window->Timer1Timeout();
        QVERIFY(m_fakes->log.isEmpty());

        field("txtAlarm1")->setText(QStringLiteral("15:00"));
        turn();
        field("txtMsg")->setText(QStringLiteral("Tea"));
        turn();
        if (!content.isEmpty()) {
            QCOMPARE(KeptAlarms::read().value_or(KeptAlarms::Rows {}).alarms.at(0).message, QStringLiteral("Tea"));
            // Nothing of the damaged file is left: the moment, the five rows' fifteen keys and the wave file.
            QCOMPARE(QSettings(path, QSettings::IniFormat).allKeys().size(), 1 + 4 * 3 + 2 + 1);
        }
    }

    // Only a regular file of the person's own is read: a named pipe in its place does not hold the clock (the
    // window opens empty), a link is not followed to the rows it leads to, and the next change replaces
    // either with a file, leaving a link's target as it was.
    void notAFileOfItsOwn_data()
    {
        QTest::addColumn<bool>("pipe"); // else a link to kept rows
        QTest::newRow("a named pipe") << true;
        QTest::newRow("a link") << false;
    }
    void notAFileOfItsOwn()
    {
        QFETCH(bool, pipe);
        const QString path = KeptAlarms::filePath();
        const QString target = QFileInfo(path).absolutePath() + QStringLiteral("/elsewhere.conf");
        const auto removeTarget = qScopeGuard([&target] { QFile::remove(target); });
        QByteArray before;
        if (pipe) {
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            keepTeaAtHalfPastTwo(on6March(14, 20));
            QVERIFY(QFile::rename(path, target));
            QVERIFY(QFile::link(target, path));
            QFile kept(target);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            before = kept.readAll();
        }

        open();
        QCOMPARE(rows(), emptyRows());
        field("txtMsg")->setText(QStringLiteral("Tea"));
        turn();
        const QFileInfo written(path);
        QVERIFY(written.isFile());
        QVERIFY(!written.isSymLink());
        QCOMPARE(KeptAlarms::read().value_or(KeptAlarms::Rows {}).alarms.at(0).message, QStringLiteral("Tea"));
        if (!pipe) {
            QFile kept(target);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), before);
        }
    }
};

QTEST_MAIN(TestKeptAlarms)
#include "tst_keptalarms.moc"
