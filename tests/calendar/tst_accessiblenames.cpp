#include "fakeimportpreview.h"
#include "fakepublishwindow.h"
#include "fakeservices.h"
#include "frmalarm.h"
#include "frmcalendar.h"
#include "strictwarnings.h"
#include "workfolder.h"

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
    std::unique_ptr<WorkFolder> m_dir;
    std::unique_ptr<FakeServices> m_fakes;
    FakeImportPreview m_preview;
    FakePublishWindow m_publish;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<frmCalendar> m_calendar;
    std::unique_ptr<frmAlarm> m_alarm;

    QWidget* window(const QString& name) const
    {
        return name == QLatin1String("frmCalendar") ? static_cast<QWidget*>(m_calendar.get()) : m_alarm.get();
    }
    static QString spokenName(QWidget* control)
    {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
        return spoken ? spoken->text(QAccessible::Name) : QString();
    }

private slots:
    void init()
    {
        failOnUnexpectedWarnings();
        // The calendar looks for its list in the current directory; an empty folder keeps that private.
        m_dir = std::make_unique<WorkFolder>();
        QVERIFY(m_dir->isValid());
        m_fakes = std::make_unique<FakeServices>();
        m_services = std::make_unique<Services>(m_fakes->services());
        m_calendar = std::make_unique<frmCalendar>(*m_services, m_preview, m_publish, AlarmWindowFactory());
        m_alarm = std::make_unique<frmAlarm>(*m_services);
        m_calendar->show();
        m_alarm->show();
    }
    void cleanup()
    {
        m_alarm.reset();
        m_calendar.reset();
        QCOMPARE(m_fakes->dialogs.unusedAnswers(), 0);
        m_services.reset();
        m_fakes.reset();
        m_dir.reset();
    }

    void everyFocusableControlHasItsOwnName_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("calendar") << "frmCalendar";
        QTest::newRow("alarm clock") << "frmAlarm";
    }
    void everyFocusableControlHasItsOwnName()
    {
        QFETCH(QString, window);
        QWidget* shown = this->window(window);
        static const QRegularExpression aWord(QStringLiteral("\\w"));
        QSet<QPair<int, QString>> heard; //!< role and name of each control read so far
        int focusable = 0;
        for (QWidget* control : shown->findChildren<QWidget*>()) {
            if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(shown))
                continue;
            ++focusable;
            const QString name = spokenName(control).trimmed();
            const QByteArray what = (control->objectName() + QStringLiteral(" reads \"") + name + '"').toUtf8();
            QVERIFY2(name.contains(aWord), what.constData()); // neither nothing nor ":::"
            for (QWidget* around = control->parentWidget(); around != shown; around = around->parentWidget()) {
                if (const auto* frame = qobject_cast<QGroupBox*>(around))
                    QVERIFY2(name != frame->title(), what.constData());
            }
            // A field and its spinner may share a name; two fields may not.
            const QPair<int, QString> spoken { QAccessible::queryAccessibleInterface(control)->role(), name };
            QVERIFY2(!heard.contains(spoken), (what + " like another control").constData());
            heard.insert(spoken);
        }
        QVERIFY2(focusable >= 15, qPrintable(QString::number(focusable))); // the walk found the controls
    }

    void namesAPersonWouldSay_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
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
        QTEST(spokenName(found), "name");
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
