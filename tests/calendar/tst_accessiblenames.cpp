/*
 * Checks the accessible names a screen reader gets for the controls of the calendar and alarm
 * windows that BrightdateWindows provides. One test walks every visible, focusable control of a
 * window and requires each to have a name with a word character in it, a name that differs from
 * the title of any group box around the control and that is unique for its role. The other test
 * pins the exact name of chosen controls, found by object name. Before each test, init asks for
 * both windows, and cleanup checks that no prepared dialog answer went unused.
 */
#include "brightdatewindows.h"
#include "strictwarnings.h"

#include <QAccessible>
#include <QGroupBox>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <memory>

// What a screen reader says for each control of Brightdate's two windows, read through Qt's accessibility
// interfaces as the accessibility bus hands them on.
class TestAccessibleNames : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<BrightdateWindows> m_windows;

    QWidget* window(const QString& name) const { return m_windows->shown(name); }
    static QString spokenName(QWidget* control)
    {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
        // A control with no accessible interface reads as an empty name, which then fails the word
        // check.
        return spoken ? spoken->text(QAccessible::Name) : QString();
    }

private slots:
    void init()
    {
        failOnUnexpectedWarnings();
        // The calendar looks for its list in the current directory; an empty folder keeps that private.
        m_windows = std::make_unique<BrightdateWindows>();
        QVERIFY(m_windows->folder().isValid());
        m_windows->shown(QStringLiteral("frmCalendar"));
        m_windows->shown(QStringLiteral("frmAlarm"));
    }
    void cleanup()
    {
        // The count is read before the reset, because the reset destroys the fakes that hold it.
        // The comparison comes after the reset, so the windows are torn down even when it fails.
        const qsizetype unused = m_windows->fakes().dialogs.unusedAnswers();
        m_windows.reset();
        QCOMPARE(unused, 0);
    }

    // The rows come from BrightdateWindows and give the "window" column that the test fetches.
    void everyFocusableControlHasItsOwnName_data() { BrightdateWindows::addWindowRows(); }
    void everyFocusableControlHasItsOwnName()
    {
        QFETCH(QString, window);
        QWidget* shown = this->window(window);
        static const QRegularExpression aWord(QStringLiteral("\\w"));
        QSet<QPair<int, QString>> heard; //!< role and name of each control read so far
        int focusable = 0;
        for (QWidget* control : shown->findChildren<QWidget*>()) {
            // isVisibleTo judges against the window rather than the screen, so a hidden child is
            // skipped while a shown one counts.
            if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(shown))
                continue;
            ++focusable;
            const QString name = spokenName(control).trimmed();
            // The failure message names the control and quotes what it reads, encoded as UTF-8 for
            // QVERIFY2.
            const QByteArray what = (control->objectName() + QStringLiteral(" reads \"") + name + '"').toUtf8();
            // The name is trimmed first, and \w then needs at least one letter, digit or
            // underscore in it.
            QVERIFY2(name.contains(aWord), what.constData()); // neither nothing nor ":::"
            // The walk stops at the window itself, so only group boxes inside it are compared.
            for (QWidget* around = control->parentWidget(); around != shown; around = around->parentWidget()) {
                if (const auto* frame = qobject_cast<QGroupBox*>(around))
                    QVERIFY2(name != frame->title(), what.constData());
            }
            // A field and its spinner may share a name; two fields may not.
            const QPair<int, QString> spoken { QAccessible::queryAccessibleInterface(control)->role(), name };
            QVERIFY2(!heard.contains(spoken), (what + " like another control").constData());
            heard.insert(spoken);
        }
        // The lower bound makes sure the walk really reached the controls, rather than passing
        // over an empty or wrong window.
        QVERIFY2(focusable >= 15, qPrintable(QString::number(focusable))); // the walk found the controls
    }

    void namesAPersonWouldSay_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // The lambda streams C strings into the new row's window, control and name columns, in
        // that order.
        const auto row = [](const char* tag, const char* window, const char* control, const char* name) {
            QTest::newRow(tag) << window << control << name;
        };
        row("grid", "frmCalendar", "MSFlexGrid1", "Occasions");
        row("field in the frame Edit", "frmCalendar", "Text1", "Name");
        row("month field", "frmCalendar", "txtMonth", "Month");
        row("month spinner", "frmCalendar", "VScroll2", "Month");
        row("day spinner", "frmCalendar", "VScroll3", "Day");
        row("year spinner", "frmCalendar", "VScroll4", "Year");
        row("reminder days spinner", "frmCalendar", "VScroll1", "Zuduza in");
        row("first message, without a digit", "frmAlarm", "txtMsg", "Message 1");
        row("second alarm's time", "frmAlarm", "txtAlarm2", "Alarm 2");
        row("second alarm's program", "frmAlarm", "txtRun2", "Program 2");
        row("first picker", "frmAlarm", "cmdRun", "Choose a program for alarm 1");
        row("second picker, numbered one less", "frmAlarm", "Command1", "Choose a program for alarm 2");
        row("wave picker", "frmAlarm", "Command4", "Choose a wave sound");
        row("shutdown time", "frmAlarm", "txtAlarm5", "Shut Down Windows at");
        row("prompt flag beside its label", "frmAlarm", "Check1", "Prompt before Shut Down");
    }
    void namesAPersonWouldSay()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        auto* found = this->window(window)->findChild<QWidget*>(control);
        QVERIFY(found);
        // QTEST compares the spoken name against the "name" column of the current row.
        QTEST(spokenName(found), "name");
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
