#include "fakeservices.h"
#include "frmalarm.h"
#include "frmcountdown.h"
#include "settingsfile.h"
#include "strictwarnings.h"
#include "warnminutes.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

// Warnings ahead of the shutdown time and the countdown at it, on the fake clock, against the fake
// notification server and the fake power-off. Each test has a config folder of its own (ctest's).
class TestShutdownWarnings : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<frmAlarm> m_window;

    QLineEdit* field(const QString& name) const { return m_window->findChild<QLineEdit*>(name); }
    void at(int hour, int minute, int second = 0)
    {
        m_fakes->clock.set(QDateTime(QDate(2025, 3, 6), QTime(hour, minute, second)));
    }
    void tick() { m_window->Timer1Timeout(); }
    QStringList notified() const
    {
        QStringList bodies;
        for (const NotificationRequest& request : m_fakes->notifications.requests)
            bodies << request.body;
        return bodies;
    }
    static frmCountdown* countdownWindow()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<frmCountdown*>(window); found && found->isVisible())
                return found;
        }
        return nullptr;
    }
    static QMessageBox* warningWindow()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("ShutdownWarning") && window->isVisible())
                return qobject_cast<QMessageBox*>(window);
        }
        return nullptr;
    }
    // A shutdown at 6:00 PM, warned at the minutes given, the clock just before it.
    void shutdownAtSix(const QList<int>& warnMinutes, bool prompt = false)
    {
        QVERIFY(WarnMinutes::choose(warnMinutes));
        field("txtAlarm5")->setText(QStringLiteral("6:00 PM"));
        m_window->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(prompt);
    }

