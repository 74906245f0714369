#include "alarmsettings.h"
#include "fakeservices.h"
#include "frmalarm.h"
#include "strictwarnings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <memory>

class TestAlarmTick : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<frmAlarm> m_window;

    QLineEdit* field(const QString& name) const { return m_window->findChild<QLineEdit*>(name); }
    void set(const QString& name, const QString& text) const { field(name)->setText(text); }
    void at(int hour, int minute, int second = 0)
    {
        m_fakes->clock.set(QDateTime(QDate(2025, 3, 6), QTime(hour, minute, second)));
    }
    void tick() { m_window->Timer1Timeout(); }
    QStringList& log() const { return m_fakes->log; }
    QString messageAt(int i) const { return m_fakes->dialogs.messages.at(i).text; }
    FakeNotifications& server() const { return m_fakes->notifications; }

    // Row 1 rings "Call home" at 2:30 PM, with a program; the person snoozes it, 20 s later, from its window.
    void snoozeAtHalfPastTwo()
    {
        QVERIFY(AlarmSettings::setSnoozeMinutes(10));
        set("txtAlarm1", QStringLiteral("14:30"));
        set("txtMsg", QStringLiteral("Call home"));
        set("txtRun1", QStringLiteral("/usr/bin/xclock"));
        m_fakes->dialogs.answerMessage(MessageAnswer::Alternative);
        m_fakes->dialogs.whileMessageShown = [this](const MessageRequest&) { m_fakes->clock.advanceSeconds(20); };
        at(14, 30);
        tick();
        m_fakes->dialogs.whileMessageShown = nullptr;
        log().clear();
    }

