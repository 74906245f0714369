/*
 * Runs the calendar and alarm windows under German and Arabic translations and checks their layout
 * direction, their fixed texts, their access keys and a translated message that carries a stored
 * name. Each slot calls speak before the windows it checks are built, and everyMenuEntryTranslated
 * rebuilds the calendar for that reason rather than reusing the English one. init builds a fresh
 * work folder and fake services for every test. cleanup removes the windows before the services
 * they hold references to, requires every queued dialog answer to have been used, drops the
 * translator last and requires the application to be back to left to right with no top-level
 * window left.
 */
#include "accesskeys.h"
#include "fakeimportpreview.h"
#include "fakepublishwindow.h"
#include "fakeservices.h"
#include "frmalarm.h"
#include "frmcalendar.h"
#include "occasionfixture.h"
#include "strictwarnings.h"
#include "translations.h"
#include "workfolder.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

// Both windows in German and in Arabic, as a person whose desktop speaks them sees them. The English
// windows are what every other test of theirs checks.
class TestTranslatedWindows : public QObject
{
    Q_OBJECT

private:
    // Held for the whole test so the translations outlive every window built under them; cleanup
    // resets it only after the windows are gone.
    std::unique_ptr<SuiteTranslations> m_translations;
    std::unique_ptr<WorkFolder> m_dir;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<FakeImportPreview> m_preview;
    // A plain member, unlike the rest, so init does not rebuild it and it lives as long as the
    // test object.
    FakePublishWindow m_publish;
    // Built from the fakes in init and passed by reference to both windows, so cleanup resets it
    // only after both windows are gone and before m_fakes.
    std::unique_ptr<Services> m_services;
    std::unique_ptr<frmCalendar> m_calendar;
    std::unique_ptr<frmAlarm> m_alarm;

    void speak(const QString& locale)
    {
        // Assigning replaces any earlier translations of this test before the new ones are
        // installed on the application.
        m_translations = std::make_unique<SuiteTranslations>(QLocale(locale));
        QVERIFY(!m_translations->isEmpty());
        m_translations->install(*QCoreApplication::instance());
    }
    frmCalendar* openCalendar()
    {
        // Written only when absent, so the second openCalendar in everyMenuEntryTranslated reuses
        // the file the first one wrote.
        if (!QFile::exists(QStringLiteral("Zuduza.mdb")))
            writeOccasionList(QStringLiteral("Zuduza.mdb"),
                { occasion(QStringLiteral("Zed"), QStringLiteral("Birthday"), QStringLiteral("Jun"),
                    QStringLiteral("2"), QStringLiteral("1990"), QStringLiteral("5")) });
        m_calendar = std::make_unique<frmCalendar>(
            *m_services, *m_preview, m_publish, [this]() -> QWidget* { return new frmAlarm(*m_services); });
        m_calendar->show();
        // The single row written above is what later shows as Birthday and Jun in Text2 and
        // txtMonth.
        m_calendar->openRecordSource();
        return m_calendar.get();
    }
    template <typename T> static T* control(const QWidget* window, const char* name)
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        // qFatal ends the run instead of returning null, so callers can chain ->text() or
        // ->title() without a check.
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    static QString text(const QWidget* window, const char* name)
    {
        // A QLabel of that name is tried first, then any QAbstractButton, so one helper reads
        // labels and buttons alike; a name that is neither ends the run through control.
        if (auto* label = window->findChild<QLabel*>(QString::fromLatin1(name)))
            return label->text();
        return control<QAbstractButton>(window, name)->text();
    }

private slots:
    void init()
    {
        failOnUnexpectedWarnings();
        m_dir = std::make_unique<WorkFolder>();
        QVERIFY(m_dir->isValid());
        m_fakes = std::make_unique<FakeServices>();
        // The preview writes to the fakes' log, which is why cleanup resets m_preview before
        // m_fakes.
        m_preview = std::make_unique<FakeImportPreview>(&m_fakes->log);
        m_services = std::make_unique<Services>(m_fakes->services());
    }
    void cleanup()
    {
        if (m_calendar)
            delete m_calendar->alarmWindow();
        m_calendar.reset();
        m_alarm.reset();
        // Each answer queued with answerMessage must have been taken; a leftover means an expected
        // dialog never came.
        QCOMPARE(m_fakes->dialogs.unusedAnswers(), 0);
        m_services.reset();
        m_preview.reset();
        m_fakes.reset();
        m_dir.reset();
        // Gone with its translator: the next test starts in English, left to right.
        m_translations.reset();
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        // Retried with events processed until no top-level widget remains, so a window a test
        // leaves behind fails that test and not the next one.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void windowsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QStringList>("calendarTexts"); // File menu, Add, Occasion label, frame, grid heading
        QTest::addColumn<QStringList>("alarmTexts"); // Time Now, Alarm 1, Enter a Message, Close
        QTest::addColumn<QString>("deleteQuestion");
        QTest::newRow("German") << QStringLiteral("de_DE") << Qt::LeftToRight
                                << QStringList { "&Datei", "&Anlegen", "An&lass", "Bearbeiten", "Anlass" }
                                << QStringList { "Uhrzeit", "Wecker &1", "Nachricht eingeben", "&Schließen" }
                                << QStringLiteral("Möchten Sie Zed wirklich löschen?");
        // This row is the one that checks right to left; the German row checks that a translation
        // keeps left to right.
        QTest::newRow("Arabic") << QStringLiteral("ar_EG") << Qt::RightToLeft
                                << QStringList { "&ملف", "إ&ضافة", "المناس&بة", "تحرير", "المناسبة" }
                                << QStringList { "الوقت الآن", "منبه &1", "أدخل رسالة", "إ&غلاق" }
                                << QStringLiteral("هل أنت متأكد أنك تريد حذف Zed");
    }
    void windowsSpeakTheLanguage()
    {
        QFETCH(QString, locale);
        speak(locale);
        QFETCH(Qt::LayoutDirection, direction);
        // Installing the translation has already switched the application's direction, before any
        // window exists.
        QCOMPARE(QGuiApplication::layoutDirection(), direction);

        frmCalendar* calendar = openCalendar();
        QCOMPARE(calendar->layoutDirection(), direction);
        QFETCH(QStringList, calendarTexts);
        QCOMPARE(calendar->menuBar()->actions().constFirst()->text(), calendarTexts.at(0));
        QCOMPARE(text(calendar, "cmdAdd2"), calendarTexts.at(1));
        QCOMPARE(text(calendar, "Label1"), calendarTexts.at(2));
        QCOMPARE(control<QGroupBox>(calendar, "Frame1")->title(), calendarTexts.at(3));
        QCOMPARE(
            control<QTableView>(calendar, "MSFlexGrid1")->model()->headerData(1, Qt::Horizontal), calendarTexts.at(4));
        // The person's own texts and the stored month stay as they are.
        QCOMPARE(control<QLineEdit>(calendar, "Text2")->text(), "Birthday");
        QCOMPARE(control<QLineEdit>(calendar, "txtMonth")->text(), "Jun");
        QCOMPARE(accessKeyClashes(calendar), QStringList());

        // A message with the person's text in its placeholder.
        m_fakes->dialogs.answerMessage(MessageAnswer::Cancel);
        QTest::mouseClick(control<QPushButton>(calendar, "cmdDelete"), Qt::LeftButton);
        // The stored name Zed goes into the translated sentence unchanged.
        QTEST(m_fakes->dialogs.messages.constLast().text, "deleteQuestion");

        // Created directly rather than through the calendar's factory, and owned by m_alarm.
        m_alarm = std::make_unique<frmAlarm>(*m_services);
        m_alarm->show();
        QCOMPARE(m_alarm->layoutDirection(), direction);
        QFETCH(QStringList, alarmTexts);
        QCOMPARE(text(m_alarm.get(), "Label2"), alarmTexts.at(0));
        QCOMPARE(text(m_alarm.get(), "Label3"), alarmTexts.at(1));
        QCOMPARE(text(m_alarm.get(), "Label1"), alarmTexts.at(2));
        QCOMPARE(text(m_alarm.get(), "cmdClose"), alarmTexts.at(3));
        QCOMPARE(accessKeyClashes(m_alarm.get()), QStringList());
    }

