/*
 * Drives the calendar window end to end with Qt Test. Each slot writes an occasion list into a
 * fresh work folder, builds a frmCalendar over it, acts through simulated mouse and key input, and
 * then checks the widgets, the dialogs asked for and the bytes or rows of the list file. init
 * builds the work folder and the fakes, and openWindow hands those fakes and an alarm-window
 * factory to the window. cleanup tears them down in reverse order and fails the slot if any queued
 * dialog answer went unused. Every dialog answer must be queued before the action that asks,
 * because the fakes reply from that queue and show nothing.
 */
#include "accesskeys.h"
#include "alarmsettings.h"
#include "autoresizer.h"
#include "connection.h"
#include "fakeimportpreview.h"
#include "fakepublishwindow.h"
#include "fakeservices.h"
#include "frmalarm.h"
#include "frmcalendar.h"
#include "keptalarms.h"
#include "occasionfixture.h"
#include "occasionlist.h"
#include "occasiontablemodel.h"
#include "passrecord.h"
#include "publishsettings.h"
#include "remindersettings.h"
#include "settingsfile.h"
#include "strictwarnings.h"
#include "twips.h"
#include "warnminutes.h"
#include "workfolder.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTemporaryFile>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace {

// The list every slot writes and opens, relative to the current directory. Messages quote
// QDir::current() joined with this name, so the work folder is expected to be the current
// directory while a slot runs.
const QString kList = QStringLiteral("Zuduza.mdb");

// Three rows whose table order differs from the order of names.
QList<OccasionRecord> threeRows()
{
    // Table order is Zed, the default occasion() row, then Ben. The default row is Ann's Birthday
    // on 14 March 1970 with 10 days' warning, as numberOfDays reads it. In name order that gives
    // Ann, Ben, Zed, which the find-by-name cases rely on.
    return { occasion(QStringLiteral("Zed"), QStringLiteral("Wedding Anniversary"), QStringLiteral("Jun"),
                 QStringLiteral("2"), QStringLiteral("1990"), QStringLiteral("5")),
        occasion(),
        occasion(QStringLiteral("Ben"), QStringLiteral("Birthday"), QStringLiteral("Jul"), QStringLiteral("20"),
            QStringLiteral("1985"), QStringLiteral("3")) };
}

} // namespace

// Qt Test runs each private slot in declaration order, with init before it and cleanup after it,
// so the members below are rebuilt for every slot. Only the font set in initTestCase, the fake
// publish window and any environment variable set with qputenv outlive a slot.
class TestFrmCalendar : public QObject
{
    Q_OBJECT

private:
    // Holds the list file and any config or state folders that XDG variables are pointed at.
    // cleanup resets it last, after everything that might still have a file open inside it.
    std::unique_ptr<WorkFolder> m_dir;
    // Fakes for dialogs, printers, clock, help viewer and user manager, plus the shared call log.
    // The preview and the services bundle refer into this object, so it must outlive both, and
    // cleanup's reset order keeps that.
    std::unique_ptr<FakeServices> m_fakes;
    // Import preview fake that writes into m_fakes->log and replies from its own answer queue;
    // cleanup checks that queue for leftovers too.
    std::unique_ptr<FakeImportPreview> m_preview;
    // Held by value for the whole run, unlike the fakes that init rebuilds for each slot.
    FakePublishWindow m_publish;
    // Bundle built from the fakes. The window is given it by reference, so it is reset only after
    // the window.
    std::unique_ptr<Services> m_services;
    // Replaced by every openWindow call. A slot can reset it and open again to see which choices
    // were kept in settings.
    std::unique_ptr<frmCalendar> m_window;
    // The alarm factory reads this flag when it is called, not when the window is built, so
    // setting it after openWindow still makes the next alarm request throw.
    bool m_alarmFails = false;

    // Builds and shows the window over the list in the current directory, then opens its record source.
    frmCalendar* openWindow()
    {
        // The window calls this factory whenever it needs an alarm window. The throw lets the
        // toolbar and menu failure paths run. The window returned has no parent widget, which is
        // why cleanup deletes it separately.
        m_window = std::make_unique<frmCalendar>(*m_services, *m_preview, m_publish, [this]() -> QWidget* {
            if (m_alarmFails)
                throw std::runtime_error("no alarm window today");
            return new frmAlarm(*m_services);
        });
        // Opening the record source is the step that offers to create a missing list or reports a
        // bad one, so a slot must queue its answer before calling openWindow.
        m_window->show();
        m_window->openRecordSource();
        return m_window.get();
    }
    frmCalendar* openWindow(const QList<OccasionRecord>& rows)
    {
        // Writes the rows to kList first, then opens a window over that file.
        writeOccasionList(kList, rows);
        return openWindow();
    }

