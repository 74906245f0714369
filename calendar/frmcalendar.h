#pragma once

#include "importpreview.h"
#include "occasionrecord.h"
#include "publishwindow.h"
#include "recordsource.h"
#include "services.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <optional>

class AutoResizer;
struct ExchangeFormat;
class OccasionTableModel;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QScrollBar;
class QTableView;
class QToolBar;

// Makes the alarm window that the calendar shows beside itself. The program binds the real one, so
// the calendar library does not link the alarm library. The window it makes may outlive the calendar.
using AlarmWindowFactory = std::function<QWidget*()>;

// Brightdate's main window: the occasion list in a grid, one occasion in the frame "Edit", and the
// program's commands in its menus and toolbar.
class frmCalendar final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmCalendar)

public:
    frmCalendar(Services& services,
        IImportPreview& importPreview,
        IPublishWindow& publishWindow,
        AlarmWindowFactory makeAlarmWindow,
        QWidget* parent = nullptr);
    ~frmCalendar() override;

    // Opens the table once the window has loaded: the first row becomes current and the grid fills.
    // When Zuduza.mdb is missing, offers to create an empty list in the current directory; Add and Refresh
    // offer it again.
    void openRecordSource();

    RecordSource& Data1() { return m_data1; }
    QWidget* alarmWindow() const { return m_alarmWindow; }

    // The scratch texts of "# of Days".
    const QString& Text4() const { return m_Text4; }
    const QString& Text5() const { return m_Text5; }
    const QString& Text8() const { return m_Text8; }
    const QString& txtModified() const { return m_txtModified; }
    const QString& Text10() const { return m_Text10; }

    // Menu and toolbar commands, public so that tests and the toolbar dispatch share them.
    void showAlarmWindow();
    void Toolbar1ButtonClick(const QString& key);

    // The closing steps without anyone to ask, for a termination signal or the end of the session: the
    // pending edit is written if it can be, and otherwise its texts and the reason go to stderr.
    void closeUnattended();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void buildToolbar();
    void bindRecordSource();
    void wireEvents();

    // Event handlers, one per control and event.
    void Toolbar1ActionTriggered(QAction* action);
    void MSFlexGrid1DblClick();
    void MSFlexGrid1Activated(const QModelIndex& index);
    void cmdAdd2Clicked();
    void cmdDeleteClicked();
    void cmdDaysClicked();
    void cmdSaveClicked();
    void VScroll1Changed(int value);
    void VScroll2Changed(int value);
    void VScroll3Changed(int value);
    void VScroll4Changed(int value);
    void mnuAlarmTriggered();
    void mnuPrintTriggered();
    void mnuExitTriggered();
    void mnuBackupTriggered();
    void mnuStartTriggered();
    void mnuContentsTriggered();
    void mnuImportTriggered(const ExchangeFormat& format);
    void mnuExportTriggered(const ExchangeFormat& format);
    void mnuPublishTriggered();
    void Data1CurrentRowChanged();
    void Data1Reopened();

    bool offerMissingList(); //!< false: there is no list to open, and the person chose to make none
    void runPrint();
    void runBackup();
    void runHelp();
    enum class Closing {
        Asking, //!< a person closes the window: a change that cannot be saved is asked about
        Unattended, //!< nobody to ask: a change that cannot be saved goes to stderr
    };
    bool closingSteps(Closing how); //!< false: the person chose to keep the window open
    MessageAnswer askAboutUnsavedChange(const QString& reason);
    void reportLostChange(const QString& reason) const;
    // Runs a command; a failure it does not report itself is reported with `failure` and its reason.
    bool attempt(const QString& failure, const std::function<void()>& command);

    void showBoundFields();
    void boundFieldEdited(OccasionColumn column, const QString& text);
    void spinnerWrites(OccasionColumn column, const QString& text);
    void writePendingEdit();
    void refillGrid();
    void showCurrentRowInGrid();
    void gridDamageFound(const QString& description);
    void setGridColumnWidths();
    void reportFailure(const QString& what, const QString& reason);
    QLineEdit* boundField(OccasionColumn column) const;

    Services& m_services;
    IImportPreview& m_importPreview;
    IPublishWindow& m_publishWindow;
    AlarmWindowFactory m_makeAlarmWindow;
    RecordSource m_data1;
    OccasionTableModel* m_model = nullptr;
    QPointer<QWidget> m_alarmWindow;
    AutoResizer* m_resizer = nullptr;
    bool m_closed = false;

    QWidget* m_client = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QTableView* MSFlexGrid1 = nullptr;
    QLabel* gridPlaceholder = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Name = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtMonth = nullptr;
    QScrollBar* VScroll2 = nullptr;
    QLineEdit* TxtDay = nullptr;
    QScrollBar* VScroll3 = nullptr;
    QLineEdit* txtYear = nullptr;
    QScrollBar* VScroll4 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text3 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* cmdAdd2 = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdDays = nullptr;
    QPushButton* cmdSave = nullptr;

    QAction* mnuAlarm = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuBackup = nullptr;
    QAction* mnuStart = nullptr;
    QAction* mnuContents = nullptr;
    // The File menu's entry for one exchange format.
    struct FormatEntry
    {
        QAction* action = nullptr;
        const ExchangeFormat* format = nullptr;
    };
    QList<FormatEntry> mnuImports; //!< mnuImportContacts, mnuImportSpreadsheet
    QList<FormatEntry> mnuExports; //!< mnuExportCalendar, mnuExportSpreadsheet
    QAction* mnuPublish = nullptr;

    // Scratch texts of "# of Days": never shown, so plain values.
    QString m_Text4;
    QString m_Text5;
    QString m_Text8;
    QString m_txtModified;
    QString m_Text10;
};