private slots:
    void init()
    {
        failOnUnexpectedWarnings();
        QVERIFY(WarnMinutes::choose({}));
        m_fakes = std::make_unique<FakeServices>();
        m_services = std::make_unique<Services>(m_fakes->services());
        m_window = std::make_unique<frmAlarm>(*m_services);
        m_window->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    }

    void cleanup()
    {
        m_window.reset();
        QCOMPARE(m_fakes->dialogs.unusedAnswers(), 0);
        m_services.reset();
        m_fakes.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void readingTheList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept"); // "-": refused
        QTest::newRow("longest first") << "1,5,10"
                                       << "10,5,1";
        QTest::newRow("spaces, twice the same") << " 5 , 10,5 "
                                                << "10,5";
        QTest::newRow("empty is none") << ""
                                       << "";
        QTest::newRow("zero is none") << "0"
                                      << "";
        QTest::newRow("a day less a minute") << "1439"
                                             << "1439";
        QTest::newRow("a whole day") << "1440"
                                     << "-";
        QTest::newRow("zero in a list") << "5,0"
                                        << "-";
        QTest::newRow("negative") << "-5"
                                  << "-";
        QTest::newRow("empty item") << "10,,5"
                                    << "-";
        QTest::newRow("fraction") << "1.5"
                                  << "-";
        QTest::newRow("semicolons") << "10;5"
                                    << "-";
        QTest::newRow("words") << "ten"
                               << "-";
    }
    void readingTheList()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        const std::optional<QList<int>> minutes = WarnMinutes::read(text);
        QCOMPARE(minutes ? WarnMinutes::write(*minutes) : QStringLiteral("-"), kept);
    }

    // The choice is read from the settings file; a file that holds no list (edited by hand) means none.
    void choiceKept()
    {
        QVERIFY(WarnMinutes::choose({ 10, 1 }));
        QCOMPARE(WarnMinutes::chosen(), (QList<int> { 10, 1 }));
        QVERIFY(SettingsFile::setValue(QStringLiteral("Shutdown/WarnMinutes"), QStringLiteral("soon")));
        QCOMPARE(WarnMinutes::chosen(), QList<int> {});
        // Written by hand, unquoted.
        QFile file(SettingsFile::path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Shutdown]\nWarnMinutes=1, 5,10\n");
        file.close();
        QCOMPARE(WarnMinutes::chosen(), (QList<int> { 10, 5, 1 }));
    }

    // One warning at each chosen minute, at its first tick only; a minute no tick saw is not made up; a
    // warning names the time and how long is left.
    void warnings()
    {
        shutdownAtSix({ 10, 5, 2, 1 });
        at(17, 49, 59);
        tick();
        QCOMPARE(notified(), QStringList {});
        at(17, 50);
        tick();
        at(17, 50, 30);
        tick();
        QCOMPARE(notified(), (QStringList { "The computer shuts down at 6:00 PM, in 10 minutes." }));
        const NotificationRequest& first = m_fakes->notifications.requests.constFirst();
        QCOMPARE(first.summary, QStringLiteral("Shut Down Computer"));
        QVERIFY(!first.critical);

        // Asleep from 5:54 to 5:58:30: the 5-minute warning is not given late.
        at(17, 54);
        tick();
        at(17, 58, 30);
        m_fakes->sleepWatch.wake();
        at(17, 59);
        tick();
        QCOMPARE(notified(),
            (QStringList { "The computer shuts down at 6:00 PM, in 10 minutes.",
                "The computer shuts down at 6:00 PM, in 2 minutes.",
                "The computer shuts down at 6:00 PM, in 1 minute." }));
        QCOMPARE(m_fakes->powerOff.calls, 0);
        QVERIFY(!countdownWindow());
    }

    // Past midnight, and a time changed between two warnings: each shutdown time gets its own.
    void warningsAcrossMidnightAndChanges()
    {
        QVERIFY(WarnMinutes::choose({ 30, 5 }));
        field("txtAlarm5")->setText(QStringLiteral("0:10"));
        at(23, 40);
        tick();
        field("txtAlarm5")->setText(QStringLiteral("0:15"));
        at(23, 45);
        tick();
        QCOMPARE(notified(),
            (QStringList { "The computer shuts down at 12:10 AM, in 30 minutes.",
                "The computer shuts down at 12:15 AM, in 30 minutes." }));
    }

    // With no notification server, each warning shows in a small window that waits for nobody; the next
    // warning, and the countdown, replace it. It offers to cancel or put off the shutdown beside OK.
    void warningWindowWithoutServer()
    {
        m_fakes->notifications.takes = 0;
        shutdownAtSix({ 5, 1 });
        at(17, 55);
        tick();
        const QPointer<QMessageBox> first = warningWindow();
        QVERIFY(first);
        QCOMPARE(first->text(), QStringLiteral("The computer shuts down at 6:00 PM, in 5 minutes."));
        QCOMPARE(first->windowTitle(), QStringLiteral("Shut Down Computer"));
        QVERIFY(!first->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        QStringList captions;
        for (QAbstractButton* button : first->buttons())
            captions << button->text();
        captions.sort();
        QCOMPARE(captions, (QStringList { "Cancel Shutdown", "OK", "Postpone 10 Minutes" }));

        at(17, 59);
        tick();
        QVERIFY(!first || !first->isVisible());
        QMessageBox* second = warningWindow();
        QVERIFY(second);
        QCOMPARE(second->text(), QStringLiteral("The computer shuts down at 6:00 PM, in 1 minute."));

        at(18, 0);
        tick();
        QVERIFY(countdownWindow());
        QVERIFY(!warningWindow());
    }

    // A warning's own buttons do what the countdown's do, and the window goes with the time it told of.
    void warningWindowAnswers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::newRow("Cancel Shutdown") << "Cancel Shutdown"
                                         << "";
        QTest::newRow("Postpone 10 Minutes") << "Postpone 10 Minutes"
                                             << "6:10 PM";
    }
    void warningWindowAnswers()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        m_fakes->notifications.takes = 0;
        shutdownAtSix({ 5, 1 });
        at(17, 59);
        tick();
        const QPointer<QMessageBox> window = warningWindow();
        QVERIFY(window);
        for (QAbstractButton* offered : window->buttons()) {
            if (offered->text() == button)
                offered->click();
        }
        QVERIFY(!warningWindow());
        QCOMPARE(this->field("txtAlarm5")->text(), field);
        at(18, 0);
        tick();
        QVERIFY(!countdownWindow());
        QVERIFY(!warningWindow());
        if (!field.isEmpty()) {
            at(18, 5);
            tick();
            QCOMPARE(warningWindow()->text(), QStringLiteral("The computer shuts down at 6:10 PM, in 5 minutes."));
        }
        QCOMPARE(m_fakes->powerOff.calls, 0);
    }

    // Typing across a warning's minute: the warning takes no key, and no key meant for the field (a Space,
    // Return) dismisses it.
    void typingAcrossAWarning()
    {
        m_fakes->notifications.takes = 0;
        shutdownAtSix({ 5 });
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QLineEdit* message = field("txtMsg");
        message->setFocus();
        QCOMPARE(QApplication::focusWidget(), message);
        message->clear();
        at(17, 54, 59);
        tick();
        // Each key goes where the keyboard is, as a person's would.
        const auto type = [](const QString& keys) {
            for (const QChar key : keys) {
                QWidget* focus = QApplication::focusWidget();
                QVERIFY2(focus, "no widget has the keyboard");
                QTest::keyClick(focus, key.toLatin1());
            }
        };
        const auto press = [](Qt::Key key) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY2(focus, "no widget has the keyboard");
            QTest::keyClick(focus, key);
        };
        type(QStringLiteral("Buy milk and bre"));
        at(17, 55);
        tick();
        QMessageBox* warning = warningWindow();
        QVERIFY(warning);
        QCOMPARE(QApplication::activeWindow(), m_window.get());
        QCOMPARE(QApplication::focusWidget(), message);
        type(QStringLiteral("ad "));
        press(Qt::Key_Return);
        press(Qt::Key_Space);
        QCOMPARE(message->text(), QStringLiteral("Buy milk and bread  "));
        QCOMPARE(warningWindow(), warning);
        for (QAbstractButton* button : warning->buttons()) {
            QVERIFY(!qobject_cast<QPushButton*>(button)->isDefault());
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        }
    }

    // The countdown's answers, and its end. The field holds the time while the countdown is up.
    void countdown_data()
    {
        QTest::addColumn<QString>("button"); // empty: let time pass
        QTest::addColumn<int>("seconds"); // how long, on both clocks
        QTest::addColumn<int>("powerOffs");
        QTest::addColumn<QString>("field");
        QTest::newRow("Cancel") << "cmdCancel" << 0 << 0 << "";
        QTest::newRow("Postpone 10 Minutes") << "cmdPostpone" << 0 << 0 << "6:10 PM";
        QTest::newRow("Shut Down Now") << "cmdShutDown" << 0 << 1 << "";
        QTest::newRow("59 seconds later") << "" << 59 << 0 << "6:00 PM";
        QTest::newRow("60 seconds later") << "" << 60 << 1 << "";
    }
    void countdown()
    {
        QFETCH(QString, button);
        QFETCH(int, seconds);
        QFETCH(int, powerOffs);
        QFETCH(QString, field);
        shutdownAtSix({ 1 });
        at(18, 0);
        tick();
        QCOMPARE(m_fakes->powerOff.calls, 0);
        frmCountdown* window = countdownWindow();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Shut Down Computer"));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblCountdown"))->text(),
            QStringLiteral("The computer shuts down in 60 seconds."));
        QCOMPARE(this->field("txtAlarm5")->text(), QStringLiteral("6:00 PM"));

        if (!button.isEmpty())
            window->findChild<QPushButton*>(button)->click();
        m_fakes->clock.advanceSeconds(seconds);
        tick();
        QCOMPARE(m_fakes->powerOff.calls, powerOffs);
        QCOMPARE(this->field("txtAlarm5")->text(), field);
        QCOMPARE(bool(countdownWindow()), powerOffs == 0 && field == QLatin1String("6:00 PM"));
        if (countdownWindow()) {
            QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblCountdown"))->text(),
                QStringLiteral("The computer shuts down in 1 second."));
        }
        QVERIFY(m_fakes->dialogs.messages.isEmpty());
    }

    // Put off, the shutdown is warned of again and counts down again at its new time.
    void postponedComesAgain()
    {
        shutdownAtSix({ 5 });
        at(18, 0);
        tick();
        countdownWindow()->findChild<QPushButton*>(QStringLiteral("cmdPostpone"))->click();
        at(18, 5);
        tick();
        QCOMPARE(notified().constLast(), QStringLiteral("The computer shuts down at 6:10 PM, in 5 minutes."));
        at(18, 10);
        tick();
        QVERIFY(countdownWindow());
        countdownWindow()->findChild<QPushButton*>(QStringLiteral("cmdShutDown"))->click();
        QCOMPARE(m_fakes->powerOff.calls, 1);
    }

    // The shutdown never comes late: asleep through the countdown's end, or the clock moved past it, the
    // computer stays on and says so. A clock set back does not stretch the minute.
    void countdownOnAMovedClock_data()
    {
        QTest::addColumn<int>("faceSeconds"); // the clock face moves this much, the monotonic clock not
        QTest::addColumn<int>("passedSeconds"); // then time passes on both
        QTest::addColumn<int>("powerOffs");
        QTest::newRow("asleep for an hour") << 3600 << 0 << 0;
        QTest::newRow("clock set 2 minutes on") << 120 << 0 << 0;
        QTest::newRow("woken 4 seconds after the end") << 64 << 0 << 1;
        QTest::newRow("clock set an hour back") << -3600 << 60 << 1;
    }
    void countdownOnAMovedClock()
    {
        QFETCH(int, faceSeconds);
        QFETCH(int, passedSeconds);
        QFETCH(int, powerOffs);
        shutdownAtSix({ 1 });
        at(18, 0);
        tick();
        QVERIFY(countdownWindow());
        if (powerOffs == 0)
            m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        bool countdownGone = false;
        m_fakes->dialogs.whileMessageShown = [&](const MessageRequest&) { countdownGone = !countdownWindow(); };
        m_fakes->clock.set(m_fakes->clock.now().addSecs(faceSeconds));
        m_fakes->clock.advanceSeconds(passedSeconds);
        m_fakes->sleepWatch.wake();
        QCOMPARE(m_fakes->powerOff.calls, powerOffs);
        QVERIFY(!countdownWindow());
        QCOMPARE(field("txtAlarm5")->text(), QString());
        if (powerOffs == 0) {
            QCOMPARE(m_fakes->dialogs.messages.constFirst().text, QStringLiteral("Missed shutdown at 6:00 PM"));
            // The message waits for the person: the countdown is not left up behind it.
            QVERIFY(countdownGone);
        }
    }

    // The countdown runs its full minute from when it is shown, also when a sound of the same minute held the
    // clock for most of it, or past it; an alarm's message left open does not hold it back either.
    void countdownFromWhenShown_data()
    {
        QTest::addColumn<int>("heldSeconds"); // a sound at 6:00 PM plays this long; -1: a message left open
        QTest::newRow("held to :50") << 50;
        QTest::newRow("held past the minute") << 63;
        QTest::newRow("a message left open") << -1;
    }
    void countdownFromWhenShown()
    {
        QFETCH(int, heldSeconds);
        shutdownAtSix({ 1 });
        field("txtAlarm1")->setText(QStringLiteral("6:00 PM"));
        if (heldSeconds < 0) {
            field("txtAlarm1")->setText(QStringLiteral("5:59 PM"));
            field("txtMsg")->setText(QStringLiteral("Save your work"));
            at(17, 59);
            tick();
        } else {
            m_fakes->sound.whilePlaying = [&](const QString&) { m_fakes->clock.advanceSeconds(heldSeconds); };
        }
        at(18, 0);
        tick();
        frmCountdown* window = countdownWindow();
        QVERIFY(window);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblCountdown"))->text(),
            QStringLiteral("The computer shuts down in 60 seconds."));
        m_fakes->clock.advanceSeconds(59);
        tick();
        QCOMPARE(m_fakes->powerOff.calls, 0);
        m_fakes->clock.advanceSeconds(1);
        tick();
        QCOMPARE(m_fakes->powerOff.calls, 1);
        if (heldSeconds < 0) {
            QCOMPARE(m_fakes->dialogs.openText(), QStringLiteral("Save your work at 5:59 PM"));
            m_fakes->dialogs.answerOpen(MessageAnswer::Ok);
        }
    }

    // The countdown stands over the alarm clock, and a screen reader hears it as a dialog named by its title.
    void countdownPlacedAndAnnounced()
    {
        m_window->show();
        m_window->move(40, 60);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        shutdownAtSix({ 1 });
        at(18, 0);
        tick();
        frmCountdown* window = countdownWindow();
        QVERIFY(window);
        const QPoint offset = window->frameGeometry().center() - m_window->frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Dialog);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Shut Down Computer"));
    }

    // Ticked, "Prompt before Shut Down" asks as it always has: no countdown, only OK shuts down.
    void promptStillAsks()
    {
        shutdownAtSix({ 1 }, true);
        at(17, 59);
        tick();
        m_fakes->dialogs.answerMessage(MessageAnswer::Cancel);
        at(18, 0);
        tick();
        QVERIFY(!countdownWindow());
        QCOMPARE(m_fakes->log,
            (QStringList { "notified: The computer shuts down at 6:00 PM, in 1 minute.",
                "message:Are you sure you want to Shut Down your Computer?" }));
        QCOMPARE(m_fakes->powerOff.calls, 0);
    }

    // Without warnings there is no countdown: the shutdown comes at once, as it always has.
    void noWarningsNoCountdown()
    {
        shutdownAtSix({});
        at(18, 0);
        tick();
        QVERIFY(!countdownWindow());
        QCOMPARE(m_fakes->log, QStringList { "poweroff" });
    }

    // Closing the alarm clock drops the shutdown under way, and the countdown window goes with it; Escape
    // on the countdown is Cancel.
    void closingStopsTheCountdown()
    {
        shutdownAtSix({ 1 });
        at(18, 0);
        tick();
        QTest::keyClick(countdownWindow(), Qt::Key_Escape);
        QVERIFY(!countdownWindow());
        QCOMPARE(field("txtAlarm5")->text(), QString());

        field("txtAlarm5")->setText(QStringLiteral("6:01 PM"));
        at(18, 1);
        tick();
        QVERIFY(countdownWindow());
        m_window->close();
        QVERIFY(!countdownWindow());
        m_fakes->clock.advanceSeconds(60);
        tick();
        QCOMPARE(m_fakes->powerOff.calls, 0);
    }
};

QTEST_MAIN(TestShutdownWarnings)
#include "tst_shutdownwarnings.moc"