    // Looks the control up by objectName anywhere below the window. qFatal stops the whole run at
    // once, because every caller dereferences the result.
    template <typename T> T* control(const char* name) const
    {
        T* found = m_window->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QLineEdit* field(const char* name) const { return control<QLineEdit>(name); }
    // The grid goes by the name MSFlexGrid1, the same name the layout table and the focus order
    // use.
    QTableView* grid() const { return control<QTableView>("MSFlexGrid1"); }
    // A real mouse press and release on the button, so the button emits clicked just as it would
    // for a user.
    void click(const char* button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }
    // Fires the action directly, without showing its menu, so it works whether or not the menu is
    // open.
    void trigger(const char* menuEntry) { control<QAction>(menuEntry)->trigger(); }
    FakeDialogs& dialogs() { return m_fakes->dialogs; }

    // Makes the cell current with a single click, then double-clicks at the same point, as a
    // user's double-click follows a first click.
    void doubleClickCell(int row, int column)
    {
        QTableView* view = grid();
        // The centre of the cell's visual rectangle, in viewport coordinates, which is what the
        // mouse events below expect.
        const QPoint at = view->visualRect(view->model()->index(row, column)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    }

    // Clicks the upper (raising) or lower arrow of a spinner, where the style draws it.
    void clickArrow(QScrollBar* spinner, bool upper)
    {
        // Copies the scroll bar's own range, position and steps into a style option. The style
        // then places the arrow rectangles exactly where it paints them.
        QStyleOptionSlider option;
        option.initFrom(spinner);
        option.orientation = Qt::Vertical;
        option.minimum = spinner->minimum();
        option.maximum = spinner->maximum();
        option.sliderPosition = spinner->sliderPosition();
        option.sliderValue = spinner->value();
        option.singleStep = spinner->singleStep();
        option.pageStep = spinner->pageStep();
        option.subControls = QStyle::SC_All;
        // On a vertical bar the sub-line arrow is the top one and the add-line arrow the bottom
        // one. The top arrow raises the field, so the bar's value runs against the field's value:
        // its minimum is the field's top end.
        const QRect arrow = spinner->style()->subControlRect(
            QStyle::CC_ScrollBar, &option, upper ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine, spinner);
        // On failure QVERIFY2 returns only from this helper. The slot is already marked failed,
        // and no click is made.
        QVERIFY2(arrow.isValid(), "the style draws no arrow");
        QTest::mouseClick(spinner, Qt::LeftButton, {}, arrow.center());
    }

    // Reads the display data of every column of one row, that is, what the grid shows. The grid
    // does not show typed edits until Refresh.
    QStringList gridRow(int row) const
    {
        QStringList texts;
        for (int column = 0; column < grid()->model()->columnCount(); ++column)
            texts << grid()->model()->index(row, column).data().toString();
        return texts;
    }
    // The Edit frame's fields in tab order: name, occasion, month, day, year, Zuduza in. Every
    // expected list compared with this one follows the same order.
    QStringList fieldTexts() const
    {
        QStringList texts;
        for (const char* name : { "Text1", "Text2", "txtMonth", "TxtDay", "txtYear", "Text3" })
            texts << field(name)->text();
        return texts;
    }
    // A caption as it shows: the "&" before an access key is not drawn.
    static QString shownText(QString caption) { return caption.remove(QLatin1Char('&')); }
    // Key sequences and access keys reach the window only while it is active, so this waits until
    // the platform reports it active.
    void activate() const
    {
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    // The latest message the dialogs fake recorded. Callers ask only after an action that must
    // have shown one.
    const MessageRequest& lastMessage() { return dialogs().messages.constLast(); }
    // The path the window's data control has open, used to build expected texts that quote the
    // list's full path.
    QString listPath() const { return m_window->Data1().DatabaseName(); }
    // Reads the file rather than the grid, so it shows what was actually written.
    QStringList names() const
    {
        QStringList result;
        for (const OccasionRecord& row : readOccasionList(kList))
            result << row.name;
        return result;
    }
    // Selecting everything first makes the typed text replace the field's contents instead of
    // adding to them.
    void typeInto(const char* fieldName, const QString& text)
    {
        field(fieldName)->selectAll();
        QTest::keyClicks(field(fieldName), text);
    }
    // Another program's trigger makes every change of a row fail, as a full disk would.
    static void refuseChanges()
    {
        // The trigger fires before any UPDATE on the Calender table and aborts it with the text
        // "refused by the test". That text then follows the list path in the window's error
        // messages. Inserts and deletes are not affected.
        Connection(kList).execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Calender "
                                                 "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"));
    }
    // Drops the trigger through a separate connection. Slots call it from the message hook so that
    // a Retry made during the message succeeds.
    static void allowChanges() { Connection(kList).execute(QStringLiteral("DROP TRIGGER refuse")); }
    // What `action` writes to the process's stderr.
    static QString stderrOf(const std::function<void()>& action)
    {
        // The capture file lives only for this call; its contents are read back before it is
        // destroyed.
        QTemporaryFile capture;
        if (!capture.open())
            qFatal("no file to capture stderr in");
        // Flushing before the swap keeps earlier buffered output out of the capture. Flushing
        // after the action pushes the action's own buffered output into the file before descriptor
        // 2 is restored.
        std::fflush(stderr);
        // Keeps a duplicate of descriptor 2 so it can be put back. dup2 then points descriptor 2
        // at the temporary file, which catches writes from any code that writes to that
        // descriptor.
        const int saved = ::dup(STDERR_FILENO);
        ::dup2(capture.handle(), STDERR_FILENO);
        action();
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        // Rewinds to the start and reads everything the action wrote, decoding it as UTF-8.
        capture.seek(0);
        return QString::fromUtf8(capture.readAll());
    }

private slots:
    // The layout as drawn: at the font its twips were drawn for, each control lies where the table puts it.
    void initTestCase() { QApplication::setFont(designFont(8)); }

    // Registered first, so a warning raised anywhere during the rest of setup or the slot fails
    // the slot.
    void init()
    {
        failOnUnexpectedWarnings();
        // A new empty folder for every slot, so no list, settings or state is left over from the
        // previous slot.
        m_dir = std::make_unique<WorkFolder>();
        QVERIFY(m_dir->isValid());
        m_fakes = std::make_unique<FakeServices>();
        m_preview = std::make_unique<FakeImportPreview>(&m_fakes->log);
        // Built from the fakes just made; the window receives this bundle by reference.
        m_services = std::make_unique<Services>(m_fakes->services());
        // Cleared again because the member outlives the slot that set it.
        m_alarmFails = false;
    }

    void cleanup()
    {
        // The alarm window has no parent, so deleting the calendar window would leave it open. It
        // is deleted first, so both are gone before the check for top-level widgets.
        if (m_window)
            delete m_window->alarmWindow();
        m_window.reset();
        // Every answer a slot queued must have been taken. An unused answer means an expected
        // dialog never came.
        QCOMPARE(dialogs().unusedAnswers(), 0);
        QCOMPARE(m_preview->unusedAnswers(), 0);
        // Resets in the reverse of init's order: the services and the preview refer into m_fakes,
        // and the folder goes last.
        m_services.reset();
        m_preview.reset();
        m_fakes.reset();
        m_dir.reset();
        // QTRY_VERIFY lets the event loop run, so windows that are deleted later through
        // deleteLater count as gone once that has happened.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void layoutTable_data()
    {
        // One row per control: its objectName, the class it must inherit, its parent's objectName,
        // its caption at start, and its rectangle in twips as x, y, width and height.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips");
        // Tags each row with the control's name, so a failure names the control.
        auto row = [](const char* name, const char* kind, const char* parent, const char* caption, QRect twips) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << QString::fromLatin1(parent)
                                << QString::fromLatin1(caption) << twips;
        };
        // Controls whose parent is Frame1 are placed relative to the frame. For example, Name's x
        // of 480 twips is measured from the frame's left edge, not the window's.
        row("Toolbar1", "QToolBar", "client", "", { 0, 0, 6990, 420 });
        row("MSFlexGrid1", "QTableView", "client", "", { 120, 480, 6735, 2655 });
        row("Frame1", "QGroupBox", "client", "Edit", { 120, 3120, 6735, 1815 });
        row("Name", "QLabel", "Frame1", "Name", { 480, 240, 495, 255 });
        // A single space is the starting text of the free-text fields Text1, Text2 and Text3. The
        // date fields start as Jan, 1 and 2000.
        row("Text1", "QLineEdit", "Frame1", " ", { 1320, 240, 3375, 285 });
        row("Label1", "QLabel", "Frame1", "Occasion", { 480, 600, 735, 255 });
        row("Text2", "QLineEdit", "Frame1", " ", { 1320, 600, 3375, 285 });
        row("Label2", "QLabel", "Frame1", "Date", { 480, 960, 495, 255 });
        // Each date field has a spinner just to its right on the same line, 960 twips down the
        // frame.
        row("txtMonth", "QLineEdit", "Frame1", "Jan", { 1320, 960, 615, 285 });
        row("VScroll2", "QScrollBar", "Frame1", "", { 1800, 960, 255, 285 });
        row("TxtDay", "QLineEdit", "Frame1", "1", { 2160, 960, 495, 285 });
        row("VScroll3", "QScrollBar", "Frame1", "", { 2520, 960, 255, 285 });
        row("txtYear", "QLineEdit", "Frame1", "2000", { 2880, 960, 735, 285 });
        row("VScroll4", "QScrollBar", "Frame1", "", { 3360, 960, 255, 285 });
        row("Label3", "QLabel", "Frame1", "Zuduza in", { 480, 1320, 735, 255 });
        row("Text3", "QLineEdit", "Frame1", " ", { 1320, 1320, 495, 285 });
        row("VScroll1", "QScrollBar", "Frame1", "", { 1800, 1320, 255, 285 });
        row("Label4", "QLabel", "Frame1", "Days", { 2040, 1320, 495, 255 });
        // The four buttons share a column 5160 twips in, one on each field line from 240 to 1320
        // twips down.
        row("cmdAdd2", "QPushButton", "Frame1", "Add", { 5160, 240, 1095, 255 });
        row("cmdDelete", "QPushButton", "Frame1", "Delete", { 5160, 600, 1095, 255 });
        row("cmdDays", "QPushButton", "Frame1", "# of Days", { 5160, 960, 1095, 255 });
        row("cmdSave", "QPushButton", "Frame1", "Refresh", { 5160, 1320, 1095, 255 });
    }
    void layoutTable()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, parentName);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        // No list yet: declining the offer to make one leaves every control with the caption and place the
        // window builds it with.
        dialogs().answerMessage(MessageAnswer::Cancel);
        // With no list, the window offers to create one, and the Cancel queued above declines the
        // offer.
        openWindow();
        auto* widget = m_window->findChild<QWidget*>(name);
        QVERIFY(widget);
        // inherits checks the class name through the meta-object, so a subclass of the listed kind
        // also passes.
        QVERIFY(widget->inherits(qPrintable(kind)));
        QCOMPARE(widget->parentWidget()->objectName(), parentName);
        // An exact pixel match: the geometry must equal the table's twips passed through
        // twipsToRect.
        QCOMPARE(widget->geometry(), twipsToRect(Twips { twips.x(), twips.y(), twips.width(), twips.height() }));
        // The words shown; an access key only underlines one of their letters.
        if (auto* label = qobject_cast<QLabel*>(widget))
            QCOMPARE(shownText(label->text()), caption);
        // A field's text is compared as it is, because fields carry no access-key marker.
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            QCOMPARE(edit->text(), caption);
        if (auto* button = qobject_cast<QPushButton*>(widget))
            QCOMPARE(shownText(button->text()), caption);
        // The frame's title is compared as it is; "Edit" carries no & marker.
        if (auto* frame = qobject_cast<QGroupBox*>(widget))
            QCOMPARE(frame->title(), caption);
    }

    void windowMenusAndToolbar()
    {
        dialogs().answerMessage(MessageAnswer::Cancel);
        openWindow();
        // The caption and icon of the window itself come before the menus and toolbar.
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Brightdate"));
        QVERIFY(!m_window->windowIcon().isNull());
        // The client area alone measures the designed 6990 by 5235 twips; the menu bar sits above
        // it and is not counted.
        QCOMPARE(m_window->centralWidget()->size(), twipsToRect(Twips { 0, 0, 6990, 5235 }).size());
        // Both hints are required, so the window can be minimized and maximized.
        QVERIFY(m_window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(m_window->windowFlags() & Qt::WindowMaximizeButtonHint);

        // Menus: each entry's objectName and caption, separators included, in order.
        QStringList menus;
        // Walks the menu bar's top-level actions. Each one must carry a menu, because
        // menuAction->menu() is dereferenced.
        for (QAction* menuAction : m_window->menuBar()->actions()) {
            QMenu* menu = menuAction->menu();
            QStringList entries;
            // A separator is written as "-", so the position of every separator is checked along
            // with the entries.
            for (QAction* entry : menu->actions())
                entries << entry->objectName() + QLatin1Char('=') + (entry->isSeparator() ? "-" : entry->text());
            // One string per menu, in the form "objectName title: entry, entry". Any change of
            // name, caption, order or separator shows as a single mismatch.
            menus << menu->objectName() + QLatin1Char(' ') + menu->title() + QLatin1String(": ")
                    + entries.join(QLatin1String(", "));
        }
        // The whole menu structure as one list of three strings: File, Options and Help.
        QCOMPARE(menus,
            (QStringList { "mnuFile &File: mnuAlarm=&Alarm, mnuSep1=-, mnuPrint=&Print, mnuSep3=-, "
                           "mnuImportContacts=Import &Contacts…, mnuImportSpreadsheet=Import &Spreadsheet…, "
                           "mnuSep4=-, mnuExportCalendar=Export Ca&lendar…, "
                           "mnuExportSpreadsheet=Export Sp&readsheet…, "
                           "mnuPublish=P&ublish to Calendar Server…, mnuSep2=-, mnuExit=&Exit",
                "mnuOptions &Options: mnuBackup=&Backup, mnuSepe=-, "
                "mnuStart=A&dd Nudgeling to StartUp, mnuSep5=-, mnuFeb29=29 &February in Common Years, "
                "mnuMissed=Show &Missed Occasions, mnuNotify=Show Reminders as &Notifications, "
                "mnuShutWarn=Shutdown &Warnings…, "
                "mnuAlarmNotify=Show &Alarms as Notifications, mnuSnooze=&Snooze Alarms, mnuKeep=&Keep Alarms, "
                "mnuDaily=Daily Reminder &Pass…, mnuPublishAtLogin=Publish at &Login",
                "mnuHelp &Help: mnuContents=&Contents" }));
        // No two entries of one menu share an access key.
        for (QMenu* menu : m_window->menuBar()->findChildren<QMenu*>()) {
            // The walk uses findChildren, so it reaches every menu below the bar, the Snooze
            // submenu included. Keys are compared lower-cased, because Alt+F and Alt+f are one
            // key.
            QSet<QChar> keys;
            for (QAction* entry : menu->actions()) {
                // Only the first & counts as the key marker. For example, "1&0 Minutes" has the
                // key 0. An entry without & has no key and is skipped.
                const qsizetype amp = entry->text().indexOf(QLatin1Char('&'));
                if (amp < 0)
                    continue;
                // The letter after the marker, lower-cased, is the access key recorded for this
                // menu.
                const QChar key = entry->text().at(amp + 1).toLower();
                QVERIFY2(!keys.contains(key), qPrintable(menu->title() + QLatin1String(": ") + entry->text()));
                keys.insert(key);
            }
        }

        // Toolbar: four picture buttons, left to right, each with its key and tool tip.
        QStringList buttons;
        // Starting at -1 lets the first button sit at x 0. Each later button must lie strictly
        // further right, which checks the left-to-right order.
        int lastLeft = -1;
        for (QAction* action : control<QToolBar>("Toolbar1")->actions()) {
            auto* button = qobject_cast<QToolButton*>(control<QToolBar>("Toolbar1")->widgetForAction(action));
            QVERIFY(button);
            QVERIFY(button->x() > lastLeft);
            lastLeft = button->x();
            QVERIFY(!button->icon().isNull());
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
            // Each button's "key" property must equal its action's tool tip. Toolbar1ButtonClick
            // dispatches on that key, and it compares with case, as toolbarDispatchesByKey shows.
            QCOMPARE(button->property("key").toString(), action->toolTip());
            buttons << action->toolTip();
        }
        QCOMPARE(buttons, (QStringList { "Alarm", "Print", "Backup", "Help" }));

        // Focus order; the spinners take no Tab stop.
        const QStringList order { "MSFlexGrid1", "Text1", "Text2", "txtMonth", "TxtDay", "txtYear", "Text3", "cmdAdd2",
            "cmdDelete", "cmdDays", "cmdSave", "MSFlexGrid1" };
        // Tab moves focus only inside an active window, so the window is made active and waited
        // for first.
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        grid()->setFocus();
        QTRY_VERIFY(grid()->hasFocus());
        // Starts at index 1 because the grid already holds focus. The last Tab wraps from cmdSave
        // back to the grid, the list's final entry.
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order.at(i));
        }
        // The spinners must not accept Tab focus, which is why they are absent from the order
        // above.
        for (const char* spinner : { "VScroll1", "VScroll2", "VScroll3", "VScroll4" })
            QVERIFY(!(control<QScrollBar>(spinner)->focusPolicy() & Qt::TabFocus));
    }

    // The window cannot be made smaller than its design, whose every caption and field shows whole.
    void windowKeepsItsDesignSizeAtLeast()
    {
        // Declines the offer of a new list, so the window stands at its designed size with no
        // rows.
        dialogs().answerMessage(MessageAnswer::Cancel);
        openWindow();
        QWidget* client = m_window->centralWidget();
        const QSize designed = twipsToRect(Twips { 0, 0, 6990, 5235 }).size();
        // The minimum size adds the menu bar's height to the designed client height, because the
        // window's size includes the bar while the design covers only the client area.
        QCOMPARE(m_window->minimumSize(), QSize(designed.width(), designed.height() + m_window->menuBar()->height()));
        // 100 by 80 is far below the minimum, so the client area is clamped to the design in both
        // directions.
        m_window->resize(100, 80);
        QTRY_COMPARE(client->size(), designed);
        // Half the designed width and twice its height: the width is clamped to the design while
        // the height may grow, so only the width is checked.
        m_window->resize(designed.width() / 2, designed.height() * 2);
        QTRY_COMPARE(client->width(), designed.width());
    }

    // F1, the print key and the quit key of the desktop run Help > Contents, File > Print and File > Exit.
    void standardKeysRunTheirCommands()
    {
        // Three rows give Print a non-empty list to print.
        openWindow(threeRows());
        QCOMPARE(control<QAction>("mnuContents")->shortcut(), QKeySequence(QKeySequence::HelpContents));
        QCOMPARE(control<QAction>("mnuPrint")->shortcut(), QKeySequence(QKeySequence::Print));
        QCOMPARE(control<QAction>("mnuExit")->shortcut(), QKeySequence(QKeySequence::Quit));
        // The fake printer writes to a PDF file in the work folder, so printing needs no printer
        // device.
        m_fakes->printers.outputFile = m_dir->filePath(QStringLiteral("list.pdf"));
        activate();
        // F1 and the print key are sent to the window as key sequences; the window must be active
        // for them to reach its shortcuts.
        QTest::keySequence(m_window.get(), QKeySequence(QKeySequence::HelpContents));
        QTest::keySequence(m_window.get(), QKeySequence(QKeySequence::Print));
        // Keeps only the log entries that start with printer or help, in call order, so this
        // checks that Help ran before Print and that each ran once.
        QCOMPARE(m_fakes->log.filter(QRegularExpression(QStringLiteral("^(printer|help)"))),
            (QStringList { "help", "printer" }));
        // The quit key is a desktop's own (Ctrl+Q on X11): the test platform has none, the keyboard run has.
        if (QKeySequence(QKeySequence::Quit).isEmpty())
            return;
        // Quit behaves like File > Exit: the window hides and its data control closes the list.
        QTest::keySequence(m_window.get(), QKeySequence(QKeySequence::Quit));
        QVERIFY(!m_window->isVisible());
        // Closing the window also closes the list file.
        QVERIFY(!m_window->Data1().isOpen());
    }

    // No two access keys of the window share a letter, the menu bar's titles included, nor two entries of one
    // menu. The walk sees the Edit frame's keys beside the menu bar's.
    void accessKeysDoNotClash()
    {
        // accessKeyClashes returns one entry for each clash it finds, so an empty list means none.
        openWindow(threeRows());
        QCOMPARE(accessKeyClashes(m_window.get()), QStringList());
        // Gathers only keys whose scope is "window". Entries inside a menu are checked per menu in
        // windowMenusAndToolbar.
        QStringList windowKeys;
        for (const AccessKey& key : collectAccessKeys(m_window.get())) {
            if (key.scope == QLatin1String("window"))
                windowKeys << key.key.toString();
        }
        // Sorted, so the comparison does not depend on the order of the walk.
        windowKeys.sort();
        // Eleven keys: A Add, C Occasion, D Delete, F File, H Help, N Name, O Options, R Refresh,
        // T Date, Y # of Days, Z Zuduza in.
        QCOMPARE(windowKeys,
            (QStringList {
                "Alt+A", "Alt+C", "Alt+D", "Alt+F", "Alt+H", "Alt+N", "Alt+O", "Alt+R", "Alt+T", "Alt+Y", "Alt+Z" }));
    }

    // Alt with the underlined letter puts the focus into a field through its label, or presses a button.
    void accessKeysReachTheirControls_data()
    {
        // key is the letter pressed with Alt, reached is the objectName that must take focus or be
        // clicked, underlined is the caption carrying the & marker.
        QTest::addColumn<QChar>("key");
        QTest::addColumn<QString>("reached");
        QTest::addColumn<QString>("underlined"); //!< the caption, with the key marked
        // QChar::fromLatin1 turns the plain char into the QChar column; each tag names the caption
        // under test.
        const auto row = [](const char* tag, char key, const char* reached, const char* underlined) {
            QTest::newRow(tag) << QChar::fromLatin1(key) << reached << underlined;
        };
        // The Name label's key moves focus into Text1, its buddy.
        row("Name", 'N', "Text1", "&Name");
        row("Occasion", 'C', "Text2", "O&ccasion");
        // Date's key lands on the month, the first of the three date fields.
        row("Date: the month", 'T', "txtMonth", "Da&te");
        row("Zuduza in", 'Z', "Text3", "&Zuduza in");
        row("Add", 'A', "cmdAdd2", "&Add");
        row("Delete", 'D', "cmdDelete", "&Delete");
        // The marker sits on the y of "Days", because D is already taken by Delete.
        row("# of Days", 'Y', "cmdDays", "# of Da&ys");
        row("Refresh", 'R', "cmdSave", "&Refresh");
    }
    void accessKeysReachTheirControls()
    {
        QFETCH(QChar, key);
        QFETCH(QString, reached);
        QFETCH(QString, underlined);
        openWindow(threeRows());
        // The target is looked up by name, whether it is a field or a button.
        auto* target = control<QWidget>(qPrintable(reached));
        auto* button = qobject_cast<QPushButton*>(target);
        const QLabel* label = nullptr;
        // A field is reached through the label whose buddy it is. Every label is scanned; if
        // several shared a buddy, the last one found would be used.
        for (const QLabel* each : m_window->findChildren<QLabel*>()) {
            if (each->buddy() == target)
                label = each;
        }
        // One of the two must exist: a button carries its own key, and a field gets its key from
        // its buddy label.
        QVERIFY(button || label);
        QCOMPARE(button ? button->text() : label->text(), underlined);
        std::unique_ptr<QSignalSpy> clicks;
        if (button) {
            // Counts clicked signals, so the check proves the key pressed the button and not
            // merely focused it.
            clicks = std::make_unique<QSignalSpy>(button, &QPushButton::clicked);
            // Delete asks and "# of Days" tells: one answer each.
            if (reached == QLatin1String("cmdDelete"))
                dialogs().answerMessage(MessageAnswer::Cancel);
            if (reached == QLatin1String("cmdDays"))
                dialogs().answerMessage(MessageAnswer::Ok);
        }
        activate();
        // Focus starts on the grid, away from every target, so reaching a field is a real move of
        // focus.
        grid()->setFocus();
        // For Latin letters, Qt::Key values equal the code points of the upper-case letters, so
        // the QChar converts directly; for example, 'N' becomes Qt::Key_N.
        QTest::keyClick(m_window.get(), Qt::Key(key.unicode()), Qt::AltModifier);
        // QTRY waits in case the press is delivered through the event loop rather than at once.
        if (button)
            QTRY_COMPARE(clicks->count(), 1);
        else
            QTRY_COMPARE(QApplication::focusWidget(), target);
    }

    void resizerScalesControlsNotFonts()
    {
        dialogs().answerMessage(MessageAnswer::Cancel);
        openWindow();
        QWidget* client = m_window->centralWidget();
        // The client size as built, which equals the twips design; every ratio below is taken
        // against it.
        const QSize designed = client->size();
        const int pointSize = field("Text1")->font().pointSize();
        // The resizer is a named child of the window and keeps each control's designed rectangle.
        auto* resizer = m_window->findChild<AutoResizer*>(QStringLiteral("AutoResizer1"));
        QVERIFY(resizer);
        // Adds the design width and half the design height to the window. The client becomes twice
        // as wide and 1.5 times as tall, so sx is 2 and sy is 1.5.
        m_window->resize(m_window->width() + designed.width(), m_window->height() + designed.height() / 2);
        QTRY_COMPARE(client->size(), designed + QSize(designed.width(), designed.height() / 2));
        // The scale factors the resizer should have applied, taken from the real client size after
        // the resize settled.
        const qreal sx = qreal(client->width()) / designed.width();
        const qreal sy = qreal(client->height()) / designed.height();
        for (const char* name : { "MSFlexGrid1", "Frame1", "Text1", "VScroll4", "cmdSave", "Toolbar1" }) {
            auto* widget = m_window->findChild<QWidget*>(QString::fromLatin1(name));
            // Compared with the rectangle the resizer recorded before any resizing, not with the
            // twips table, so the check isolates the scaling itself.
            const QRect was = resizer->designedGeometry(widget);
            const QRect now = widget->geometry();
            // One pixel of slack either way for rounding. For example, a left edge of 100 pixels
            // scaled by 2 may land on 199, 200 or 201.
            QVERIFY2(qAbs(now.left() - was.left() * sx) <= 1 && qAbs(now.top() - was.top() * sy) <= 1, name);
            QVERIFY2(qAbs(now.width() - was.width() * sx) <= 1 && qAbs(now.height() - was.height() * sy) <= 1, name);
        }
        // The controls grow while the text keeps its point size.
        QCOMPARE(field("Text1")->font().pointSize(), pointSize);
    }

    void gridListsEveryRowUnderColumnNames()
    {
        QList<OccasionRecord> rows;
        // 600 rows, more than one page of the grid's model, so fetching page by page can be seen.
        for (int i = 0; i < 600; ++i)
            rows << occasion(QStringLiteral("Person %1").arg(i));
        writeOccasionList(kList, rows);
        openWindow();
        QAbstractItemModel* model = grid()->model();
        // Rows come a page at a time as the view scrolls, not all at once.
        QCoreApplication::processEvents();
        // Only the first page or pages are loaded so far, well short of 600.
        QVERIFY(model->rowCount() < 600);
        {
            // The model alone, checked page by page. (Qt 6.4's tester fetches more from inside its own reset
            // handler and then blames the model, so it watches from after the first fill.)
            OccasionTableModel checked(m_window->Data1());
            // Filled before the tester attaches, so the tester watches only the later fetches.
            checked.refill();
            QAbstractItemModelTester tester(&checked, QAbstractItemModelTester::FailureReportingMode::QtTest);
            // Each fetchMore adds one page until canFetchMore turns false. The tester checks every
            // insertion along the way.
            while (checked.canFetchMore({}))
                checked.fetchMore({});
            QCOMPARE(checked.rowCount(), 600);
        }

        QStringList header;
        for (int column = 0; column < model->columnCount(); ++column)
            header << model->headerData(column, Qt::Horizontal).toString();
        // Column titles in the same order as the Edit fields.
        QCOMPARE(header, (QStringList { "Name", "Occasion", "Month", "Day", "Year", "Zuduza in" }));
        QVERIFY(grid()->verticalHeader()->isHidden());
        // The first two columns open at 1500 twips each, converted with the same helper used for
        // the layout.
        QCOMPARE(grid()->columnWidth(0), twipsToPixels(1500));
        QCOMPARE(grid()->columnWidth(1), twipsToPixels(1500));
        // Cells are read-only and the view has no edit triggers, so changes go only through the
        // Edit fields.
        QVERIFY(!(model->flags(model->index(0, 0)) & Qt::ItemIsEditable));
        QCOMPARE(grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
        // The default occasion() values apart from the name: Birthday, Mar, 14, 1970 and 10.
        QCOMPARE(gridRow(0), (QStringList { "Person 0", "Birthday", "Mar", "14", "1970", "10" }));
        // Reads the remaining pages, so the last row can be checked.
        while (model->canFetchMore({}))
            model->fetchMore({});
        QCOMPARE(model->rowCount(), 600);
        QCOMPARE(gridRow(599).constFirst(), QStringLiteral("Person 599"));
        // At load the fields show row 0, the first row of the table.
        QCOMPARE(fieldTexts(), (QStringList { "Person 0", "Birthday", "Mar", "14", "1970", "10" }));

        // Another program adds a row: Refresh shows it, and the widths hold.
        {
            // The second connection goes out of scope before Refresh, so the insert is committed
            // and the file is free again.
            Connection other(kList);
            other.execute(QStringLiteral("INSERT INTO Calender (Name) VALUES (?)"), { QStringLiteral("Late") });
        }
        // Narrowing column 0 to 10 pixels shows that Refresh sets the widths back to 1500 twips
        // rather than keeping a width the user dragged.
        grid()->setColumnWidth(0, 10);
        // Refresh reloads from the first page, so the remaining pages are fetched again below.
        click("cmdSave");
        while (model->canFetchMore({}))
            model->fetchMore({});
        QCOMPARE(model->rowCount(), 601);
        // Only Name was inserted, so every other column shows empty text.
        QCOMPARE(gridRow(600), (QStringList { "Late", "", "", "", "", "" }));
        // Refresh set the width it had narrowed back to 1500 twips.
        QCOMPARE(grid()->columnWidth(0), twipsToPixels(1500));
    }

    void gridSaysWhereTheListIsDamaged()
    {
        QList<OccasionRecord> rows;
        for (int i = 0; i < 600; ++i)
            rows << occasion(QStringLiteral("Person %1").arg(i));
        writeOccasionList(kList, rows);
        // Damages the file after its rows, so the first pages read well and the damage is met
        // further on.
        cutShortAfterItsRows(kList);
        // The file's bytes before opening, compared at the end to show that nothing was written.
        const QByteArray before = fileBytes(kList);
        openWindow();
        QAbstractItemModel* model = grid()->model();
        QCOMPARE(gridRow(0).constFirst(), QStringLiteral("Person 0"));
        // Scrolling on reaches the damage: the grid stops there and says so, once.
        dialogs().answerMessage(MessageAnswer::Ok);
        // Keeps fetching until the model stops offering more. Only one message may result, so
        // after the failure canFetchMore must report false.
        while (model->canFetchMore({}))
            model->fetchMore({});
        // QTRY allows the message to arrive through the event loop.
        QTRY_COMPARE(dialogs().messages.size(), 1);
        QVERIFY(model->rowCount() >= OccasionTableModel::kPageSize); // what was read before stays
        QVERIFY2(lastMessage().text.startsWith(QStringLiteral("The occasion list could not be read to its end.\n\n"
                                                              "The list is damaged: ")
                     + QDir::current().filePath(kList)),
            qPrintable(lastMessage().text));
        QCOMPARE(lastMessage().icon, MessageIcon::Critical);
        // Reading a damaged list leaves its bytes untouched.
        QCOMPARE(fileBytes(kList), before);
    }

    void editThenRefreshAndAddThenRefresh()
    {
        // Loads the three rows; the fields show Zed, row 0.
        openWindow(threeRows());
        QCOMPARE(fieldTexts(), (QStringList { "Zed", "Wedding Anniversary", "Jun", "2", "1990", "5" }));
        // Replaces the occasion text; this is a pending edit of Zed's row.
        field("Text2")->selectAll();
        QTest::keyClicks(field("Text2"), QStringLiteral("Silver Wedding"));
        QCOMPARE(gridRow(0).at(1), QStringLiteral("Wedding Anniversary")); // the grid waits for Refresh
        click("cmdSave");
        // Refresh writes the pending edit to the file before reloading the grid.
        QCOMPARE(readOccasionList(kList).at(0).occasion, QStringLiteral("Silver Wedding"));
        QCOMPARE(gridRow(0).at(1), QStringLiteral("Silver Wedding"));

        // Add clears the fields and starts a row that has no key until it is saved.
        click("cmdAdd2");
        QCOMPARE(fieldTexts(), (QStringList { "", "", "", "", "", "" }));
        QVERIFY(m_window->Data1().hasCurrentRow()); // the new row, not yet in the file
        QVERIFY(!m_window->Data1().currentKey());
        // The file still has three rows, because nothing has been typed into the new row yet.
        QCOMPARE(readOccasionList(kList).size(), 3);
        QTest::keyClicks(field("Text1"), QStringLiteral("Cleo"));
        QVERIFY(m_window->Data1().hasPendingEdit());
        QTest::keyClicks(field("Text3"), QStringLiteral("45")); // the spinners do not limit typing
        // Refresh writes the new row with only the name and Zuduza in set; the other four fields
        // are saved as empty text.
        click("cmdSave");
        const QList<OccasionRecord> stored = readOccasionList(kList);
        QCOMPARE(stored.size(), 4);
        // The new row is appended after the three, as row index 3.
        QCOMPARE(stored.at(3), occasion(QStringLiteral("Cleo"), "", "", "", "", QStringLiteral("45")));
        QCOMPARE(grid()->model()->rowCount(), 4);
        QCOMPARE(field("Text1")->text(), QStringLiteral("Zed")); // first row current again
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QStringList>("namesAfter");
        // OK deletes the current row at load, Zed, leaving Ann and Ben. Cancel leaves all three
        // rows.
        QTest::newRow("OK") << MessageAnswer::Ok << QStringList { "Ann", "Ben" };
        // Cancel leaves the table exactly as it was loaded.
        QTest::newRow("Cancel") << MessageAnswer::Cancel << QStringList { "Zed", "Ann", "Ben" };
    }
    void deleteAsksFirst()
    {
        QFETCH(MessageAnswer, answer);
        QFETCH(QStringList, namesAfter);
        openWindow(threeRows());
        // The answer is queued before the click that asks for it.
        dialogs().answerMessage(answer);
        click("cmdDelete");
        QCOMPARE(dialogs().messages.size(), 1);
        const MessageRequest& asked = lastMessage();
        // The question names the row shown in the fields; it ends with no question mark.
        QCOMPARE(asked.text, QStringLiteral("Are you sure you want to delete Zed"));
        QCOMPARE(asked.title, QStringLiteral("Delete"));
        QCOMPARE(asked.buttons, MessageButtons::OkCancel);
        QCOMPARE(asked.icon, MessageIcon::Critical);
        // Cancel is the default button, so pressing Enter on the question would keep the row.
        QVERIFY(asked.cancelIsDefault);
        QStringList names;
        for (const OccasionRecord& row : readOccasionList(kList))
            names << row.name;
        QCOMPARE(names, namesAfter);
        QCOMPARE(grid()->model()->rowCount(), namesAfter.size());
        // After either answer the fields show the first row of the list as it now stands.
        QCOMPARE(field("Text1")->text(), namesAfter.constFirst());
    }

    void spinnersStopAtTheirEnds_data()
    {
        QTest::addColumn<QString>("spinner");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QStringList>("firstTwoUp");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("bottom");
        // The month spinner runs from Jan to Dec; starting from the bottom, two raises give Feb
        // and then Mar.
        QTest::newRow("month") << "VScroll2"
                               << "txtMonth" << QStringList { "Feb", "Mar" } << "Dec"
                               << "Jan";
        // Day runs from 1 to 31.
        QTest::newRow("day") << "VScroll3"
                             << "TxtDay" << QStringList { "2", "3" } << "31"
                             << "1";
        // Year runs from 1900 to 2999.
        QTest::newRow("year") << "VScroll4"
                              << "txtYear" << QStringList { "1901", "1902" } << "2999"
                              << "1900";
        // Zuduza in runs from 0 to 30.
        QTest::newRow("Zuduza in") << "VScroll1"
                                   << "Text3" << QStringList { "1", "2" } << "30"
                                   << "0";
    }
    void spinnersStopAtTheirEnds()
    {
        QFETCH(QString, spinner);
        QFETCH(QString, fieldName);
        QFETCH(QStringList, firstTwoUp);
        QFETCH(QString, top);
        QFETCH(QString, bottom);
        openWindow(threeRows());
        auto* bar = control<QScrollBar>(qPrintable(spinner));
        QLineEdit* edit = field(qPrintable(fieldName));

        // The lower arrow at the start value, the bottom end, does nothing.
        const QString shown = edit->text();
        // The bar starts at its bottom end whatever the field shows (Jun for Zed's month), so the
        // lower arrow has nowhere to go, and neither the text nor the row changes.
        clickArrow(bar, false);
        QCOMPARE(edit->text(), shown);
        QVERIFY(!m_window->Data1().hasPendingEdit());

        // One raise from the bottom writes the next value, such as Feb after Jan.
        clickArrow(bar, true);
        QCOMPARE(edit->text(), firstTwoUp.at(0));
        clickArrow(bar, true);
        QCOMPARE(edit->text(), firstTwoUp.at(1));
        // Steps the bar down to its minimum, which drives the field to its top value, because the
        // bar runs against the field.
        while (bar->value() != bar->minimum())
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(edit->text(), top);
        // At the top end the upper arrow does nothing; the value does not wrap to the bottom.
        clickArrow(bar, true); // no wrap
        QCOMPARE(edit->text(), top);
        // Steps up to the bar's maximum, which is the field's bottom end.
        while (bar->value() != bar->maximum())
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(edit->text(), bottom);

        // What a spinner writes is a pending edit of the current row.
        click("cmdSave");
        // Maps the field to its column: 2 month, 3 day, 4 year, 5 Zuduza in. Refresh saved the
        // bottom value, the last one the spinner wrote, into Zed's row, row 0.
        QCOMPARE(readOccasionList(kList).at(0).text(OccasionColumn(fieldName == "txtMonth" ? 2
                         : fieldName == "TxtDay"                                           ? 3
                         : fieldName == "txtYear"                                          ? 4
                                                                                           : 5)),
            bottom);
    }

    void spinnersDoNotFollowTheRow()
    {
        openWindow(threeRows());
        // Finds Ben, whose day is 20, whose month is Jul and whose year is 1985.
        doubleClickCell(2, 0); // Ben, 20 July 1985
        QCOMPARE(field("TxtDay")->text(), QStringLiteral("20"));
        // The day spinner still sits at its own bottom, 1, not at Ben's 20, so one raise gives 2.
        clickArrow(control<QScrollBar>("VScroll3"), true);
        QCOMPARE(field("TxtDay")->text(), QStringLiteral("2"));
        // The year spinner likewise steps from 1900 to 1901 rather than from Ben's 1985.
        clickArrow(control<QScrollBar>("VScroll4"), true);
        QCOMPARE(field("txtYear")->text(), QStringLiteral("1901"));
        clickArrow(control<QScrollBar>("VScroll2"), true);
        QCOMPARE(field("txtMonth")->text(), QStringLiteral("Feb"));
    }

    void numberOfDays_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("typedDay");
        QTest::addColumn<bool>("afterAdd");
        QTest::addColumn<QString>("text");
        QTest::addColumn<MessageIcon>("icon");
        const QString invalid = QStringLiteral("The Date you entered is invalid!");
        // Born 14 March 1970 and asked on 14 March 2025: 2025 − 1970 gives 55, and the date is
        // today, 0 days away.
        QTest::newRow("today gives 0 days")
            << QDate(2025, 3, 14) << QString() << false << "Ann's 55 Birthday in 0 Days" << MessageIcon::None;
        // On 20 March 2025 this year's date has passed. The next one is 14 March 2026, 365 − 6 =
        // 359 days away, when the age will be 56.
        QTest::newRow("passed this year")
            << QDate(2025, 3, 20) << QString() << false << "Ann's 56 Birthday in 359 Days" << MessageIcon::None;
        // Day 20 is typed and today is 6 March: 20 − 6 gives 14 days. The typed value counts
        // without a Refresh.
        QTest::newRow("typed day, no Refresh")
            << QDate(2025, 3, 6) << "20" << false << "Ann's 55 Birthday in 14 Days" << MessageIcon::None;
        // The slot also types Feb into the month for this row, and 30 February is no date.
        QTest::newRow("Feb 30") << QDate(2025, 3, 6) << "30" << false << invalid << MessageIcon::Critical;
        // Add has just emptied every field, so there is no date to count from.
        QTest::newRow("right after Add") << QDate(2025, 3, 6) << QString() << true << invalid << MessageIcon::Critical;
    }
    void numberOfDays()
    {
        QFETCH(QDate, today);
        QFETCH(QString, typedDay);
        QFETCH(bool, afterAdd);
        QFETCH(QString, text);
        QFETCH(MessageIcon, icon);
        // One default row, Ann's Birthday on 14 March 1970.
        openWindow({ occasion() });
        // The fake clock sets "today" for the count; it is read when the command runs, so setting
        // it after opening is enough.
        m_fakes->clock.setToday(today);
        if (afterAdd)
            click("cmdAdd2");
        // Only the Feb 30 case changes the month; the tag picks the case rather than a data
        // column.
        if (QTest::currentDataTag() == QLatin1String("Feb 30")) {
            field("txtMonth")->selectAll();
            QTest::keyClicks(field("txtMonth"), QStringLiteral("Feb"));
        }
        if (!typedDay.isEmpty()) {
            field("TxtDay")->selectAll();
            QTest::keyClicks(field("TxtDay"), typedDay);
        }
        // The result is shown with a single OK button, so one answer is queued.
        dialogs().answerMessage(MessageAnswer::Ok);
        click("cmdDays");
        QCOMPARE(lastMessage().text, text);
        QCOMPARE(lastMessage().title, QStringLiteral("Brightdate"));
        QCOMPARE(lastMessage().buttons, MessageButtons::Ok);
        QCOMPARE(lastMessage().icon, icon);
        // Only a successful count leaves its working values behind to check.
        if (icon == MessageIcon::None) {
            // Text8 holds today's year, Text4 the stored date as month/day/year, txtModified this
            // year's date with spaces around its first slash, Text5 the age and Text10 the days.
            // The message is built from Text5 and Text10.
            QCOMPARE(m_window->Text8(), QString::number(today.year()));
            QCOMPARE(m_window->Text4(), QStringLiteral("Mar/%1/1970").arg(typedDay.isEmpty() ? "14" : typedDay));
            QCOMPARE(
                m_window->txtModified(), QStringLiteral("Mar / %1/2025").arg(typedDay.isEmpty() ? "14" : typedDay));
            QVERIFY(text.contains(QStringLiteral(" %1 Birthday").arg(m_window->Text5())));
            QVERIFY(text.endsWith(QStringLiteral(" in %1 Days").arg(m_window->Text10())));
        }
        // The command neither writes nor moves the record source.
        QCOMPARE(readOccasionList(kList), (QList<OccasionRecord> { occasion() }));
    }

    // The Options choice for 29 February moves "# of Days" in a common year, and is kept for the next run.
    void feb29ChoiceMovesTheDayCount_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("text");
        // Born 29 February 1980 and asked on 28 February 2025, a common year. Taken as 28
        // February, the day is today: 0 days, age 2025 − 1980 = 45. Taken as 1 March, it is 1 day
        // away.
        QTest::newRow("28 February") << "mnuFeb29Feb28"
                                     << "Ann's 45 Birthday in 0 Days";
        // The second choice moves the day to 1 March, one day after the clock's date.
        QTest::newRow("1 March") << "mnuFeb29Mar1"
                                 << "Ann's 45 Birthday in 1 Days";
    }
    void feb29ChoiceMovesTheDayCount()
    {
        QFETCH(QString, choice);
        QFETCH(QString, text);
        // Points the settings at the work folder, so the kept choice starts empty and stays out of
        // the user's own settings.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("config"))));
        openWindow({ occasion(QStringLiteral("Ann"), QStringLiteral("Birthday"), QStringLiteral("Feb"),
            QStringLiteral("29"), QStringLiteral("1980")) });
        m_fakes->clock.setToday(QDate(2025, 2, 28));
        // 28 February is checked before any choice is made.
        QVERIFY(control<QAction>("mnuFeb29Feb28")->isChecked()); // the default
        trigger(qPrintable(choice));
        QVERIFY(control<QAction>(qPrintable(choice))->isChecked());
        dialogs().answerMessage(MessageAnswer::Ok);
        click("cmdDays");
        QCOMPARE(lastMessage().text, text);

        // A new window shows the kept choice.
        m_window.reset();
        // A fresh window reads the kept choice from settings.
        openWindow();
        QVERIFY(control<QAction>(qPrintable(choice))->isChecked());
    }

    // Missed occasions are off until chosen; the choice is kept for the next run, and a change starts the
    // counting of days afresh: days counted before it would list occasions that were never missed.
    void missedOccasionsChoice()
    {
        // The settings go under the work folder's config folder.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("config"))));
        // The record of the last pass goes under the work folder's state folder.
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("state"))));
        openWindow({ occasion() });
        // A last pass is recorded first, so that its removal can be seen.
        QVERIFY(PassRecord::setLastPass(kList, QDate(2025, 1, 1)));
        QVERIFY(control<QAction>("mnuMissed")->isCheckable());
        QVERIFY(!control<QAction>("mnuMissed")->isChecked());

        trigger("mnuMissed");
        QVERIFY(ReminderSettings::missedOccasions());
        // Changing the choice clears the last-pass date, so the counting of days starts afresh.
        QVERIFY(!PassRecord::lastPass(kList));
        m_window.reset();
        // A fresh window shows the kept choice as checked.
        openWindow();
        QVERIFY(control<QAction>("mnuMissed")->isChecked());

        trigger("mnuMissed");
        QVERIFY(!ReminderSettings::missedOccasions());
        QVERIFY(!control<QAction>("mnuMissed")->isChecked());
        // Neither change of the choice shows a message.
        QVERIFY(dialogs().messages.isEmpty());
    }

    // Reminders as notifications and the publish at login are off until chosen; the choice is kept for the
    // next run, and one made in another Brightdate shows when the menu opens. One that cannot be kept is
    // told, and the entry shows the one in force.
    void onOffChoices()
    {
        // Each entry pairs a menu action with the settings getter and setter it drives. The setter
        // takes the new value and an optional place for an error text.
        const struct
        {
            const char* entry;
            bool (*chosen)();
            bool (*choose)(bool, QString*);
            QString failure;
        } choices[] = {
            { "mnuNotify", ReminderSettings::reminderNotifications, ReminderSettings::setReminderNotifications,
                QStringLiteral("The choice for notifications could not be kept.") },
            { "mnuPublishAtLogin", PublishSettings::publishAtLogin, PublishSettings::setPublishAtLogin,
                QStringLiteral("The choice to publish at login could not be kept.") },
        };
        // Written once; each window opened in the loop reads the same list.
        writeOccasionList(kList, { occasion() });
        for (const auto& choice : choices) {
            // A separate config folder for each choice, so the first choice's kept setting cannot
            // show as checked for the second.
            const QString config = m_dir->filePath(QStringLiteral("config-") + QLatin1String(choice.entry));
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
            openWindow();
            // Messages counted so far, so the later check sees only what this pass added.
            const qsizetype told = dialogs().messages.size();
            QVERIFY(control<QAction>(choice.entry)->isCheckable());
            QVERIFY(!control<QAction>(choice.entry)->isChecked());

            trigger(choice.entry);
            QVERIFY(choice.chosen());
            m_window.reset();
            openWindow();
            QVERIFY(control<QAction>(choice.entry)->isChecked());

            // Changed behind the window's back, as another running copy would. nullptr asks for no
            // error text.
            QVERIFY(choice.choose(false, nullptr));
            // Emitting aboutToShow is what makes the window read the settings again and update its
            // check marks.
            emit control<QMenu>("mnuOptions")->aboutToShow();
            QVERIFY(!control<QAction>(choice.entry)->isChecked());
            QCOMPARE(dialogs().messages.size(), told);

            // A folder where the settings file should be: nothing can be written there.
            QVERIFY(QFile::remove(SettingsFile::path()));
            // With a folder at the file's path, the next save of settings cannot be written.
            QVERIFY(QDir().mkpath(SettingsFile::path()));
            dialogs().answerMessage(MessageAnswer::Ok);
            trigger(choice.entry);
            // The message starts with the fixed failure line; the cause follows it.
            QVERIFY2(lastMessage().text.startsWith(choice.failure), qPrintable(lastMessage().text));
            // The entry shows the setting in force, which is still off.
            QVERIFY(!control<QAction>(choice.entry)->isChecked());
            // Closed before the next choice opens its own window under a different config folder.
            m_window.reset();
        }
    }

    // The shutdown warnings are typed as a list of minutes; a mistake is told and changes nothing, an empty
    // answer is Cancel, and 0 turns them off again.
    void shutdownWarningsChoice()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("config"))));
        openWindow({ occasion() });
        // Spaces are allowed between the minutes; they are kept in descending order, so "1, 10,5"
        // becomes 10, 5, 1.
        dialogs().answerInput(QStringLiteral("1, 10,5"));
        trigger("mnuShutWarn");
        QCOMPARE(WarnMinutes::chosen(), (QList<int> { 10, 5, 1 }));
        // Each input request is recorded as a pair of prompt and title.
        QCOMPARE(dialogs().inputs.constLast().second, QStringLiteral("Shutdown Warnings"));
        // The prompt ends by stating the current setting, which is "no warnings" before anything
        // is chosen.
        QVERIFY(dialogs().inputs.constLast().first.endsWith(QStringLiteral("Now: no warnings")));

        // Words are not minutes: the mistake is told with an OK message and the kept list stays as
        // it was.
        dialogs().answerInput(QStringLiteral("10 and 5"));
        dialogs().answerMessage(MessageAnswer::Ok);
        trigger("mnuShutWarn");
        QVERIFY(dialogs().inputs.constLast().first.endsWith(QStringLiteral("Now: 10,5,1")));
        QCOMPARE(lastMessage().text,
            QStringLiteral("\"10 and 5\" is not a list of minutes. Type whole minutes from 1 to 1439 separated by "
                           "commas, such as 10,5,1, or 0 for no warnings."));
        QCOMPARE(lastMessage().icon, MessageIcon::Critical);
        // The invalid entry left 10, 5, 1 in force.
        QCOMPARE(WarnMinutes::chosen(), (QList<int> { 10, 5, 1 }));

        // An empty answer counts as Cancel and changes nothing.
        dialogs().answerInput(QString());
        trigger("mnuShutWarn");
        QCOMPARE(WarnMinutes::chosen(), (QList<int> { 10, 5, 1 }));
        // 0 turns the warnings off, which leaves an empty list.
        dialogs().answerInput(QStringLiteral("0"));
        trigger("mnuShutWarn");
        QCOMPARE(WarnMinutes::chosen(), QList<int> {});
        // Only the invalid entry showed a message; the empty answer and the 0 showed none.
        QCOMPARE(dialogs().messages.size(), 1);
    }

    // The alarm clock's choices: off until chosen, kept for every alarm window, shown as in force when the
    // menu opens; a snooze length the menu does not offer shows no choice as made.
    void alarmChoices()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("config"))));
        openWindow({ occasion() });
        // Lists the Snooze submenu's entries in order, with a star after each checked one.
        const auto snoozeChoices = [this] {
            QStringList shown;
            for (QAction* choice : control<QMenu>("mnuSnooze")->actions())
                shown << choice->text() + (choice->isChecked() ? QStringLiteral("*") : QString());
            return shown.join(QLatin1String(", "));
        };
        QVERIFY(!control<QAction>("mnuAlarmNotify")->isChecked());
        // Notifications are off and Off is the checked snooze before anything is chosen.
        QCOMPARE(snoozeChoices(), QStringLiteral("&Off*, &5 Minutes, 1&0 Minutes, 15 &Minutes, &30 Minutes"));

        trigger("mnuAlarmNotify");
        // Snooze15 keeps 15 minutes and moves the check mark to the 15 Minutes entry.
        trigger("mnuSnooze15");
        QVERIFY(AlarmSettings::notifications());
        QCOMPARE(AlarmSettings::snoozeMinutes(), 15);
        QCOMPARE(snoozeChoices(), QStringLiteral("&Off, &5 Minutes, 1&0 Minutes, 15 &Minutes*, &30 Minutes"));

        // Changed behind the window's back, as another copy would; aboutToShow below picks it up.
        QVERIFY(AlarmSettings::setNotifications(false));
        // 7 minutes is not among the offered 0, 5, 10, 15 and 30, so no snooze entry is checked.
        QVERIFY(AlarmSettings::setSnoozeMinutes(7));
        emit control<QMenu>("mnuOptions")->aboutToShow();
        QVERIFY(!control<QAction>("mnuAlarmNotify")->isChecked());
        QCOMPARE(snoozeChoices(), QStringLiteral("&Off, &5 Minutes, 1&0 Minutes, 15 &Minutes, &30 Minutes"));
        // Snooze0 is the Off entry and keeps 0 minutes.
        trigger("mnuSnooze0");
        QCOMPARE(AlarmSettings::snoozeMinutes(), 0);

        // Keeping alarms: off until chosen; turned off again, the kept rows go with it.
        QVERIFY(!control<QAction>("mnuKeep")->isChecked());
        // Keeping alarms is turned on; the file written next gives the off-switch something to
        // remove.
        trigger("mnuKeep");
        QVERIFY(AlarmSettings::keepAlarms());
        // An empty set of kept rows still creates the kept-alarms file.
        QVERIFY(KeptAlarms::write(KeptAlarms::Rows {}));
        emit control<QMenu>("mnuOptions")->aboutToShow();
        QVERIFY(control<QAction>("mnuKeep")->isChecked());
        // Turning keeping off again removes the kept-alarms file.
        trigger("mnuKeep");
        QVERIFY(!AlarmSettings::keepAlarms());
        // The file is gone, not merely emptied.
        QVERIFY(!QFileInfo::exists(KeptAlarms::filePath()));
        QVERIFY(dialogs().messages.isEmpty());
    }

    // The daily pass is off until chosen. Choosing it asks for the time; Cancel, or a text that is no time,
    // leaves it off, and so does a session without a user manager, which is told.
    void dailyPassChoice()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("config"))));
        openWindow({ occasion() });
        QVERIFY(control<QAction>("mnuDaily")->isCheckable());
        QVERIFY(!control<QAction>("mnuDaily")->isChecked());
        const QString prompt
            = QStringLiteral("At what time of day should Nudgeling remind you? (for example 6:30 PM or 18:30)");

        // An empty answer is Cancel: the pass stays off and no message is shown.
        dialogs().answerInput(QString());
        trigger("mnuDaily");
        // The prompt and title of the input request that choosing the entry opens.
        QCOMPARE(dialogs().inputs.constLast(), qMakePair(prompt, QStringLiteral("Daily Reminder Pass")));
        QVERIFY(dialogs().messages.isEmpty());
        QVERIFY(!control<QAction>("mnuDaily")->isChecked());

        // A text that is no time is told in one message, and the entry stays unchecked.
        dialogs().answerInput(QStringLiteral("half past six"));
        dialogs().answerMessage(MessageAnswer::Ok);
        trigger("mnuDaily");
        QCOMPARE(
            lastMessage().text, QStringLiteral("\"half past six\" is not a time of day. Type it as 6:30 PM or 18:30."));
        QVERIFY(!control<QAction>("mnuDaily")->isChecked());

        // Gives the fake user manager a reason it cannot run. The message starts with the fixed
        // line and continues with that reason.
        m_fakes->userManager.missing = QStringLiteral("No systemd user manager runs in this session.");
        dialogs().answerInput(QStringLiteral("6:30 PM"));
        dialogs().answerMessage(MessageAnswer::Ok);
        trigger("mnuDaily");
        // The failure is told with the fixed line followed by the user manager's reason.
        QVERIFY(lastMessage().text.startsWith(
            QStringLiteral("The daily reminder pass could not be turned on.\n\nNo systemd user manager runs")));
        QVERIFY(!control<QAction>("mnuDaily")->isChecked());
        // A failed turn-on keeps no time in the settings.
        QVERIFY(ReminderSettings::dailyAt().isEmpty());
        // Nothing is written under the work folder's config folder for the pass.
        QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("config/systemd"))));

        // One chosen in another Brightdate shows when the menu opens.
        QVERIFY(ReminderSettings::setDailyAt(QStringLiteral("18:30")));
        // A time kept by another copy checks the entry once the menu is about to show.
        emit control<QMenu>("mnuOptions")->aboutToShow();
        QVERIFY(control<QAction>("mnuDaily")->isChecked());
    }

    // Rows imported through the menu show in the grid at once.
    void importFromTheMenuFillsTheGrid()
    {
        openWindow({ occasion() });
        // One contact in vCard form with a name and a birthday.
        QFile contacts(m_dir->filePath(QStringLiteral("contacts.vcf")));
        QVERIFY(contacts.open(QIODevice::WriteOnly));
        // A single card: Bob, born 20 July 1985.
        contacts.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob\r\nBDAY:1985-07-20\r\nEND:VCARD\r\n");
        contacts.close();
        // The file dialog answers with this path.
        dialogs().answerFileOpen(contacts.fileName());
        // The preview replies with 3, which becomes the imported row's Zuduza in value.
        m_preview->answer(3);
        trigger("mnuImportContacts");
        // The grid shows the imported row at once, after the existing one, without a Refresh.
        QCOMPARE(grid()->model()->rowCount(), 2);
        QCOMPARE(gridRow(1), (QStringList { "Bob", "Birthday", "Jul", "20", "1985", "3" }));
        QVERIFY(dialogs().messages.isEmpty());
    }

    void doubleClickFindsByName_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("shown");
        // Double-clicking Ben's name in row 2 shows Ben.
        QTest::newRow("a name") << 2 << 0 << "Ben";
        // Row 0, column 1 holds "Wedding Anniversary", which is not a name; the find lands on Ann,
        // the first in name order.
        QTest::newRow("an occasion: first in the order of names") << 0 << 1 << "Ann";
    }
    void doubleClickFindsByName()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, shown);
        openWindow(threeRows());
        // Clicks and then double-clicks the cell at that row and column.
        doubleClickCell(row, column);
        QCOMPARE(field("Text1")->text(), shown);
    }

    // Return, Enter and the view's activation do what a double-click does; however a row comes into "Edit",
    // the grid's current cell moves to it and its row is the one selected. At load the first row is current,
    // so the keys start from a framed cell.
    void gridMarksTheRowShown_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("markedRow"); //!< -1: none
        QTest::addColumn<QString>("shown");
        // At load, row 0 (Zed) is both current and selected.
        QTest::newRow("load") << "load" << 0 << "Zed";
        // Row 3 is model row 2: Down twice from row 0, then Return shows Ben.
        QTest::newRow("Return on row 3") << "Down Down Return" << 2 << "Ben";
        QTest::newRow("Enter on row 3") << "Down Down Enter" << 2 << "Ben";
        QTest::newRow("activated on row 3") << "activated" << 2 << "Ben";
        QTest::newRow("double-click on row 3") << "double-click" << 2 << "Ben";
        // Right moves to Zed's occasion cell; Return then finds Ann, who sits in row 1.
        QTest::newRow("Return on an occasion: first in the order of names") << "Right Return" << 1 << "Ann";
        // Refresh brings row 0 back into Edit and marks it again.
        QTest::newRow("Refresh after a find") << "Down Down Return Refresh" << 0 << "Zed";
        // Deleting Ben leaves the first row, Zed, shown and marked.
        QTest::newRow("Delete of row 3") << "Down Down Return Delete" << 0 << "Zed";
        // After Add no row is selected, because the new row is not in the grid.
        QTest::newRow("Add: a new row has none") << "Add" << -1 << "";
        // Down moves the grid's current row to 1 (Ann), while the fields still show Zed.
        QTest::newRow("arrows alone move no row into Edit") << "Down" << 1 << "Zed";
    }
    void gridMarksTheRowShown()
    {
        QFETCH(QString, how);
        QFETCH(int, markedRow);
        QFETCH(QString, shown);
        openWindow(threeRows());
        // Maps the step words to the keys they stand for; the other words name actions handled
        // below.
        const QHash<QString, Qt::Key> keys { { "Down", Qt::Key_Down }, { "Right", Qt::Key_Right },
            { "Return", Qt::Key_Return }, { "Enter", Qt::Key_Enter } };
        // The steps run in order from left to right, separated by spaces.
        for (const QString& step : how.split(QLatin1Char(' '))) {
            if (keys.contains(step)) {
                QTest::keyClick(grid(), keys.value(step));
            } else if (step == QLatin1String("activated")) {
                // Emits activated directly for row 2, without any platform gesture for activation.
                emit grid()->activated(grid()->model()->index(2, 0));
            } else if (step == QLatin1String("double-click")) {
                doubleClickCell(2, 0);
            } else if (step == QLatin1String("Refresh")) {
                click("cmdSave");
            } else if (step == QLatin1String("Delete")) {
                dialogs().answerMessage(MessageAnswer::Ok);
                click("cmdDelete");
            } else if (step == QLatin1String("Add")) {
                click("cmdAdd2");
            }
        }
        QCOMPARE(field("Text1")->text(), shown);
        QItemSelectionModel* selection = grid()->selectionModel();
        // -1 marks the case where no row may be selected.
        if (markedRow < 0) {
            QVERIFY(!selection->hasSelection());
            return;
        }
        QCOMPARE(grid()->currentIndex().row(), markedRow);
        QCOMPARE(selection->selectedRows(), (QModelIndexList { grid()->model()->index(markedRow, 0) }));
        // The marked row's name equals the one shown, except after Down alone, where the grid is
        // on Ann's row while the fields still show Zed.
        QCOMPARE(gridRow(markedRow).constFirst(), how == QLatin1String("Down") ? QStringLiteral("Ann") : shown);
    }

    // The row found may lie beyond the pages the grid has read so far: the grid reads on to it.
    void gridReadsOnToTheRowShown()
    {
        QList<OccasionRecord> rows;
        for (int i = 0; i < 600; ++i)
            rows << occasion(QStringLiteral("Person %1").arg(i));
        // Row 0's occasion is the text "Person 599", so Right and then Return from that cell find
        // Person 599, row 599, beyond the pages read so far.
        rows[0].occasion = QStringLiteral("Person 599");
        openWindow(rows);
        QVERIFY(grid()->model()->rowCount() < 600);
        // Moves from row 0's name cell to its occasion cell.
        QTest::keyClick(grid(), Qt::Key_Right);
        QTest::keyClick(grid(), Qt::Key_Return);
        QCOMPARE(field("Text1")->text(), QStringLiteral("Person 599"));
        // The current cell stays in column 1, the column the find started from.
        QCOMPARE(grid()->currentIndex(), grid()->model()->index(599, 1));
        QCOMPARE(grid()->selectionModel()->selectedRows(), (QModelIndexList { grid()->model()->index(599, 0) }));
    }

    void pendingEditSurvivesFindAndClose()
    {
        openWindow(threeRows());
        field("Text2")->selectAll();
        QTest::keyClicks(field("Text2"), QStringLiteral("Retirement"));
        // The find writes Zed's pending edit before moving to Ben.
        doubleClickCell(2, 0);
        QCOMPARE(field("Text1")->text(), QStringLiteral("Ben"));
        // The file already holds the edit made before the find.
        QCOMPARE(readOccasionList(kList).at(0).occasion, QStringLiteral("Retirement"));

        field("Text3")->selectAll();
        QTest::keyClicks(field("Text3"), QStringLiteral("21"));
        // Exit writes the pending edit to Ben's row and then closes.
        trigger("mnuExit");
        QVERIFY(!m_window->isVisible());
        QVERIFY(!m_window->Data1().isOpen());
        // Ben is row 2 in the file, and the typed 21 was saved there.
        QCOMPARE(readOccasionList(kList).at(2).zuduzaIn, QStringLiteral("21"));
    }

    void publishTakesThePendingEdit()
    {
        // What was typed is what goes to the server: written before the rows are read.
        openWindow(threeRows());
        field("Text2")->selectAll();
        QTest::keyClicks(field("Text2"), QStringLiteral("Retirement"));
        // Makes the fake publish at once when shown, recording the rows it was given.
        m_publish.publishNow = true;
        trigger("mnuPublish");
        QCOMPARE(m_publish.shown, 1);
        // Three rows, the first carrying the typed text.
        QCOMPARE(m_publish.published.size(), 3);
        QCOMPARE(m_publish.published.at(0).occasion, QStringLiteral("Retirement"));
        QCOMPARE(readOccasionList(kList).at(0).occasion, QStringLiteral("Retirement"));
    }

    void toolbarDispatchesByKey()
    {
        openWindow(threeRows());
        auto* toolbar = control<QToolBar>("Toolbar1");
        // Button 0 is Alarm; clicking it opens the alarm window through the factory.
        QTest::mouseClick(toolbar->widgetForAction(toolbar->actions().at(0)), Qt::LeftButton);
        QPointer<QWidget> alarm = m_window->alarmWindow();
        QVERIFY(alarm);
        QVERIFY(qobject_cast<frmAlarm*>(alarm.data()));
        QVERIFY(alarm->isVisible());
        // The alarm window is top-level, with no parent widget.
        QVERIFY(!alarm->parentWidget());
        // A second request shows the same window again, restored.
        alarm->showMinimized();
        // The menu entry reuses the existing window and restores it from minimized.
        trigger("mnuAlarm");
        QCOMPARE(m_window->alarmWindow(), alarm.data());
        QVERIFY(!alarm->isMinimized());

        m_window->Toolbar1ButtonClick(QStringLiteral("alarm")); // keys compare with case
        // A key that matches no button does nothing and shows no message.
        m_window->Toolbar1ButtonClick(QStringLiteral("Nothing"));
        QCOMPARE(m_window->alarmWindow(), alarm.data());
        QVERIFY(dialogs().messages.isEmpty());
    }

    void toolbarAndMenusRunTheCommands()
    {
        openWindow(threeRows());
        // Saved so the variable can be restored after the startup command; it is null when the
        // variable was not set.
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("config"))));
        auto* toolbar = control<QToolBar>("Toolbar1");
        auto pressButton = [toolbar](int index) {
            QTest::mouseClick(toolbar->widgetForAction(toolbar->actions().at(index)), Qt::LeftButton);
        };
        // Printing prints the list the window has open, not one beside the program file.
        const QString pdf = m_dir->filePath(QStringLiteral("list.pdf"));
        m_fakes->printers.outputFile = pdf;
        // Two empty answers, one for the toolbar's backup and one for the menu's; an empty answer
        // cancels the copy.
        dialogs().answerInput(QString()); // backup cancelled
        dialogs().answerInput(QString());
        // Button 1 is Print.
        pressButton(1);
        // Removing the first PDF shows that the menu's print writes a new one.
        QVERIFY(QFile::remove(pdf));
        trigger("mnuPrint");
        QVERIFY(QFile::exists(pdf));
        // Button 2 is Backup; it closes the list whether or not a copy is made.
        pressButton(2);
        QVERIFY(!m_window->Data1().isOpen()); // the backup closed the list, copied or not
        // Refresh opens the list again before the menu's backup.
        click("cmdSave");
        trigger("mnuBackup");
        // Button 3 is Help, followed by the menu's Help > Contents.
        pressButton(3);
        trigger("mnuContents");
        // The startup link starts the Nudgeling beside this program; the test program has none.
        dialogs().answerMessage(MessageAnswer::Ok);
        // This program's folder holds no Nudgeling, so the command tells that and writes no
        // startup entry.
        trigger("mnuStart");
        // Puts the variable back as it was, or removes it again when it had not been set.
        if (oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);

        const QString prompt = QStringLiteral("Enter the pathname for the backup copy. Example: A:\\Zuduza.mdb");
        const QString noNudgeling
            = QStringLiteral("Nudgeling could not be added to the programs started at login.\n\nThere is no program "
                             "Nudgeling at %1/Nudgeling: it belongs in the same folder as Brightdate.")
                  .arg(QCoreApplication::applicationDirPath());
        // Keeps only the printer, input, help and message entries, in call order.
        const QStringList calls
            = m_fakes->log.filter(QRegularExpression(QStringLiteral("^(printer|input|help|message)")));
        // Each command runs twice, first from the toolbar and then from the menu, in the order the
        // slot used them.
        QCOMPARE(calls,
            (QStringList { "printer", "printer", "input:" + prompt, "input:" + prompt, "help", "help",
                "message:" + noNudgeling }));
        for (const auto& [shownPrompt, title] : std::as_const(dialogs().inputs))
            QCOMPARE(title, QStringLiteral("Brightdate"));
        // Both help requests name the calendar window as their owner.
        QCOMPARE(m_fakes->helpViewer.owners, (QList<QWidget*> { m_window.get(), m_window.get() }));
        QCOMPARE(lastMessage().title, QStringLiteral("Brightdate"));
        QCOMPARE(lastMessage().buttons, MessageButtons::Ok);
        QCOMPARE(lastMessage().icon, MessageIcon::None);
        // No autostart entry was written, because the program to start was missing.
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("config/autostart/Nudgeling.desktop"))));
    }

    void toolbarFailureIsSilentMenuFailureIsReported()
    {
        openWindow(threeRows());
        m_alarmFails = true;
        // The toolbar path drops the factory's exception: no message, and the window stays open.
        m_window->Toolbar1ButtonClick(QStringLiteral("Alarm"));
        QVERIFY(dialogs().messages.isEmpty());
        QVERIFY(m_window->isVisible());

        // The menu path reports the failure in one message, so one answer is queued.
        dialogs().answerMessage(MessageAnswer::Ok);
        trigger("mnuAlarm");
        QCOMPARE(dialogs().messages.size(), 1);
        // The fixed line, a blank line, and then the exception's text.
        QCOMPARE(lastMessage().text, QStringLiteral("The alarm clock could not be shown.\n\nno alarm window today"));
        QCOMPARE(lastMessage().title, QStringLiteral("Brightdate"));
        QCOMPARE(lastMessage().icon, MessageIcon::Critical);
    }

    void exitLeavesTheAlarmWindowOpen()
    {
        openWindow(threeRows());
        trigger("mnuAlarm");
        QPointer<QWidget> alarm = m_window->alarmWindow();
        QVERIFY(alarm);
        // The alarm window's message field, typed into before the calendar window closes.
        auto* message = alarm->findChild<QLineEdit*>(QStringLiteral("txtMsg"));
        QTest::keyClicks(message, QStringLiteral("Call home"));
        trigger("mnuExit");
        QVERIFY(!m_window->isVisible());
        QVERIFY(!m_window->Data1().isOpen());
        // Runs any pending deferred deletions, so a deletion caused by Exit would already have
        // happened.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(alarm);
        QVERIFY(alarm->isVisible());
        // The leading space is the field's text before typing; keyClicks adds after it.
        QCOMPARE(message->text(), QStringLiteral(" Call home"));
        // The application still quits on its last window, so it would keep running while the alarm
        // window is open.
        QVERIFY(QApplication::quitOnLastWindowClosed());
        // Closing the alarm window too ends its life; a closed calendar window stays closed.
        alarm->close();
        // Runs the deferred deletion after the close; the QPointer then turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alarm);
    }

    void missingListIsOfferedNeverReplaced_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QString>("then"); //!< after Cancel: the button that offers the list again
        // The data tag names the answer to the offer; "then" names a button clicked after a
        // decline, or is empty.
        QTest::newRow("accepted") << MessageAnswer::Ok << "";
        QTest::newRow("declined") << MessageAnswer::Cancel << "";
        QTest::newRow("declined, then Add") << MessageAnswer::Cancel << "cmdAdd2";
        QTest::newRow("declined, then Refresh") << MessageAnswer::Cancel << "cmdSave";
    }
    void missingListIsOfferedNeverReplaced()
    {
        QFETCH(MessageAnswer, answer);
        QFETCH(QString, then);
        // The offer comes while the window opens, so the answer is queued first.
        dialogs().answerMessage(answer);
        openWindow();
        QCOMPARE(dialogs().messages.size(), 1);
        const MessageRequest offer = lastMessage();
        QCOMPARE(offer.text,
            QStringLiteral("There is no occasion list (Zuduza.mdb) in the folder %1.\n\n"
                           "Create an empty occasion list there?")
                .arg(QDir::currentPath()));
        QCOMPARE(offer.title, QStringLiteral("Brightdate"));
        QCOMPARE(offer.buttons, MessageButtons::OkCancel);
        // The OK button is captioned Create.
        QCOMPARE(offer.okCaption, QStringLiteral("Create"));
        QCOMPARE(offer.icon, MessageIcon::Question);
        // The grid has no rows whether the offer is accepted or declined.
        QCOMPARE(grid()->model()->rowCount(), 0);
        auto* placeholder = control<QLabel>("gridPlaceholder");
        if (answer == MessageAnswer::Ok) {
            QVERIFY(m_window->Data1().isOpen());
            QVERIFY(!placeholder->isVisible());
            QCOMPARE(grid()->model()->columnCount(), 6);
            QVERIFY(readOccasionList(kList).isEmpty());
            // The new list takes a first occasion at once.
            click("cmdAdd2");
            QTest::keyClicks(field("Text1"), QStringLiteral("Ann"));
            click("cmdSave");
            QCOMPARE(readOccasionList(kList).size(), 1);
            return;
        }
        // Declining creates no file and leaves the data control closed.
        QVERIFY(!QFile::exists(kList));
        QVERIFY(!m_window->Data1().isOpen());
        // The empty grid says, in one line inside it, how to make a list.
        QVERIFY(placeholder->isVisible());
        QCOMPARE(placeholder->text(), QStringLiteral("No occasion list yet: click Add or Refresh to create one."));
        // The placeholder sits inside the grid's viewport, over the empty rows.
        QVERIFY(grid()->viewport()->isAncestorOf(placeholder));
        // Its one line fits within the viewport's width.
        QVERIFY(placeholder->fontMetrics().horizontalAdvance(placeholder->text()) <= grid()->viewport()->width());
        if (then.isEmpty())
            return;
        // Add and Refresh offer the list again instead of failing on the missing file: declined, then taken.
        dialogs().answerMessage(MessageAnswer::Cancel);
        // The declined offer comes again in place of a failure on the missing file.
        click(qPrintable(then));
        // The offer was shown again, and this second time was also declined.
        QCOMPARE(dialogs().messages.size(), 2);
        QVERIFY(!QFile::exists(kList));
        QVERIFY(placeholder->isVisible());
        dialogs().answerMessage(MessageAnswer::Ok);
        // This time the offer is accepted and the list is created.
        click(qPrintable(then));
        QCOMPARE(dialogs().messages.size(), 3);
        // The first offer and both repeats have the same text.
        for (const MessageRequest& message : std::as_const(dialogs().messages))
            QCOMPARE(message.text, offer.text);
        QVERIFY(m_window->Data1().isOpen());
        QVERIFY(!placeholder->isVisible());
        QCOMPARE(grid()->model()->columnCount(), 6);
        // Add goes on to begin the new row, ready for typing.
        QCOMPARE(m_window->Data1().hasCurrentRow(), then == QLatin1String("cmdAdd2"));
    }

    void badFileIsReportedAndLeftAlone()
    {
        // A file of another database format, placed where the list is expected.
        makeBadFile(kList, BadFile::AccessJet);
        // The bytes before opening; the end check shows that nothing was written.
        const QByteArray before = fileBytes(kList);
        dialogs().answerMessage(MessageAnswer::Ok);
        openWindow();
        QCOMPARE(dialogs().messages.size(), 1);
        QCOMPARE(lastMessage().text,
            QStringLiteral("The occasion list could not be opened.\n\n%1 is an old Microsoft Access database, not an "
                           "occasion list this program can read.")
                .arg(listPath()));
        QCOMPARE(lastMessage().icon, MessageIcon::Critical);
        QCOMPARE(grid()->model()->rowCount(), 0);
        // Add and Refresh try again and report again; nothing is written.
        dialogs().answerMessage(MessageAnswer::Ok);
        // Two answers, one for the report from Add and one for the report from Refresh.
        dialogs().answerMessage(MessageAnswer::Ok);
        click("cmdAdd2");
        click("cmdSave");
        QCOMPARE(dialogs().messages.size(), 3);
        // The file is byte for byte as it was.
        QCOMPARE(fileBytes(kList), before);
        QVERIFY(m_window->isVisible());
    }

    void failuresAreReportedAndLeaveTheWindow_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("text"); //!< %1: the list's path
        // Delete with no rows has no current occasion to delete.
        QTest::newRow("Delete, empty table") << "empty delete"
                                             << "The occasion could not be deleted.\n\nThere is no current occasion.";
        QTest::newRow("double-click, empty table")
            << "empty find"
            << "The occasion could not be found.\n\nThere is no current occasion.";
        // A row begun by Add and typed into is refused by Delete before any question is asked.
        QTest::newRow("Delete, new row pending")
            << "new delete"
            << "The occasion could not be deleted.\n\nThe new occasion has not been saved yet, so it cannot be "
               "deleted.";
        // The trigger aborts Refresh's update; %1 is the list's path.
        QTest::newRow("Refresh, write refused")
            << "refused"
            << "The occasion list could not be refreshed.\n\n%1: refused by the test.";
    }
    void failuresAreReportedAndLeaveTheWindow()
    {
        QFETCH(QString, situation);
        QFETCH(QString, text);
        // The two "empty" cases open over an empty table; the others open over the three rows.
        const bool empty = situation.startsWith(QLatin1String("empty"));
        openWindow(empty ? QList<OccasionRecord> {} : threeRows());
        QStringList fieldsBefore;
        // Every case shows exactly one message, so one OK is queued before acting.
        dialogs().answerMessage(MessageAnswer::Ok);
        if (situation == QLatin1String("empty delete")) {
            click("cmdDelete");
        } else if (situation == QLatin1String("empty find")) {
            fieldsBefore = fieldTexts();
            // A double-click at 20,20 in the empty viewport, where there is no row.
            QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        } else if (situation == QLatin1String("new delete")) {
            click("cmdAdd2");
            QTest::keyClicks(field("Text1"), QStringLiteral("Dora"));
            fieldsBefore = fieldTexts();
            click("cmdDelete"); // refused without a question first
        } else {
            // Refusal is set up before typing, so the Refresh that follows fails.
            refuseChanges();
            typeInto("Text2", QStringLiteral("Gala"));
            fieldsBefore = fieldTexts();
            click("cmdSave");
        }
        QCOMPARE(dialogs().messages.size(), 1); // the reason only: no question before a refused Delete
        // Fills in the path for the texts that quote it.
        QCOMPARE(lastMessage().text, text.contains(QLatin1String("%1")) ? text.arg(listPath()) : text);
        QCOMPARE(lastMessage().title, QStringLiteral("Brightdate"));
        QCOMPARE(lastMessage().buttons, MessageButtons::Ok);
        QCOMPARE(lastMessage().icon, MessageIcon::Critical);
        QVERIFY(m_window->isVisible());
        // Where the fields were captured, they are unchanged by the failure.
        if (!fieldsBefore.isEmpty())
            QCOMPARE(fieldTexts(), fieldsBefore);
        // The file is left with its three rows as written.
        if (!empty)
            QCOMPARE(readOccasionList(kList), threeRows());
        if (situation == QLatin1String("new delete")) {
            // The new row is still there to be written.
            click("cmdSave");
            // The new row still writes on Refresh, making four rows.
            QCOMPARE(readOccasionList(kList).size(), 4);
        }
    }

    // A change that cannot be saved when the window closes is asked about, never dropped in silence.
    void closingAsksAboutAChangeThatCannotBeSaved_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        // Discard closes without the change, and the file keeps its three rows as written.
        QTest::newRow("Discard: closed without the change") << MessageAnswer::Discard;
        QTest::newRow("Cancel: still open, the change kept") << MessageAnswer::Cancel;
        QTest::newRow("Retry once the cause has gone") << MessageAnswer::Retry;
    }
    void closingAsksAboutAChangeThatCannotBeSaved()
    {
        QFETCH(MessageAnswer, answer);
        openWindow(threeRows());
        refuseChanges();
        typeInto("Text2", QStringLiteral("Gala"));
        // The hook drops the trigger while the message is shown, so the Retry that follows
        // succeeds.
        if (answer == MessageAnswer::Retry)
            dialogs().whileMessageShown = [](const MessageRequest&) { allowChanges(); };
        // The one answer to the message that Exit raises.
        dialogs().answerMessage(answer);
        trigger("mnuExit");

        QCOMPARE(dialogs().messages.size(), 1);
        QCOMPARE(lastMessage().text,
            QStringLiteral("The last change could not be saved.\n\n%1: refused by the test.\n\nRetry to try again, "
                           "Discard to close without the change, or Cancel to keep the window open with the change.")
                .arg(listPath()));
        QCOMPARE(lastMessage().title, QStringLiteral("Brightdate"));
        // Retry, Discard and Cancel are offered, with Retry first.
        QCOMPARE(lastMessage().buttons, MessageButtons::RetryDiscardCancel);
        QCOMPARE(lastMessage().icon, MessageIcon::Exclamation);
        // The rows as they should stand once the change is saved: Zed's occasion becomes Gala.
        QList<OccasionRecord> gala = threeRows();
        gala[0].occasion = QStringLiteral("Gala");
        if (answer == MessageAnswer::Discard) {
            QVERIFY(!m_window->isVisible());
            QVERIFY(!m_window->Data1().isOpen());
            QCOMPARE(readOccasionList(kList), threeRows());
        } else if (answer == MessageAnswer::Cancel) {
            QVERIFY(m_window->isVisible());
            QVERIFY(m_window->Data1().hasPendingEdit());
            QCOMPARE(field("Text2")->text(), QStringLiteral("Gala"));
            QCOMPARE(readOccasionList(kList), threeRows());
            // Once the file takes changes again, closing saves the change kept.
            allowChanges();
            // With the trigger gone, Exit saves without asking again, so the message count stays
            // at one.
            trigger("mnuExit");
            QCOMPARE(dialogs().messages.size(), 1);
            QVERIFY(!m_window->isVisible());
            QCOMPARE(readOccasionList(kList), gala);
        } else {
            QVERIFY(!m_window->isVisible());
            QCOMPARE(readOccasionList(kList), gala);
        }
    }

    // Another program holding the file past the wait for its lock: the reason says so, and Retry saves.
    void closingRetriesWhenALockIsReleased()
    {
        // Held for the whole slot, so it is in force when Exit tries to write.
        const ShortLockWait shortWait;
        openWindow(threeRows());
        typeInto("Text2", QStringLiteral("Gala"));
        Connection other(kList);
        // The exclusive transaction blocks every write from the window until it ends.
        other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
        // The commit during the message releases the lock, so the Retry that follows writes.
        dialogs().whileMessageShown = [&other](const MessageRequest&) { other.execute(QStringLiteral("COMMIT")); };
        dialogs().answerMessage(MessageAnswer::Retry);
        trigger("mnuExit");
        QCOMPARE(dialogs().messages.size(), 1);
        // The reason says the file is in use and asks to try again.
        QVERIFY2(lastMessage().text.startsWith(QStringLiteral("The last change could not be saved.\n\n%1 is in use by "
                                                              "another program; try again.\n\n")
                                                   .arg(listPath())),
            qPrintable(lastMessage().text));
        QVERIFY(!m_window->isVisible());
        QCOMPARE(readOccasionList(kList).at(0).occasion, QStringLiteral("Gala"));
    }

    // A termination signal closes with nobody to ask: what cannot be saved goes to stderr, escaped.
    void unattendedClosingTellsStderrWhatWasLost()
    {
        // A name containing a tab and a newline, which stderr must show escaped as \t and \n.
        openWindow({ occasion(QStringLiteral("Zed\tZ\nNew")) });
        refuseChanges();
        typeInto("Text2", QStringLiteral("Gala"));
        // Closes without asking anyone; everything written to stderr during the call is captured.
        const QString told = stderrOf([this] { m_window->closeUnattended(); });
        QVERIFY(dialogs().messages.isEmpty());
        // The reason first, then every field as typed, one per line, indented by two spaces.
        QCOMPARE(told,
            QStringLiteral("Brightdate: the last change could not be saved: %1: refused by the test.\n"
                           "Brightdate: the occasion as it was typed:\n"
                           "  Name: Zed\\tZ\\nNew\n"
                           "  Occasion: Gala\n"
                           "  Month: Mar\n"
                           "  Day: 14\n"
                           "  Year: 1970\n"
                           "  Zuduza in: 10\n")
                .arg(listPath()));
        QVERIFY(!m_window->Data1().isOpen());
        m_window->close(); // the steps have run: the window closes without asking
        QVERIFY(!m_window->isVisible());
        QVERIFY(dialogs().messages.isEmpty());
        // The file keeps the stored occasion, Birthday.
        QCOMPARE(readOccasionList(kList).at(0).occasion, QStringLiteral("Birthday"));
    }

    // A row begun by Add is written once something is typed into it, and never while it is untouched.
    void addWritesARowOnlyOnceTyped_data()
    {
        // then names what follows Add, keys is what was typed into the name, written is whether a
        // fifth row must appear.
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("written");
        // Four follow-ups, each with nothing typed and with D typed, plus one more row: nine cases
        // in all.
        for (const char* step : { "Refresh", "find", "backup", "close" }) {
            QTest::addRow("%s, nothing typed", step) << step << QString() << false;
            QTest::addRow("%s, a letter typed", step) << step << "D" << true;
        }
        // The letter typed and then erased leaves the field empty, with no pending edit.
        QTest::newRow("Refresh, a letter typed and erased") << "Refresh"
                                                            << "D\b" << false;
    }
    void addWritesARowOnlyOnceTyped()
    {
        QFETCH(QString, then);
        QFETCH(QString, keys);
        QFETCH(bool, written);
        openWindow(threeRows());
        click("cmdAdd2");
        QVERIFY(m_window->Data1().hasCurrentRow());
        QVERIFY(!m_window->Data1().hasPendingEdit());
        // \b stands for the Backspace key; every other character is typed as it is.
        for (const QChar key : keys) {
            if (key == QLatin1Char('\b'))
                QTest::keyClick(field("Text1"), Qt::Key_Backspace);
            else
                QTest::keyClicks(field("Text1"), key);
        }
        // Only a field that holds a change counts as a pending edit.
        QCOMPARE(m_window->Data1().hasPendingEdit(), written);
        if (then == QLatin1String("Refresh")) {
            click("cmdSave");
        } else if (then == QLatin1String("find")) {
            doubleClickCell(2, 0);
        } else if (then == QLatin1String("backup")) {
            // An empty answer cancels the backup, which still closes the list.
            dialogs().answerInput(QString());
            trigger("mnuBackup");
        } else {
            trigger("mnuExit");
        }
        QList<OccasionRecord> expected = threeRows();
        // The written row holds only the name D; every other field is empty text.
        if (written)
            expected << occasion(QStringLiteral("D"), "", "", "", "", "");
        QCOMPARE(readOccasionList(kList), expected);
        QVERIFY(dialogs().messages.isEmpty());
    }

    // A backup closes the list while the fields go on showing a row: Delete asks about that row and
    // removes it, and the double-click finds by the text clicked as ever.
    void afterABackupDeleteActsOnTheRowShown()
    {
        openWindow(threeRows());
        doubleClickCell(2, 0); // Ben, the last row
        dialogs().answerInput(QString()); // copied or not, the backup closes the list
        trigger("mnuBackup");
        // The backup closed the list, while the fields still show Ben.
        QVERIFY(!m_window->Data1().isOpen());
        QCOMPARE(field("Text1")->text(), QStringLiteral("Ben"));
        // Typing into the closed list is refused with the way out.
        dialogs().answerMessage(MessageAnswer::Ok);
        // The first keystroke is refused with a message.
        QTest::keyClicks(field("Text2"), QStringLiteral("x"));
        QCOMPARE(lastMessage().text,
            QStringLiteral("The change could not be made.\n\nThe occasion list is not open (a backup closes it, for "
                           "one). Click Refresh to open it, then make the change."));

        dialogs().answerMessage(MessageAnswer::Ok);
        // Delete opens the list again and asks about Ben, the row shown; the queued OK deletes it.
        click("cmdDelete");
        QVERIFY(m_window->Data1().isOpen());
        QCOMPARE(lastMessage().text, QStringLiteral("Are you sure you want to delete Ben"));
        // Ben is gone from the file, leaving Zed and Ann.
        QCOMPARE(names(), (QStringList { "Zed", "Ann" }));

        dialogs().answerInput(QString());
        trigger("mnuBackup");
        // The find opens the list again and shows Ann, now row 1.
        doubleClickCell(1, 0);
        QVERIFY(m_window->Data1().isOpen());
        QCOMPARE(field("Text1")->text(), QStringLiteral("Ann"));
    }

    void afterABackupDeleteRefusesARowRemovedMeanwhile()
    {
        openWindow(threeRows());
        doubleClickCell(2, 0);
        dialogs().answerInput(QString());
        trigger("mnuBackup");
        // While the list is closed, another connection removes Ben, the row shown.
        Connection(kList).execute(QStringLiteral("DELETE FROM Calender WHERE Name = 'Ben'"));
        dialogs().answerMessage(MessageAnswer::Ok);
        click("cmdDelete");
        QCOMPARE(dialogs().messages.size(), 1); // no question about a row that is not there
        // The window says the shown row is no longer in the list and deletes nothing.
        QCOMPARE(lastMessage().text,
            QStringLiteral("The occasion could not be deleted.\n\nThe occasion that was shown is no longer in %1; "
                           "another program may have removed it.")
                .arg(listPath()));
        QCOMPARE(names(), (QStringList { "Zed", "Ann" }));
        QCOMPARE(field("Text1")->text(), QStringLiteral("Zed")); // the list as it now stands, from its start
    }
};

// Creates the QApplication the widgets need and runs every private slot; the moc include that
// follows supplies the class's meta-object.
QTEST_MAIN(TestFrmCalendar)
#include "tst_frmcalendar.moc"