private slots:
    void init()
    {
        failOnUnexpectedWarnings();
        m_fakes = std::make_unique<FakeServices>();
        m_services = std::make_unique<Services>(m_fakes->services());
        m_window = std::make_unique<frmAlarm>(*m_services);
        // The tests run the ticks themselves.
        m_window->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
        at(14, 29, 59);
    }

    void cleanup()
    {
        QVERIFY(AlarmSettings::setNotifications(false));
        QVERIFY(AlarmSettings::setSnoozeMinutes(0));
        m_window.reset();
        QCOMPARE(m_fakes->dialogs.unusedAnswers(), 0);
        m_services.reset();
        m_fakes.reset();
    }

    void clock()
    {
        QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("lblTime"))->text(), QStringLiteral(" "));
        tick();
        QCOMPARE(m_window->strTime(), QStringLiteral("2:29 PM"));
        QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("lblTime"))->text(), QStringLiteral("2:29 PM"));
        at(0, 5);
        tick();
        QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("lblTime"))->text(), QStringLiteral("12:05 AM"));
    }

    void timeForms_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QTime>("firesAt"); // invalid: never
        QTest::newRow("24-hour") << "14:30" << QTime(14, 30);
        QTest::newRow("12-hour, lower case") << "2:30 pm" << QTime(14, 30);
        QTest::newRow("with seconds") << "2:30:45 PM" << QTime(14, 30);
        QTest::newRow("date and time") << "1/2/2024 2:30 PM" << QTime(14, 30);
        QTest::newRow("date alone") << "3/6/2025" << QTime(0, 0);
        QTest::newRow("blank") << " " << QTime();
        QTest::newRow("empty") << "" << QTime();
    }
    void timeForms()
    {
        QFETCH(QString, time);
        QFETCH(QTime, firesAt);
        set("txtAlarm2", time);
        set("txtMsg2", QStringLiteral("Call home"));
        const QList<QTime> ticks { QTime(23, 59, 59), QTime(0, 0), QTime(0, 0, 30), QTime(14, 29, 59), QTime(14, 30),
            QTime(14, 30, 30), QTime(14, 31) };
        QStringList firedAt;
        if (firesAt.isValid())
            m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        for (const QTime& when : ticks) {
            at(when.hour(), when.minute(), when.second());
            const qsizetype before = m_fakes->dialogs.messages.size();
            tick();
            if (m_fakes->dialogs.messages.size() > before)
                firedAt << when.toString(QStringLiteral("HH:mm:ss"));
        }
        QCOMPARE(
            firedAt, firesAt.isValid() ? QStringList { firesAt.toString(QStringLiteral("HH:mm:ss")) } : QStringList {});
        if (firesAt.isValid()) {
            QCOMPARE(messageAt(0), QStringLiteral("Call home at ") + firesAt.toString(QStringLiteral("h:mm AP")));
            QCOMPARE(field("txtAlarm2")->text(), QStringLiteral(" "));
        }
    }

    void actions_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("wave");
        QTest::addColumn<QStringList>("expected");
        const QString blank = QStringLiteral(" ");
        QTest::newRow("message then program")
            << "Call home"
            << "/usr/bin/xclock"
            << "" << QStringList { "message:Call home at 2:30 PM", "shell:/usr/bin/xclock" };
        QTest::newRow("message only") << "Tea" << blank << "/snd/a.wav" << QStringList { "message:Tea at 2:30 PM" };
        QTest::newRow("program only") << blank << "notes.txt"
                                      << "/snd/a.wav" << QStringList { "shell:notes.txt" };
        QTest::newRow("wave") << blank << blank << "/snd/a.wav" << QStringList { "wave:/snd/a.wav" };
        QTest::newRow("empty wave name, then the beep") << blank << blank << "" << QStringList { "wave:", "beep" };
        QTest::newRow("emptied message still counts") << "" << blank << "" << QStringList { "message: at 2:30 PM" };
        QTest::newRow("emptied program still counts") << blank << ""
                                                      << "" << QStringList { "shell:" };
    }
    void actions()
    {
        QFETCH(QString, message);
        QFETCH(QString, program);
        QFETCH(QString, wave);
        QFETCH(QStringList, expected);
        set("txtAlarm1", QStringLiteral("2:30 PM"));
        set("txtMsg", message);
        set("txtRun1", program);
        set("Text1", wave);
        if (message != QLatin1String(" "))
            m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        at(14, 30);
        tick();
        QCOMPARE(log(), expected);
        for (const char* name : { "txtAlarm1", "txtMsg", "txtRun1" })
            QCOMPARE(field(QString::fromLatin1(name))->text(), QStringLiteral(" "));
        QCOMPARE(field("Text1")->text(), wave);

        if (message != QLatin1String(" ")) {
            const MessageRequest& shown = m_fakes->dialogs.messages.constFirst();
            QCOMPARE(shown.title, QStringLiteral("Brightdate"));
            QVERIFY(shown.systemModal);
            QCOMPARE(shown.icon, MessageIcon::None);
            QCOMPARE(shown.buttons, MessageButtons::Ok);
        }
        if (program != QLatin1String(" "))
            QCOMPARE(m_fakes->shell.opened.constFirst().second, QCoreApplication::applicationDirPath());

        // Cleared, the row does not fire again in the same minute.
        log().clear();
        tick();
        QCOMPARE(log(), QStringList {});
    }

    // The program starts only once its message has been dismissed, and the fields are cleared only after both.
    void fieldsClearedAfterActions()
    {
        set("txtAlarm3", QStringLiteral("14:30"));
        set("txtMsg3", QStringLiteral("Meeting"));
        set("txtRun3", QStringLiteral("/usr/bin/xclock"));
        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        QStringList seen;
        m_fakes->dialogs.whileMessageShown = [&](const MessageRequest&) {
            seen << field("txtAlarm3")->text() << field("txtRun3")->text();
            QVERIFY(m_fakes->shell.opened.isEmpty());
        };
        at(14, 30);
        tick();
        QCOMPARE(seen, (QStringList { "14:30", "/usr/bin/xclock" }));
        QCOMPARE(log().constLast(), QStringLiteral("shell:/usr/bin/xclock"));
    }

    void sameTimeInRowOrder()
    {
        set("txtAlarm4", QStringLiteral("2:30 PM"));
        set("txtMsg4", QStringLiteral("fourth"));
        set("txtAlarm1", QStringLiteral("14:30"));
        set("txtMsg", QStringLiteral("first"));
        set("txtAlarm2", QStringLiteral("2:30:10 pm"));
        set("Text1", QStringLiteral("/snd/a.wav"));
        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        at(14, 30);
        tick();
        QCOMPARE(log(), (QStringList { "message:first at 2:30 PM", "wave:/snd/a.wav", "message:fourth at 2:30 PM" }));
    }

    // A message waits for nobody: while the first is unanswered the clock goes on, a later alarm rings at its
    // minute with its own message beside the first, and the shutdown asks at its minute. The row whose
    // message is up never fires a second time, and each row is cleared once its own message is answered.
    void messageNeverStopsTheClock()
    {
        set("txtAlarm1", QStringLiteral("2:30 PM"));
        set("txtMsg", QStringLiteral("first"));
        set("txtRun1", QStringLiteral("/usr/bin/xclock"));
        set("txtAlarm2", QStringLiteral("2:32 PM"));
        set("txtMsg2", QStringLiteral("second"));
        set("txtAlarm5", QStringLiteral("2:32 PM"));
        m_window->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
        for (const QTime& when : { QTime(14, 30), QTime(14, 30, 30), QTime(14, 31), QTime(14, 32) }) {
            at(when.hour(), when.minute(), when.second());
            tick();
        }
        QCOMPARE(m_window->strTime(), QStringLiteral("2:32 PM"));
        QCOMPARE(log(),
            (QStringList { "message:first at 2:30 PM", "message:second at 2:32 PM",
                "message:Are you sure you want to Shut Down your Computer?" }));
        QCOMPARE(m_fakes->dialogs.openMessages(), 3);
        QCOMPARE(field("txtAlarm1")->text(), QStringLiteral("2:30 PM"));

        log().clear();
        m_fakes->dialogs.answerOpen(MessageAnswer::Ok, 1);
        QCOMPARE(field("txtAlarm2")->text(), QStringLiteral(" "));
        QCOMPARE(field("txtAlarm1")->text(), QStringLiteral("2:30 PM"));
        m_fakes->dialogs.answerOpen(MessageAnswer::Ok);
        QCOMPARE(log(),
            (QStringList { "answered:second at 2:32 PM", "answered:first at 2:30 PM", "shell:/usr/bin/xclock" }));
        QCOMPARE(field("txtAlarm1")->text(), QStringLiteral(" "));
        QCOMPARE(field("txtAlarm5")->text(), QStringLiteral("2:32 PM"));
        m_fakes->dialogs.answerOpen(MessageAnswer::Ok);
        QCOMPARE(m_fakes->powerOff.calls, 1);
        QCOMPARE(field("txtAlarm5")->text(), QString());
        tick();
        QCOMPARE(m_fakes->dialogs.openMessages(), 0);
    }

    // A row set anew while its message is up is the person's: answering the old message does not clear it.
    void rowSetAnewWhileItsMessageIsUp()
    {
        set("txtAlarm1", QStringLiteral("14:30"));
        set("txtMsg", QStringLiteral("Tea"));
        at(14, 30);
        tick();
        set("txtAlarm1", QStringLiteral("14:45"));
        m_fakes->dialogs.answerOpen(MessageAnswer::Ok);
        QCOMPARE(field("txtAlarm1")->text(), QStringLiteral("14:45"));
        at(14, 45);
        tick();
        QCOMPARE(m_fakes->dialogs.openText(), QStringLiteral("Tea at 2:45 PM"));
        m_fakes->dialogs.answerOpen(MessageAnswer::Ok);
    }

    void shutdown_data()
    {
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<int>("answer"); // MessageAnswer, or -1: no prompt
        QTest::addColumn<int>("powerOffs");
        QTest::newRow("prompt answered OK") << true << int(MessageAnswer::Ok) << 1;
        QTest::newRow("prompt answered Cancel") << true << int(MessageAnswer::Cancel) << 0;
        QTest::newRow("no prompt") << false << -1 << 1;
    }
    void shutdown()
    {
        QFETCH(bool, prompt);
        QFETCH(int, answer);
        QFETCH(int, powerOffs);
        set("txtAlarm5", QStringLiteral("2:30 PM"));
        m_window->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(prompt);
        if (answer >= 0)
            m_fakes->dialogs.answerMessage(MessageAnswer(answer));
        at(14, 30);
        tick();
        QCOMPARE(m_fakes->powerOff.calls, powerOffs);
        QCOMPARE(field("txtAlarm5")->text(), QString());
        if (prompt) {
            const MessageRequest& asked = m_fakes->dialogs.messages.constFirst();
            QCOMPARE(asked.text, QStringLiteral("Are you sure you want to Shut Down your Computer?"));
            QCOMPARE(asked.title, QStringLiteral("Shut Down Computer"));
            QCOMPARE(asked.buttons, MessageButtons::OkCancel);
            QCOMPARE(asked.icon, MessageIcon::Question);
            QVERIFY(asked.cancelIsDefault);
        }
        tick();
        QCOMPARE(m_fakes->powerOff.calls, powerOffs);
    }

    // logind answers once polkit's password prompt is done: meanwhile the clock goes on and other rows fire,
    // and a refusal is reported when it comes.
    void powerOffAnswerComesLater()
    {
        set("txtAlarm5", QStringLiteral("14:30"));
        set("txtAlarm1", QStringLiteral("14:31"));
        set("txtMsg", QStringLiteral("Still ticking"));
        at(14, 30);
        tick();
        QCOMPARE(m_fakes->powerOff.calls, 1);
        QCOMPARE(field("txtAlarm5")->text(), QString());
        QVERIFY(m_fakes->dialogs.messages.isEmpty());

        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        at(14, 31);
        tick();
        QCOMPARE(messageAt(0), QStringLiteral("Still ticking at 2:31 PM"));

        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        m_fakes->powerOff.refuse(QStringLiteral("Access denied"));
        QCOMPARE(m_fakes->dialogs.messages.size(), 2);
        QCOMPARE(messageAt(1), QStringLiteral("The computer could not be shut down.\n\nAccess denied"));
        QCOMPARE(m_fakes->dialogs.messages.at(1).icon, MessageIcon::Critical);
        QCOMPARE(m_fakes->powerOff.calls, 1);
    }

    // The clock jumps ten minutes forward (or the computer sleeps that long) across two alarms: one 8
    // minutes late only says it was missed, one 3 minutes late rings; the shutdown row in the gap does nothing.
    // Woken from sleep, the window ticks at once.
    void jumpAcrossAlarms()
    {
        set("txtAlarm1", QStringLiteral("2:32 PM"));
        set("txtMsg", QStringLiteral("Call home"));
        set("txtRun1", QStringLiteral("/usr/bin/xclock"));
        set("txtAlarm2", QStringLiteral("14:37"));
        set("Text1", QStringLiteral("/snd/a.wav"));
        set("txtAlarm3", QStringLiteral("2:34 PM")); // missed, a program only
        set("txtRun3", QStringLiteral("notes.txt"));
        set("txtAlarm4", QStringLiteral("14:45")); // after the gap
        set("txtMsg4", QStringLiteral("later"));
        set("txtAlarm5", QStringLiteral("14:35"));
        at(14, 29, 50);
        tick();
        QVERIFY(log().isEmpty());

        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        at(14, 40);
        m_fakes->sleepWatch.wake();
        QCOMPARE(log(),
            (QStringList { "message:Missed alarm at 2:32 PM\n\nCall home", "wave:/snd/a.wav",
                "message:Missed alarm at 2:34 PM" }));
        for (const char* name : { "txtAlarm1", "txtRun1", "txtAlarm2", "txtAlarm3", "txtRun3" })
            QCOMPARE(field(QString::fromLatin1(name))->text(), QStringLiteral(" "));
        QCOMPARE(field("txtAlarm4")->text(), QStringLiteral("14:45"));
        QCOMPARE(field("txtAlarm5")->text(), QStringLiteral("14:35"));
        QCOMPARE(m_fakes->powerOff.calls, 0);

        // Each once.
        log().clear();
        m_fakes->clock.advanceSeconds(1);
        tick();
        QVERIFY(log().isEmpty());
    }

    // Rows in one gap fire in row order, not in the order of their minutes, also while their messages wait.
    void gapInRowOrder()
    {
        set("txtAlarm2", QStringLiteral("14:33"));
        set("txtMsg2", QStringLiteral("second"));
        set("txtAlarm3", QStringLiteral("14:31"));
        set("txtMsg3", QStringLiteral("third"));
        at(14, 30);
        tick();
        at(14, 34);
        tick();
        m_fakes->clock.advanceSeconds(1);
        tick();
        QCOMPARE(log(), (QStringList { "message:second at 2:33 PM", "message:third at 2:31 PM" }));
        m_fakes->dialogs.answerOpen(MessageAnswer::Ok);
        m_fakes->dialogs.answerOpen(MessageAnswer::Ok);
    }

    // A clock set back a minute: the minute comes round again, but a row set anew for it (meant for the
    // next day) does not fire twice in it, and no other row counts the step back as a day gone by.
    void clockSetBack()
    {
        set("txtAlarm1", QStringLiteral("14:30"));
        set("txtMsg", QStringLiteral("Tea"));
        set("txtAlarm3", QStringLiteral("9:00 AM"));
        set("txtMsg3", QStringLiteral("Morning"));
        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        at(14, 30);
        tick();
        QCOMPARE(log(), QStringList { "message:Tea at 2:30 PM" });
        set("txtAlarm1", QStringLiteral("14:30"));
        set("txtMsg", QStringLiteral("Tea"));

        log().clear();
        for (const QTime& when : { QTime(14, 30, 30), QTime(14, 29, 30), QTime(14, 30), QTime(14, 30, 30) }) {
            at(when.hour(), when.minute(), when.second());
            tick();
        }
        QVERIFY2(log().isEmpty(), qPrintable(log().join(QLatin1Char('|'))));

        // The next day it fires again.
        set("txtAlarm3", QStringLiteral(" "));
        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        m_fakes->clock.set(QDateTime(QDate(2025, 3, 7), QTime(14, 30)));
        tick();
        QCOMPARE(log(), QStringList { "message:Tea at 2:30 PM" });
    }

    // A sound whose end is never reported holds the thread until its length is up, past the next alarm's
    // minute: that alarm fires at the first tick after the sound.
    void soundHoldsPastNextMinute()
    {
        set("txtAlarm1", QStringLiteral("14:30"));
        set("Text1", QStringLiteral("/snd/long.wav"));
        set("txtAlarm2", QStringLiteral("14:31"));
        set("txtMsg2", QStringLiteral("second"));
        m_fakes->sound.whilePlaying = [this](const QString&) { m_fakes->clock.advanceSeconds(75); };
        at(14, 30);
        tick();
        QCOMPARE(log(), QStringList { "wave:/snd/long.wav" });

        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        m_fakes->clock.advanceSeconds(1);
        tick();
        QCOMPARE(log(), (QStringList { "wave:/snd/long.wav", "message:second at 2:31 PM" }));
    }

    // The clock set back an hour while a sound held the thread: the minutes waited through on the clock as it
    // now reads still count as unseen.
    void clockSetBackWhileHeld()
    {
        set("txtAlarm1", QStringLiteral("14:40"));
        set("txtAlarm4", QStringLiteral("13:41"));
        set("txtMsg4", QStringLiteral("Back"));
        m_fakes->sound.whilePlaying = [this](const QString&) {
            at(13, 40);
            m_fakes->clock.advanceSeconds(150);
        };
        at(14, 40);
        tick();
        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        tick();
        QCOMPARE(log(), (QStringList { "wave:", "beep", "message:Back at 1:41 PM" }));
    }

    // A field being typed into fires as soon as it reads as the current minute.
    void editedFieldIsReadAgain()
    {
        at(14, 30);
        set("txtAlarm1", QStringLiteral("2:3"));
        tick();
        QVERIFY(log().isEmpty());
        set("txtAlarm1", QStringLiteral("2:30 P"));
        tick();
        QVERIFY(log().isEmpty());
        set("txtAlarm1", QStringLiteral("2:30 PM"));
        tick();
        QCOMPARE(log(), (QStringList { "wave:", "beep" }));
    }

    // With a snooze chosen, a ringing alarm's window offers it beside OK. Chosen, the alarm rings once more
    // that long after the choice: the same message at its new time, without starting its program again, and
    // again with the offer. The row is cleared as ever; the snooze is held apart from it.
    void snoozeFromTheWindow()
    {
        snoozeAtHalfPastTwo();
        const MessageRequest& first = m_fakes->dialogs.messages.constFirst();
        QCOMPARE(first.text, QStringLiteral("Call home at 2:30 PM"));
        QCOMPARE(first.buttons, MessageButtons::OkAlternative);
        QCOMPARE(first.alternativeCaption, QStringLiteral("Snooze 10 Minutes"));
        QVERIFY(first.systemModal);
        QCOMPARE(m_fakes->shell.opened.size(), 1);
        for (const char* name : { "txtAlarm1", "txtMsg", "txtRun1" })
            QCOMPARE(field(QString::fromLatin1(name))->text(), QStringLiteral(" "));
        QCOMPARE(m_window->snoozes().size(), 1);

        at(14, 40, 19);
        tick();
        QVERIFY(log().isEmpty());
        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        at(14, 40, 20);
        tick();
        QCOMPARE(log(), QStringList { "message:Call home at 2:40 PM" });
        QCOMPARE(m_fakes->dialogs.messages.constLast().buttons, MessageButtons::OkAlternative);
        QVERIFY(m_window->snoozes().isEmpty());
        at(14, 40, 21);
        tick();
        at(14, 30);
        tick();
        QCOMPARE(log().size(), 1);
    }

    // A snooze keeps the catch-up rules of the rows: up to five minutes late it rings, later it says it was
    // missed.
    void snoozeOnAMovedClock_data()
    {
        QTest::addColumn<QDateTime>("jumpTo");
        QTest::addColumn<QString>("shown"); // empty: nothing yet
        const QDate day(2025, 3, 6);
        QTest::newRow("4 minutes late") << QDateTime(day, QTime(14, 44, 20)) << "Call home at 2:40 PM";
        QTest::newRow("5 minutes late") << QDateTime(day, QTime(14, 45, 20)) << "Call home at 2:40 PM";
        QTest::newRow("a second more") << QDateTime(day, QTime(14, 45, 21)) << "Missed alarm at 2:40 PM\n\nCall home";
        QTest::newRow("next day") << QDateTime(day.addDays(1), QTime(14, 40, 20))
                                  << "Missed alarm at 2:40 PM\n\nCall home";
    }
    void snoozeOnAMovedClock()
    {
        QFETCH(QDateTime, jumpTo);
        QFETCH(QString, shown);
        snoozeAtHalfPastTwo();
        if (!shown.isEmpty())
            m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        m_fakes->clock.set(jumpTo);
        m_fakes->sleepWatch.wake();
        QCOMPARE(log(), shown.isEmpty() ? QStringList {} : QStringList { QStringLiteral("message:") + shown });
        if (shown.startsWith(QLatin1String("Missed")))
            QCOMPARE(m_fakes->dialogs.messages.constLast().buttons, MessageButtons::Ok);
        QVERIFY(m_window->snoozes().isEmpty());
    }

    // A snooze rings its minutes after it was pressed, whatever the clock's face does meanwhile (a fall-back
    // night sets it back an hour), and tells its time as the clock then reads.
    void snoozeThroughAClockSetBack_data()
    {
        QTest::addColumn<int>("faceSeconds"); // the clock face moves this much, mid-snooze
        QTest::addColumn<QString>("shown");
        QTest::newRow("set back an hour") << -3600 << "Call home at 1:40 PM";
        QTest::newRow("set back a minute") << -60 << "Call home at 2:39 PM";
    }
    void snoozeThroughAClockSetBack()
    {
        QFETCH(int, faceSeconds);
        QFETCH(QString, shown);
        snoozeAtHalfPastTwo();
        m_fakes->clock.advanceSeconds(120);
        tick();
        m_fakes->clock.set(m_fakes->clock.now().addSecs(faceSeconds));
        m_fakes->clock.advanceSeconds(479);
        tick();
        QVERIFY(log().isEmpty());
        m_fakes->clock.advanceSeconds(1);
        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        tick();
        QCOMPARE(log(), QStringList { QStringLiteral("message:") + shown });
        QVERIFY(m_window->snoozes().isEmpty());
    }

    // Alarms as notifications: a ringing message is sent urgent, with the snooze as its action, and the tick
    // goes on at once; the action snoozes it once, and only for its own notification.
    void notificationsWithSnooze()
    {
        QVERIFY(AlarmSettings::setNotifications(true));
        QVERIFY(AlarmSettings::setSnoozeMinutes(5));
        set("txtAlarm1", QStringLiteral("14:30"));
        set("txtMsg", QStringLiteral("Tea & cake"));
        set("txtRun1", QStringLiteral("/usr/bin/xclock"));
        at(14, 30);
        tick();
        QCOMPARE(log(), (QStringList { "notified: Tea & cake at 2:30 PM", "shell:/usr/bin/xclock" }));
        QCOMPARE(field("txtAlarm1")->text(), QStringLiteral(" "));
        const NotificationRequest& sent = server().requests.constFirst();
        QCOMPARE(sent.summary, QStringLiteral("Brightdate"));
        QVERIFY(sent.critical);
        QCOMPARE(sent.actions, (QList<std::pair<QString, QString>> { { "snooze", "Snooze 5 Minutes" } }));
        QVERIFY(m_window->snoozes().isEmpty());

        at(14, 31);
        server().invoke(101, QStringLiteral("default"));
        server().invoke(999, QStringLiteral("snooze"));
        QVERIFY(m_window->snoozes().isEmpty());
        server().invoke(101, QStringLiteral("snooze"));
        server().invoke(101, QStringLiteral("snooze"));
        QCOMPARE(m_window->snoozes().size(), 1);

        log().clear();
        at(14, 36);
        tick();
        tick();
        QCOMPARE(log(), QStringList { "notified: Tea & cake at 2:36 PM" });
        QVERIFY(server().requests.constLast().critical);

        // Snoozed again and slept through: told as missed, quietly, with nothing more to offer.
        server().invoke(102, QStringLiteral("snooze"));
        log().clear();
        at(15, 0);
        m_fakes->sleepWatch.wake();
        QCOMPARE(log(), QStringList { "notified: Missed alarm at 2:41 PM\n\nTea & cake" });
        QVERIFY(!server().requests.constLast().critical);
        QVERIFY(server().requests.constLast().actions.isEmpty());
    }

    // The window stays where no server answers, or one that shows no actions; without a snooze chosen the
    // notification offers none.
    void notificationsFallBackToTheWindow_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<int>("takes");
        QTest::addColumn<int>("snooze");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no server") << QStringList {} << 0 << 5 << "message:Tea at 2:30 PM";
        QTest::newRow("no actions") << QStringList { "body" } << 1 << 5 << "message:Tea at 2:30 PM";
        QTest::newRow("refused") << QStringList { "body", "actions" } << 0 << 5 << "refused: Tea at 2:30 PM";
        QTest::newRow("no snooze") << QStringList { "body", "actions" } << 1 << 0 << "notified: Tea at 2:30 PM";
    }
    void notificationsFallBackToTheWindow()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(int, takes);
        QFETCH(int, snooze);
        QFETCH(QString, expected);
        QVERIFY(AlarmSettings::setNotifications(true));
        QVERIFY(AlarmSettings::setSnoozeMinutes(snooze));
        server().serverCapabilities = capabilities;
        server().takes = takes;
        set("txtAlarm1", QStringLiteral("14:30"));
        set("txtMsg", QStringLiteral("Tea"));
        const bool window = !expected.startsWith(QLatin1String("notified"));
        if (window)
            m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        at(14, 30);
        tick();
        QCOMPARE(log().constFirst(), expected);
        if (window) {
            QCOMPARE(log().constLast(), QStringLiteral("message:Tea at 2:30 PM"));
            QCOMPARE(m_fakes->dialogs.messages.constFirst().alternativeCaption, QStringLiteral("Snooze 5 Minutes"));
        } else {
            QVERIFY(server().requests.constFirst().actions.isEmpty());
        }
    }

    void minimizedCaptionFollowsClock()
    {
        m_window->show();
        tick();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Alarm Clock"));
        m_window->showMinimized();
        QTRY_VERIFY(m_window->isMinimized());
        at(14, 31);
        tick();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("2:31 PM"));
        m_window->showNormal();
        tick();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Alarm Clock"));
    }
};

QTEST_MAIN(TestAlarmTick)
#include "tst_alarmtick.moc"
