/*
 * Checks the alarm window's fixed shape and its handling of the keyboard, focus, captions, time
 * checks and file pickers, leaving the ticking alone. For each test, init builds fake services
 * with the clock at 2:30:10 PM and a new window over them. Cleanup destroys them in the reverse
 * order, then fails if a queued dialog answer went unused or a top-level widget is left over.
 * Tests queue answers on the fake dialogs before the action that opens a dialog, and then read
 * back what the fakes recorded: message texts, titles, buttons, and file-dialog names, filters and
 * folders.
 */
#include "accesskeys.h"
#include "desktopstyle.h"
#include "fakeservices.h"
#include "frmalarm.h"
#include "strictwarnings.h"
#include "twips.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

class TestFrmAlarm : public QObject
{
    Q_OBJECT

private:
    // Owns the fake clock, dialogs and file picker that the window talks to through m_services; it
    // must outlive both the services and the window.
    std::unique_ptr<FakeServices> m_fakes;
    // Created with new in init and deleted in cleanup, only after the window that holds a
    // reference to it is gone; promptCheckBox builds a second window over the same services.
    Services* m_services = nullptr;
    std::unique_ptr<frmAlarm> m_window;

    // Looks a child up by object name and class, and aborts the whole run with qFatal instead of
    // returning null, so a renamed control stops the tests at once rather than crashing them on a
    // null dereference.
    template <typename T> T* control(const char* name) const
    {
        T* found = m_window->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    // Keyboard focus, Tab and access keys only reach an active window. A failed QVERIFY here
    // returns from this helper only, but the test is already recorded as failed.
    void showActive()
    {
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    // Puts the focus into a field and takes it to the next control, as Tab does.
    void leave(const char* field)
    {
        // TabFocusReason makes the field's focus count as Tab-given before the real Tab key moves
        // it on.
        auto* edit = control<QLineEdit>(field);
        edit->setFocus(Qt::TabFocusReason);
        QVERIFY(edit->hasFocus());
        // The key goes through the window's focus chain, so the focus-out carries a Tab reason;
        // that is the kind of focus loss that triggers the time check, unlike those in
        // noCheckWhenWindowLosesFocus.
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(!edit->hasFocus());
    }

private slots:
    // The layout as drawn: at the font its twips were drawn for, each control lies where the table puts it.
    void initTestCase() { QApplication::setFont(designFont(8)); }

    void init()
    {
        failOnUnexpectedWarnings();
        m_fakes = std::make_unique<FakeServices>();
        // Set before the window is built; caption relies on it reading 2:30 PM, and on 60 seconds
        // more reading 2:31 PM.
        m_fakes->clock.set(QDateTime(QDate(2025, 3, 6), QTime(14, 30, 10)));
        m_services = new Services(m_fakes->services());
        m_window = std::make_unique<frmAlarm>(*m_services);
    }

    // The window goes first because it refers to the services, and the services go before the
    // fakes they were built from.
    void cleanup()
    {
        m_window.reset();
        // A queued answer that no dialog consumed means an expected dialog never appeared, so the
        // test fails here even if its own checks passed.
        QCOMPARE(m_fakes->dialogs.unusedAnswers(), 0);
        delete m_services;
        m_fakes.reset();
        // A window or dialog still open here would leak into the next test's focus and activation.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // Each row gives an object name, the exact class name, the caption or starting text, and a
    // rectangle in twips as x, y, width, height.
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("twips");
        const auto row = [](const char* name, const char* type, const QString& text, QRect rect) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(type) << text << rect;
        };
        // Fields start out holding a single space rather than nothing; only Text1 starts empty.
        const QString blank = QStringLiteral(" ");
        row("Label2", "QLabel", "Time Now", { 480, 240, 855, 255 });
        row("lblTime", "QLabel", blank, { 1560, 120, 2535, 495 });
        row("Label3", "QLabel", "Alarm &1", { 120, 720, 615, 255 });
        row("Label1", "QLabel", "Enter a Message", { 1080, 720, 1215, 255 });
        row("Label4", "QLabel", "Run a Program", { 2520, 720, 1215, 255 });
        row("txtAlarm1", "QLineEdit", blank, { 120, 960, 855, 285 });
        row("txtMsg", "QLineEdit", blank, { 1080, 960, 1335, 285 });
        row("txtRun1", "QLineEdit", blank, { 2520, 960, 1695, 285 });
        row("cmdRun", "QPushButton", ":::", { 4200, 960, 375, 285 });
        row("Label5", "QLabel", "Alarm &2", { 120, 1320, 615, 255 });
        row("Label6", "QLabel", "Enter a Message", { 1080, 1320, 1215, 255 });
        row("Label7", "QLabel", "Run a Program", { 2520, 1320, 1215, 255 });
        row("txtAlarm2", "QLineEdit", blank, { 120, 1560, 855, 285 });
        row("txtMsg2", "QLineEdit", blank, { 1080, 1560, 1335, 285 });
        row("txtRun2", "QLineEdit", blank, { 2520, 1560, 1695, 285 });
        row("Command1", "QPushButton", ":::", { 4200, 1560, 375, 285 });
        row("Label8", "QLabel", "Alarm &3", { 120, 1920, 615, 255 });
        row("Label9", "QLabel", "Enter a Message", { 1080, 1920, 1215, 255 });
        row("Label10", "QLabel", "Run a Program", { 2520, 1920, 1215, 255 });
        row("txtAlarm3", "QLineEdit", blank, { 120, 2160, 855, 285 });
        row("txtMsg3", "QLineEdit", blank, { 1080, 2160, 1335, 285 });
        row("txtRun3", "QLineEdit", blank, { 2520, 2160, 1695, 285 });
        row("Command2", "QPushButton", ":::", { 4200, 2160, 375, 285 });
        row("Label11", "QLabel", "Alarm &4", { 120, 2520, 615, 255 });
        row("Label12", "QLabel", "Enter a Message", { 1080, 2520, 1215, 255 });
        row("Label13", "QLabel", "Run a Program", { 2520, 2520, 1215, 255 });
        row("txtAlarm4", "QLineEdit", blank, { 120, 2760, 855, 285 });
        row("txtMsg4", "QLineEdit", blank, { 1080, 2760, 1335, 285 });
        row("txtRun4", "QLineEdit", blank, { 2520, 2760, 1695, 285 });
        row("Command3", "QPushButton", ":::", { 4200, 2760, 375, 285 });
        row("Label14", "QLabel", "Shut &Down Windows at", { 120, 3240, 1815, 255 });
        row("txtAlarm5", "QLineEdit", blank, { 2040, 3240, 855, 285 });
        // The check box carries its own name as text and is only 135 twips wide; its visible
        // caption is Label15 beside it.
        row("Check1", "QCheckBox", "Check1", { 3120, 3240, 135, 315 });
        row("Label15", "QLabel", "&Prompt before Shut Down", { 3360, 3240, 1215, 375 });
        row("Label16", "QLabel", "&Wave Sound", { 120, 3720, 975, 255 });
        row("Text1", "QLineEdit", "", { 1320, 3720, 2775, 285 });
        row("Command4", "QPushButton", ":::", { 4080, 3720, 375, 285 });
        row("cmdAlarm", "QPushButton", "&Send to Tray", { 120, 4200, 1695, 375 });
        row("cmdClose", "QPushButton", "&Close ", { 2880, 4200, 1695, 375 });
    }
    // The design rectangle is converted to pixels under the design font set in initTestCase.
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QString, text);
        QFETCH(QRect, twips);
        auto* widget = m_window->findChild<QWidget*>(name);
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), type);
        // A caption larger than drawn takes the free room beside or below it; nothing else moves.
        const QRect designed = twipsToRect({ twips.x(), twips.y(), twips.width(), twips.height() });
        const QRect placed = widget->geometry();
        // The top-left corner must always match exactly; only the size may grow.
        QCOMPARE(placed.topLeft(), designed.topLeft());
        // A wider control is allowed only when its caption, measured without the '&' access-key
        // marker, really needs more than the designed width, and even then it may only grow. For
        // example, "Shut &Down Windows at" is measured as "Shut Down Windows at".
        if (placed.width() != designed.width()) {
            QVERIFY2(widget->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&'))) > designed.width(),
                qPrintable(name));
            QVERIFY(placed.width() > designed.width());
        }
        // A taller control is allowed only for a word-wrapping label whose height at its placed
        // width exceeds the design, and then it may only grow.
        if (placed.height() != designed.height()) {
            auto* label = qobject_cast<QLabel*>(widget);
            QVERIFY2(label && label->wordWrap() && label->heightForWidth(placed.width()) > designed.height(),
                qPrintable(name));
            QVERIFY(placed.height() > designed.height());
        }
        // Every class listed in the table has a "text" property, so one generic read serves
        // labels, fields, buttons and the check box.
        QCOMPARE(widget->property("text").toString(), text);
    }

    void windowAndTimer()
    {
        // The window starts at its designed size of 4680 by 4665 twips.
        QCOMPARE(m_window->size(), twipsToRect({ 0, 0, 4680, 4665 }).size());
        QVERIFY(!(m_window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(m_window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!control<QCheckBox>("Check1")->isChecked());
        const QFont clockFont = control<QLabel>("lblTime")->font();
        QCOMPARE(clockFont.pointSize(), 18);
        QVERIFY(clockFont.bold());

        auto* timer = m_window->findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        // The clock timer runs every 500 ms from construction, and closing the window stops it.
        QCOMPARE(timer->interval(), 500);
        QVERIFY(timer->isActive());
        m_window->close();
        QVERIFY(!timer->isActive());
    }

    // Tab runs through the picker buttons first, then each alarm row left to right, then the buttons and the
    // shutdown row.
    void focusOrder()
    {
        const QStringList expected { "cmdRun", "Command1", "Command2", "Command3", "txtAlarm1", "txtMsg", "txtRun1",
            "txtAlarm2", "txtMsg2", "txtRun2", "txtAlarm3", "txtMsg3", "txtRun3", "txtAlarm4", "txtMsg4", "txtRun4",
            "cmdAlarm", "cmdClose", "txtAlarm5", "Check1", "Text1", "Command4" };
        QStringList chain;
        // The walk starts at the first picker button and follows nextInFocusChain, keeping only
        // widgets that accept Tab focus, so labels drop out.
        auto* widget = control<QWidget>("cmdRun");
        do {
            if (widget->focusPolicy() & Qt::TabFocus)
                chain << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != control<QWidget>("cmdRun") && chain.size() < 40);
        QCOMPARE(chain, expected);
    }

    // Shrinking would cut captions and fields; growing is allowed.
    void minimumSize()
    {
        // The designed size is also the minimum: a resize to 100 by 80 is clamped back to it,
        // while a larger size is kept exactly.
        const QSize design = twipsToRect({ 0, 0, 4680, 4665 }).size();
        QCOMPARE(m_window->minimumSize(), design);
        m_window->resize(100, 80);
        QCOMPARE(m_window->size(), design);
        m_window->resize(design + QSize(50, 40));
        QCOMPARE(m_window->size(), design + QSize(50, 40));
    }

    // A person who starts typing types the first alarm's time, and Tab goes on along the row.
    void firstFocus()
    {
        showActive();
        // The first alarm's time field holds the focus when the window is first activated.
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("txtAlarm1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("txtMsg"));
    }

    // An empty list means no two controls on the window share an access key.
    void accessKeysDoNotClash() { QCOMPARE(accessKeyClashes(m_window.get()), QStringList()); }

    // Each access key reaches its control: a field takes the focus, the check box ticks, a button does its work.
    void accessKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focused");
        QTest::newRow("Alarm 1") << int(Qt::Key_1) << "txtAlarm1";
        QTest::newRow("Alarm 2") << int(Qt::Key_2) << "txtAlarm2";
        QTest::newRow("Alarm 3") << int(Qt::Key_3) << "txtAlarm3";
        QTest::newRow("Alarm 4") << int(Qt::Key_4) << "txtAlarm4";
        QTest::newRow("Shut Down Windows at") << int(Qt::Key_D) << "txtAlarm5";
        QTest::newRow("Prompt before Shut Down") << int(Qt::Key_P) << "Check1";
        QTest::newRow("Wave Sound") << int(Qt::Key_W) << "Text1";
        QTest::newRow("Send to Tray") << int(Qt::Key_S) << "cmdAlarm";
        QTest::newRow("Close") << int(Qt::Key_C) << "cmdClose";
    }
    void accessKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, focused);
        showActive();
        auto* target = control<QWidget>(qPrintable(focused));
        // QCheckBox is a QAbstractButton, so the prompt row is checked through its clicked signal
        // like the push buttons. QTRY_COMPARE waits because a button reached by its shortcut can
        // emit clicked after a short delay.
        if (auto* button = qobject_cast<QAbstractButton*>(target)) {
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            QTest::keyClick(m_window.get(), Qt::Key(key), Qt::AltModifier);
            QTRY_COMPARE(clicked.size(), 1);
        } else {
            // For fields, the key goes to the window and the labelled field must end up with the
            // focus.
            QTest::keyClick(m_window.get(), Qt::Key(key), Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), target);
        }
    }

    // The prompt's box is narrower than most styles' indicators: it still shows whole, and its text ticks it.
    void promptCheckBox_data() { addDesktopStyleRows(); }
    void promptCheckBox()
    {
        QFETCH(QString, style);
        // The window as the desktop's style draws it.
        const DesktopStyle drawnBy(style);
        QVERIFY(drawnBy.chosen());
        // The window is rebuilt while drawnBy is alive, so its controls are created under that
        // style; assigning to the unique_ptr destroys the first window.
        m_window = std::make_unique<frmAlarm>(*m_services);
        auto* Check1 = control<QCheckBox>("Check1");
        QStyleOptionButton option;
        option.initFrom(Check1);
        // The indicator is asked for with the box's own style options, and it must lie wholly
        // inside the narrow 135-twip box.
        const QRect indicator = Check1->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, Check1);
        QVERIFY2(Check1->rect().contains(indicator),
            qPrintable(QStringLiteral("indicator at %1,%2 %3x%4 in a box of %5x%6")
                           .arg(indicator.x())
                           .arg(indicator.y())
                           .arg(indicator.width())
                           .arg(indicator.height())
                           .arg(Check1->width())
                           .arg(Check1->height())));

        showActive();
        auto* Label15 = control<QLabel>("Label15");
        // A click in the middle of the label ticks the box.
        QTest::mouseClick(Label15, Qt::LeftButton);
        QVERIFY(Check1->isChecked());
        // A second click near the label's bottom-right corner, 2 pixels in, unticks it, so the
        // whole label area toggles the box and not just the start of its text.
        QTest::mouseClick(Label15, Qt::LeftButton, {}, QPoint(Label15->width() - 2, Label15->height() - 2));
        QVERIFY(!Check1->isChecked());
    }

    // The pickers' ":::" tells nothing: each says what it chooses, to the eye as to a screen reader.
    void pickerTooltips()
    {
        for (const char* name : { "cmdRun", "Command1", "Command2", "Command3", "Command4" }) {
            auto* picker = control<QPushButton>(name);
            // The tooltip must equal the accessible name, so sighted users and screen-reader users
            // are told the same thing.
            QVERIFY2(picker->accessibleName().startsWith(QStringLiteral("Choose a ")), name);
            QCOMPARE(picker->toolTip(), picker->accessibleName());
        }
    }

    // A plain top-level widget is a "filler" to a screen reader; this window is announced as a window.
    void accessibleAsWindow()
    {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(m_window.get());
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Chimewatch"));
    }

    void caption()
    {
        // Before it is first shown, the title is the window's object caption; showing it switches
        // the title to "Alarm Clock".
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Chimewatch"));
        showActive();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Alarm Clock"));

        // Send to Tray minimizes the window, and a minimized window shows the time as its title.
        QTest::mouseClick(control<QPushButton>("cmdAlarm"), Qt::LeftButton);
        QTRY_VERIFY(m_window->isMinimized());
        QCOMPARE(m_window->windowTitle(), QStringLiteral("2:30 PM"));
        // Each tick keeps the minimized caption on the clock.
        m_fakes->clock.advanceSeconds(60);
        // The tick is called directly instead of waiting for the 500 ms timer.
        m_window->Timer1Timeout();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("2:31 PM"));

        m_window->showNormal();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Alarm Clock"));
    }

    void closeAsksNothing()
    {
        showActive();
        // Even with an alarm set, closing asks no question.
        control<QLineEdit>("txtAlarm1")->setText(QStringLiteral("3:00 PM"));
        QTest::mouseClick(control<QPushButton>("cmdClose"), Qt::LeftButton);
        QVERIFY(!m_window->isVisible());
        QVERIFY(m_fakes->dialogs.messages.isEmpty());
    }

    void timeCheck_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("rejected");
        // A single space counts as an unset alarm and passes, while a truly empty field is
        // rejected.
        QTest::newRow("blank") << " " << false;
        QTest::newRow("12-hour, kept as typed") << "7:30 pm" << false;
        QTest::newRow("24-hour") << "23:59" << false;
        QTest::newRow("date") << "3/6/2025" << false;
        QTest::newRow("letters") << "abc" << true;
        QTest::newRow("empty") << "" << true;
    }
    void timeCheck()
    {
        QFETCH(QString, typed);
        QFETCH(bool, rejected);
        showActive();
        auto* field = control<QLineEdit>("txtAlarm2");
        field->setText(typed);
        // The rejection message is shown through the fake dialogs, so its answer must be queued
        // before the focus leaves.
        if (rejected)
            m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        leave("txtAlarm2");
        // QTRY_COMPARE allows the check to run after the focus-out event, not within it.
        QTRY_COMPARE(m_fakes->dialogs.messages.size(), rejected ? 1 : 0);
        QTest::qWait(20); // a check that should not come must not come late either
        QCOMPARE(m_fakes->dialogs.messages.size(), rejected ? 1 : 0);
        // A rejected field is emptied, and an accepted one keeps the text as typed, with no
        // reformatting such as "7:30 pm" becoming "7:30 PM".
        QCOMPARE(field->text(), rejected ? QString() : typed);
        if (rejected) {
            const MessageRequest& message = m_fakes->dialogs.messages.constFirst();
            QCOMPARE(message.text, QStringLiteral("Please enter a valid time. Example: 11:59 AM"));
            QCOMPARE(message.title, QStringLiteral("Brightdate"));
            QCOMPARE(message.icon, MessageIcon::Critical);
            QCOMPARE(message.buttons, MessageButtons::Ok);
            // The focus stays where the user took it.
            QVERIFY(control<QLineEdit>("txtMsg2")->hasFocus());
        }
    }

    // An emptied field (also the shutdown field after it fired) fails again at each later focus loss.
    void emptiedFieldFailsAgain()
    {
        showActive();
        QTest::keyClicks(control<QLineEdit>("txtAlarm5"), QStringLiteral("abc"));
        // Two answers are queued, one for each focus loss, since the emptied field is rejected
        // just like the "empty" row of timeCheck.
        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        m_fakes->dialogs.answerMessage(MessageAnswer::Ok);
        leave("txtAlarm5");
        QTRY_COMPARE(m_fakes->dialogs.messages.size(), 1);
        QCOMPARE(control<QLineEdit>("txtAlarm5")->text(), QString());
        leave("txtAlarm5");
        QTRY_COMPARE(m_fakes->dialogs.messages.size(), 2);
        QCOMPARE(control<QLineEdit>("txtAlarm5")->text(), QString());
    }

    // Switching to another window or opening a context menu is no move to another control: no check.
    void noCheckWhenWindowLosesFocus_data()
    {
        QTest::addColumn<int>("reason");
        QTest::newRow("window deactivated") << int(Qt::ActiveWindowFocusReason);
        QTest::newRow("context menu") << int(Qt::PopupFocusReason);
    }
    void noCheckWhenWindowLosesFocus()
    {
        QFETCH(int, reason);
        showActive();
        auto* field = control<QLineEdit>("txtAlarm3");
        field->setText(QStringLiteral("abc"));
        // The focus-out event is sent straight to the field without really moving the focus, so
        // only its reason differs from a Tab.
        QFocusEvent focusOut(QEvent::FocusOut, Qt::FocusReason(reason));
        QCoreApplication::sendEvent(field, &focusOut);
        // This gives a deferred check time to appear if one were going to.
        QTest::qWait(20);
        QVERIFY(m_fakes->dialogs.messages.isEmpty());
        QCOMPARE(field->text(), QStringLiteral("abc"));
    }

    void programPicker()
    {
        auto* txtRun2 = control<QLineEdit>("txtRun2");
        // The fake returns this path as the chosen file; a std::nullopt answer below stands for a
        // cancelled dialog.
        m_fakes->dialogs.answerFileOpen(QStringLiteral("/opt/tools/x"));
        QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(txtRun2->text(), QStringLiteral("/opt/tools/x"));
        QCOMPARE(m_fakes->dialogs.fileOpens.constLast().fileName, QString());
        QCOMPARE(m_fakes->dialogs.fileOpens.constLast().filter, QStringLiteral("Program Files (*.exe)|*.exe"));
        // CDB() exposes the one file-dialog state that all the pickers share, FileName and
        // CancelError among it, which is why one picker's choice shows up in the next.
        QVERIFY(m_window->CDB().CancelError);

        // The wave picker opens with the path the program picker left.
        m_fakes->dialogs.answerFileOpen(std::nullopt);
        QTest::mouseClick(control<QPushButton>("Command4"), Qt::LeftButton);
        QCOMPARE(m_fakes->dialogs.fileOpens.constLast().fileName, QStringLiteral("/opt/tools/x"));
        QCOMPARE(m_fakes->dialogs.fileOpens.constLast().filter, QStringLiteral("Wav Files (*.wav)|*.wav;"));
        QCOMPARE(control<QLineEdit>("Text1")->text(), QString());

        // A program picker always starts empty; its cancel keeps the field and clears the shared name.
        m_fakes->dialogs.answerFileOpen(std::nullopt);
        QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(m_fakes->dialogs.fileOpens.constLast().fileName, QString());
        QCOMPARE(txtRun2->text(), QStringLiteral("/opt/tools/x"));
        QCOMPARE(m_window->CDB().FileName, QString());
    }

    void pickerRows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::newRow("row 1") << "cmdRun"
                               << "txtRun1";
        QTest::newRow("row 2") << "Command1"
                               << "txtRun2";
        QTest::newRow("row 3") << "Command2"
                               << "txtRun3";
        QTest::newRow("row 4") << "Command3"
                               << "txtRun4";
        QTest::newRow("wave") << "Command4"
                              << "Text1";
    }
    void pickerRows()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        m_fakes->dialogs.answerFileOpen(QStringLiteral("/tmp/chosen"));
        QTest::mouseClick(m_window->findChild<QPushButton*>(button), Qt::LeftButton);
        // Every other field keeps its starting text: a single space, or nothing for Text1.
        const QList<QLineEdit*> fields = m_window->findChildren<QLineEdit*>();
        for (const QLineEdit* edit : fields) {
            const QString expected = edit->objectName() == field ? QStringLiteral("/tmp/chosen")
                : edit->objectName() == QLatin1String("Text1")   ? QString()
                                                                 : QStringLiteral(" ");
            QCOMPARE(edit->text(), expected);
        }
        // The choice also stays in the shared dialog state.
        QCOMPARE(m_window->CDB().FileName, QStringLiteral("/tmp/chosen"));
    }

    // Programs are looked for by permission as well as by "*.exe"; a sound in the desktop's sounds folder, or
    // beside the sound already chosen.
    void pickerFolders()
    {
        QTemporaryDir data;
        QVERIFY(data.isValid());
        QVERIFY(QDir(data.path()).mkpath(QStringLiteral("system/sounds")));
        const QString sounds = data.filePath(QStringLiteral("system/sounds"));
        // The XDG data variables point into the temporary folder, so the sounds folder the picker
        // uses is system/sounds there.
        qputenv("XDG_DATA_HOME", data.filePath(QStringLiteral("home")).toUtf8());
        qputenv("XDG_DATA_DIRS", data.filePath(QStringLiteral("system")).toUtf8());
        // The guard unsets both variables on every exit, including the early return of a failed
        // QVERIFY or QCOMPARE.
        const auto restore = qScopeGuard([] {
            qunsetenv("XDG_DATA_HOME");
            qunsetenv("XDG_DATA_DIRS");
        });

        m_fakes->dialogs.answerFileOpen(data.filePath(QStringLiteral("tool")));
        QTest::mouseClick(control<QPushButton>("cmdRun"), Qt::LeftButton);
        QVERIFY(m_fakes->dialogs.fileOpens.constLast().executables);
        // The program picker asks for executable files and names no starting folder.
        QCOMPARE(m_fakes->dialogs.fileOpens.constLast().folder, QString());

        const QString chosen = data.filePath(QStringLiteral("own/ding.wav"));
        m_fakes->dialogs.answerFileOpen(chosen);
        QTest::mouseClick(control<QPushButton>("Command4"), Qt::LeftButton);
        QVERIFY(!m_fakes->dialogs.fileOpens.constLast().executables);
        // While Text1 is still empty, the wave picker starts in the sounds folder found through
        // XDG_DATA_DIRS.
        QCOMPARE(m_fakes->dialogs.fileOpens.constLast().folder, sounds);

        // Beside the sound chosen, once its folder exists.
        m_fakes->dialogs.answerFileOpen(std::nullopt);
        QTest::mouseClick(control<QPushButton>("Command4"), Qt::LeftButton);
        // own/ding.wav is now in Text1, but its folder does not exist yet, so the picker still
        // falls back to the sounds folder.
        QCOMPARE(m_fakes->dialogs.fileOpens.constLast().folder, sounds);
        QVERIFY(QDir(data.path()).mkpath(QStringLiteral("own")));
        m_fakes->dialogs.answerFileOpen(std::nullopt);
        QTest::mouseClick(control<QPushButton>("Command4"), Qt::LeftButton);
        QCOMPARE(m_fakes->dialogs.fileOpens.constLast().folder, data.filePath(QStringLiteral("own")));
    }

    void wavePickerKeepsLastName()
    {
        auto* Text1 = control<QLineEdit>("Text1");
        // Two answers are queued at once and consumed in order: the first click chooses a.wav and
        // the second is cancelled.
        m_fakes->dialogs.answerFileOpen(QStringLiteral("/snd/a.wav"));
        m_fakes->dialogs.answerFileOpen(std::nullopt);
        QTest::mouseClick(control<QPushButton>("Command4"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>("Command4"), Qt::LeftButton);
        // The first wave dialog opened with no name, and the second opened on the name the first
        // one chose.
        QCOMPARE(m_fakes->dialogs.fileOpens.at(0).fileName, QString());
        QCOMPARE(m_fakes->dialogs.fileOpens.at(1).fileName, QStringLiteral("/snd/a.wav"));
        QCOMPARE(Text1->text(), QStringLiteral("/snd/a.wav"));
        // After the wave picker CancelError is off, while after a program picker programPicker
        // finds it on.
        QVERIFY(!m_window->CDB().CancelError);
    }
};

// Creates the application object that the widget tests need and runs every private slot of
// TestFrmAlarm as a test.
QTEST_MAIN(TestFrmAlarm)
#include "tst_frmalarm.moc"