    // Every menu entry of the calendar is translated, and no two of one menu share an access key.
    void everyMenuEntryTranslated_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("German") << QStringLiteral("de_DE");
        QTest::newRow("Arabic") << QStringLiteral("ar_EG");
    }
    void everyMenuEntryTranslated()
    {
        QFETCH(QString, locale);
        QStringList english;
        openCalendar();
        // Each entry is stored as objectName=text, for example x=&Add; section(…, 1) below takes
        // everything after the first '=', so a text that itself holds '=' comes back whole.
        for (const QAction* action : m_calendar->findChildren<QAction*>()) {
            if (!action->text().isEmpty() && !action->isSeparator())
                english << action->objectName() + QLatin1Char('=') + action->text();
        }
        // Gone before speak, so the second calendar is built entirely under the new translation.
        m_calendar.reset();
        speak(locale);
        openCalendar();
        for (const QString& entry : std::as_const(english)) {
            const QString name = entry.section(QLatin1Char('='), 0, 0);
            const QString before = entry.section(QLatin1Char('='), 1);
            // An entry with an empty object name is passed over, since findChild with an empty
            // name would match the first action of any name.
            QAction* action = name.isEmpty() ? nullptr : m_calendar->findChild<QAction*>(name);
            if (action)
                QVERIFY2(action->text() != before, qPrintable(entry));
        }
        const QList<QMenu*> menus = m_calendar->findChildren<QMenu*>();
        QVERIFY(!menus.isEmpty());
        for (const QMenu* menu : menus) {
            QSet<QChar> keys;
            for (const QAction* action : menu->actions()) {
                // Only the first ampersand counts, and one that ends the text has no key after it
                // and is passed over.
                const qsizetype at = action->text().indexOf(QLatin1Char('&'));
                if (at < 0 || at + 1 >= action->text().size())
                    continue;
                // Lowercased so that &D and &d count as the same key; for "&Datei" at is 0 and the
                // key is 'd'.
                const QChar key = action->text().at(at + 1).toLower();
                QVERIFY2(!keys.contains(key), qPrintable(menu->title() + QLatin1String(": ") + action->text()));
                keys << key;
            }
        }
    }

    // Qt's own buttons follow: a standard button box speaks the language too.
    void standardButtonsTranslated_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("German") << QStringLiteral("de_DE") << QStringLiteral("Abbrechen");
        QTest::newRow("Arabic") << QStringLiteral("ar_EG") << QStringLiteral("ألغِ");
    }
    void standardButtonsTranslated()
    {
        QFETCH(QString, locale);
        speak(locale);
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // Qt's own translation is checked; the ampersand is removed so where the translation puts
        // its access key does not matter.
        QTEST(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), "cancel");
    }
};

QTEST_MAIN(TestTranslatedWindows)
#include "tst_translatedwindows.moc"
