#include "frmcalendar.h"

#include "autoresizer.h"
#include "calendaricons.h"
#include "commandfailure.h"
#include "commands.h"
#include "exchangeformats.h"
#include "fontfit.h"
#include "interchangecommands.h"
#include "nextoccurrence.h"
#include "occasionbatch.h"
#include "occasiondate.h"
#include "occasionlist.h"
#include "occasionpaths.h"
#include "occasionsettings.h"
#include "occasiontablemodel.h"
#include "optionsmenu.h"
#include "terminaltext.h"
#include "twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <utility>

namespace {

const Twips kClientArea { 0, 0, 6990, 5235 };
constexpr int kGridColumnWidth = 1500;

// The spinners hold Min, the larger number, at the top. A scroll bar keeps its minimum at the top, so
// each holds the negated value: its upper arrow lowers the bar's value and so raises ours.
struct SpinnerRange
{
    int top;
    int bottom;
    int start;
};
constexpr SpinnerRange kMonthRange { 12, 1, 1 };
constexpr SpinnerRange kDayRange { 31, 1, 1 };
constexpr SpinnerRange kYearRange { 2999, 1900, 1900 };
constexpr SpinnerRange kZuduzaInRange { 30, 0, 0 };

void setUpSpinner(QScrollBar* spinner, const SpinnerRange& range)
{
    spinner->setOrientation(Qt::Vertical);
    spinner->setRange(-range.top, -range.bottom);
    spinner->setSingleStep(1);
    spinner->setPageStep(1);
    spinner->setValue(-range.start);
    spinner->setFocusPolicy(Qt::ClickFocus); // no stop for the Tab key
}

} // namespace

frmCalendar::frmCalendar(Services& services,
    IImportPreview& importPreview,
    IPublishWindow& publishWindow,
    AlarmWindowFactory makeAlarmWindow,
    QWidget* parent)
    : QMainWindow(parent)
    , m_services(services)
    , m_importPreview(importPreview)
    , m_publishWindow(publishWindow)
    , m_makeAlarmWindow(std::move(makeAlarmWindow))
    , m_data1(OpenMode::ReadWrite)
{
    setObjectName(QStringLiteral("frmCalendar"));
    setWindowTitle(QStringLiteral("Brightdate"));
    setWindowIcon(CalendarIcons::windowIcon());

    buildControls();
    buildMenus();
    bindRecordSource();
    wireEvents();

    // Load: the path takes effect when the record source opens; the window is centred at the size of
    // its twips layout fitted to its font, and from then on the resizer keeps the controls in proportion.
    m_data1.setDatabaseName(OccasionPaths::currentDirectoryPath());
    const QSize client = fitToFont(m_client, twipsToRect(kClientArea).size(), OnResize::LeaveToOthers);
    // The fitted size is also the least: smaller, captions and fields would be cut.
    const QSize designed(client.width(), client.height() + menuBar()->sizeHint().height());
    setMinimumSize(designed);
    resize(designed);
    m_resizer = new AutoResizer(m_client);
    centreOnScreen(this);
}

frmCalendar::~frmCalendar()
{
    // A window destroyed without being closed still ends its use of the database, with nobody to ask.
    closingSteps(Closing::Unattended);
}

void frmCalendar::buildControls()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);

    buildToolbar();

    MSFlexGrid1 = makeControl<QTableView>(m_client, "MSFlexGrid1", Twips { 120, 480, 6735, 2655 });
    MSFlexGrid1->verticalHeader()->hide(); // no fixed column
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The highlight marks the whole row shown in "Edit"; the current cell keeps its column for the find.
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid1->setTabKeyNavigation(false); // Tab leaves the grid for Text1
    MSFlexGrid1->setWordWrap(false);
    // Columns are sized from at most a page of rows: a long list stays quick.
    MSFlexGrid1->horizontalHeader()->setResizeContentsPrecision(OccasionTableModel::kPageSize);
    MSFlexGrid1->setAccessibleName(tr("Occasions"));
    MSFlexGrid1->verticalHeader()->setMinimumSectionSize(1);
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(MSFlexGrid1->fontMetrics().height() + 4);
    // Shown while there is no list, where the rows would be.
    gridPlaceholder = new QLabel(tr("No occasion list yet: click Add or Refresh to create one."));
    gridPlaceholder->setObjectName(QStringLiteral("gridPlaceholder"));
    gridPlaceholder->setForegroundRole(QPalette::PlaceholderText);
    gridPlaceholder->hide();
    auto* placeholderLayout = new QVBoxLayout(MSFlexGrid1->viewport());
    placeholderLayout->addWidget(gridPlaceholder, 0, Qt::AlignCenter);

    Frame1 = makeControl<QGroupBox>(m_client, "Frame1", Twips { 120, 3120, 6735, 1815 });
    Frame1->setTitle(tr("Edit"));

    // Access keys (Alt+letter) reach each field through its label and each button; menus hold Alt+F, O and H,
    // so Occasion, Date and "# of Days" take another letter of their word.
    // In creation order: the spinners overlap the right end of their fields and are raised below.
    static constexpr LayoutRow<frmCalendar> kFrame1Layout[] = {
        { "Name", ControlKind::Label, { 480, 240, 495, 255 }, QT_TRANSLATE_NOOP("frmCalendar", "&Name"),
            storeIn<&frmCalendar::Name> },
        { "Text1", ControlKind::Field, { 1320, 240, 3375, 285 }, " ", storeIn<&frmCalendar::Text1>,
            QT_TRANSLATE_NOOP("frmCalendar", "Name") },
        { "Label1", ControlKind::Label, { 480, 600, 735, 255 }, QT_TRANSLATE_NOOP("frmCalendar", "O&ccasion"),
            storeIn<&frmCalendar::Label1> },
        { "Text2", ControlKind::Field, { 1320, 600, 3375, 285 }, " ", storeIn<&frmCalendar::Text2>,
            QT_TRANSLATE_NOOP("frmCalendar", "Occasion") },
        { "Label2", ControlKind::Label, { 480, 960, 495, 255 }, QT_TRANSLATE_NOOP("frmCalendar", "Da&te"),
            storeIn<&frmCalendar::Label2> },
        { "txtMonth", ControlKind::Field, { 1320, 960, 615, 285 }, "Jan", storeIn<&frmCalendar::txtMonth>,
            QT_TRANSLATE_NOOP("frmCalendar", "Month") },
        { "VScroll2", ControlKind::ScrollBar, { 1800, 960, 255, 285 }, nullptr, storeIn<&frmCalendar::VScroll2>,
            QT_TRANSLATE_NOOP("frmCalendar", "Month") },
        { "TxtDay", ControlKind::Field, { 2160, 960, 495, 285 }, "1", storeIn<&frmCalendar::TxtDay>,
            QT_TRANSLATE_NOOP("frmCalendar", "Day") },
        { "VScroll3", ControlKind::ScrollBar, { 2520, 960, 255, 285 }, nullptr, storeIn<&frmCalendar::VScroll3>,
            QT_TRANSLATE_NOOP("frmCalendar", "Day") },
        { "txtYear", ControlKind::Field, { 2880, 960, 735, 285 }, "2000", storeIn<&frmCalendar::txtYear>,
            QT_TRANSLATE_NOOP("frmCalendar", "Year") },
        { "VScroll4", ControlKind::ScrollBar, { 3360, 960, 255, 285 }, nullptr, storeIn<&frmCalendar::VScroll4>,
            QT_TRANSLATE_NOOP("frmCalendar", "Year") },
        { "Label3", ControlKind::Label, { 480, 1320, 735, 255 }, QT_TRANSLATE_NOOP("frmCalendar", "&Zuduza in"),
            storeIn<&frmCalendar::Label3> },
        { "Text3", ControlKind::Field, { 1320, 1320, 495, 285 }, " ", storeIn<&frmCalendar::Text3>,
            QT_TRANSLATE_NOOP("frmCalendar", "Zuduza in") },
        { "VScroll1", ControlKind::ScrollBar, { 1800, 1320, 255, 285 }, nullptr, storeIn<&frmCalendar::VScroll1>,
            QT_TRANSLATE_NOOP("frmCalendar", "Zuduza in") },
        { "Label4", ControlKind::Label, { 2040, 1320, 495, 255 }, QT_TRANSLATE_NOOP("frmCalendar", "Days"),
            storeIn<&frmCalendar::Label4> },
        { "cmdAdd2", ControlKind::Button, { 5160, 240, 1095, 255 }, QT_TRANSLATE_NOOP("frmCalendar", "&Add"),
            storeIn<&frmCalendar::cmdAdd2> },
        { "cmdDelete", ControlKind::Button, { 5160, 600, 1095, 255 }, QT_TRANSLATE_NOOP("frmCalendar", "&Delete"),
            storeIn<&frmCalendar::cmdDelete> },
        { "cmdDays", ControlKind::Button, { 5160, 960, 1095, 255 }, QT_TRANSLATE_NOOP("frmCalendar", "# of Da&ys"),
            storeIn<&frmCalendar::cmdDays> },
        { "cmdSave", ControlKind::Button, { 5160, 1320, 1095, 255 }, QT_TRANSLATE_NOOP("frmCalendar", "&Refresh"),
            storeIn<&frmCalendar::cmdSave> },
    };
    makeControls(*this, Frame1, kFrame1Layout);

    // On top of the fields they overlap, so that the whole of each arrow takes clicks.
    const std::pair<QScrollBar*, SpinnerRange> spinners[] { { VScroll2, kMonthRange }, { VScroll3, kDayRange },
        { VScroll4, kYearRange }, { VScroll1, kZuduzaInRange } };
    for (const auto& [spinner, range] : spinners) {
        setUpSpinner(spinner, range);
        spinner->raise();
    }

    Name->setBuddy(Text1);
    Label1->setBuddy(Text2);
    Label2->setBuddy(txtMonth);
    Label3->setBuddy(Text3);

    setTabChain({ MSFlexGrid1, Text1, Text2, txtMonth, TxtDay, txtYear, Text3, cmdAdd2, cmdDelete, cmdDays, cmdSave });
}

void frmCalendar::buildToolbar()
{
    Toolbar1 = makeControl<QToolBar>(m_client, "Toolbar1", Twips { 0, 0, 6990, 420 });
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The key stays English: the buttons are found and told apart by it; what they say is translated.
    for (const char* key : { QT_TR_NOOP("Alarm"), QT_TR_NOOP("Print"), QT_TR_NOOP("Backup"), QT_TR_NOOP("Help") }) {
        const QString word = QString::fromLatin1(key);
        QAction* action = Toolbar1->addAction(CalendarIcons::toolbarIcon(word), tr(key));
        action->setToolTip(tr(key));
        action->setData(word);
        QWidget* button = Toolbar1->widgetForAction(action);
        button->setObjectName(QStringLiteral("Toolbar1_") + word);
        button->setProperty("key", word);
    }
}

void frmCalendar::buildMenus()
{
    auto entry = [](QMenu* menu, QAnyStringView name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name.toString());
        return action;
    };
    auto separator
        = [](QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(QString::fromLatin1(name)); };

    QMenu* mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuAlarm = entry(mnuFile, "mnuAlarm", tr("&Alarm"));
    separator(mnuFile, "mnuSep1");
    mnuPrint = entry(mnuFile, "mnuPrint", tr("&Print"));
    mnuPrint->setShortcut(QKeySequence::Print);
    separator(mnuFile, "mnuSep3");
    // The exchange table gives the entries: its imports, then its exports, each in the table's order.
    for (const ExchangeFormat& format : exchangeFormats()) {
        if (format.read)
            mnuImports << FormatEntry { entry(mnuFile, QString(QStringLiteral("mnuImport") + format.name),
                                            shownText(format.importCaption)),
                &format };
    }
    separator(mnuFile, "mnuSep4");
    for (const ExchangeFormat& format : exchangeFormats()) {
        if (format.write)
            mnuExports << FormatEntry { entry(mnuFile, QString(QStringLiteral("mnuExport") + format.name),
                                            shownText(format.exportCaption)),
                &format };
    }
    mnuPublish = entry(mnuFile, "mnuPublish", tr("P&ublish to Calendar Server…"));
    separator(mnuFile, "mnuSep2");
    mnuExit = entry(mnuFile, "mnuExit", tr("&Exit"));
    mnuExit->setShortcut(QKeySequence::Quit);

    QMenu* mnuOptions = menuBar()->addMenu(tr("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuBackup = entry(mnuOptions, "mnuBackup", tr("&Backup"));
    separator(mnuOptions, "mnuSepe");
    mnuStart = entry(mnuOptions, "mnuStart", tr("A&dd Nudgeling to StartUp"));
    // The suite's choices come after the window's own commands.
    addOptionEntries(mnuOptions, m_services, [this] { return QFileInfo(m_data1.DatabaseName()).absolutePath(); });

    QMenu* mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuContents = entry(mnuHelp, "mnuContents", tr("&Contents"));
    mnuContents->setShortcut(QKeySequence::HelpContents);
}

void frmCalendar::bindRecordSource()
{
    m_model = new OccasionTableModel(m_data1, this);
    m_model->setObjectName(QStringLiteral("MSFlexGrid1Model"));
    MSFlexGrid1->setModel(m_model);
}

void frmCalendar::wireEvents()
{
    connect(Toolbar1, &QToolBar::actionTriggered, this, &frmCalendar::Toolbar1ActionTriggered);
    // A double-click anywhere in the grid uses its current cell, also where no row lies.
    MSFlexGrid1->viewport()->installEventFilter(this);
    // Return and Enter, or the desktop's own way of opening an item, do what a double-click does.
    connect(MSFlexGrid1, &QAbstractItemView::activated, this, &frmCalendar::MSFlexGrid1Activated);
    connect(cmdAdd2, &QPushButton::clicked, this, &frmCalendar::cmdAdd2Clicked);
    connect(cmdDelete, &QPushButton::clicked, this, &frmCalendar::cmdDeleteClicked);
    connect(cmdDays, &QPushButton::clicked, this, &frmCalendar::cmdDaysClicked);
    connect(cmdSave, &QPushButton::clicked, this, &frmCalendar::cmdSaveClicked);
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmCalendar::VScroll1Changed);
    connect(VScroll2, &QScrollBar::valueChanged, this, &frmCalendar::VScroll2Changed);
    connect(VScroll3, &QScrollBar::valueChanged, this, &frmCalendar::VScroll3Changed);
    connect(VScroll4, &QScrollBar::valueChanged, this, &frmCalendar::VScroll4Changed);
    for (OccasionColumn column : kOccasionColumns) {
        // Only what the user types becomes an edit: filling the fields from a row does not.
        connect(boundField(column), &QLineEdit::textEdited, this,
            [this, column](const QString& text) { boundFieldEdited(column, text); });
    }
    connect(mnuAlarm, &QAction::triggered, this, &frmCalendar::mnuAlarmTriggered);
    connect(mnuPrint, &QAction::triggered, this, &frmCalendar::mnuPrintTriggered);
    connect(mnuExit, &QAction::triggered, this, &frmCalendar::mnuExitTriggered);
    connect(mnuBackup, &QAction::triggered, this, &frmCalendar::mnuBackupTriggered);
    connect(mnuStart, &QAction::triggered, this, &frmCalendar::mnuStartTriggered);
    connect(mnuContents, &QAction::triggered, this, &frmCalendar::mnuContentsTriggered);
    for (const FormatEntry& importEntry : mnuImports) {
        connect(importEntry.action, &QAction::triggered, this,
            [this, format = importEntry.format] { mnuImportTriggered(*format); });
    }
    for (const FormatEntry& exportEntry : mnuExports) {
        connect(exportEntry.action, &QAction::triggered, this,
            [this, format = exportEntry.format] { mnuExportTriggered(*format); });
    }
    connect(mnuPublish, &QAction::triggered, this, &frmCalendar::mnuPublishTriggered);
    connect(&m_data1, &RecordSource::currentRowChanged, this, &frmCalendar::Data1CurrentRowChanged);
    connect(&m_data1, &RecordSource::reopened, this, &frmCalendar::Data1Reopened);
    // Queued: the view fetches while it lays itself out, no place for a message window.
    connect(m_model, &OccasionTableModel::damageFound, this, &frmCalendar::gridDamageFound, Qt::QueuedConnection);
}

QLineEdit* frmCalendar::boundField(OccasionColumn column) const
{
    // In the order of kOccasionColumns: Name, Occasion, Month, Day, Year, Zuduza in.
    const std::array<QLineEdit*, kOccasionColumns.size()> fields { Text1, Text2, txtMonth, TxtDay, txtYear, Text3 };
    return fields.at(static_cast<std::size_t>(column));
}

// ---- Opening and the bound fields -------------------------------------------------------------

void frmCalendar::openRecordSource()
{
    if (!offerMissingList())
        return;
    attempt(tr("The occasion list could not be opened."), [this] { m_data1.Refresh(); });
}

bool frmCalendar::offerMissingList()
{
    const QString path = m_data1.DatabaseName();
    // Only where no file at all is named: a link, even one that leads nowhere, is the user's own.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return true;
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    MessageRequest offer;
    offer.text = tr("There is no occasion list (%1) in the folder %2.\n\n"
                    "Create an empty occasion list there?")
                     .arg(OccasionPaths::kFileName, folder);
    offer.buttons = MessageButtons::OkCancel;
    offer.okCaption = tr("Create");
    offer.icon = MessageIcon::Question;
    if (m_services.dialogs.message(offer) != MessageAnswer::Ok) {
        gridPlaceholder->show(); // the empty grid says how to make a list
        return false;
    }
    return attempt(tr("The occasion list could not be created."), [&path] { createOccasionList(path); });
}

void frmCalendar::Data1CurrentRowChanged()
{
    showBoundFields();
    showCurrentRowInGrid();
}

void frmCalendar::showBoundFields()
{
    OccasionRecord record;
    try {
        if (m_data1.hasCurrentRow())
            record = m_data1.record();
    } catch (const std::exception&) {
        // A row that cannot be read (just deleted) shows as empty fields.
    }
    for (OccasionColumn column : kOccasionColumns)
        boundField(column)->setText(record.text(column));
}

void frmCalendar::boundFieldEdited(OccasionColumn column, const QString& text)
{
    const std::optional<QString> reason = failureOf([&] { m_data1.setField(column, text); });
    if (!reason)
        return;
    const QString failure = tr("The change could not be made.");
    if (!m_data1.isOpen()) {
        reportFailure(failure,
            tr("The occasion list is not open (a backup closes it, for one). Click "
               "Refresh to open it, then make the change."));
        return;
    }
    reportFailure(failure, *reason);
    showBoundFields(); // show what the row really holds
}

void frmCalendar::spinnerWrites(OccasionColumn column, const QString& text)
{
    boundField(column)->setText(text);
    boundFieldEdited(column, text);
}

void frmCalendar::writePendingEdit()
{
    if (m_data1.isOpen() && m_data1.hasPendingEdit())
        m_data1.Update();
}

// ---- The grid ---------------------------------------------------------------------------------

void frmCalendar::Data1Reopened()
{
    gridPlaceholder->hide();
    refillGrid();
}

void frmCalendar::refillGrid()
{
    attempt(tr("The occasion list could not be read."), [this] { m_model->refill(); });
    setGridColumnWidths();
}

void frmCalendar::gridDamageFound(const QString& description)
{
    reportFailure(tr("The occasion list could not be read to its end."), description);
}

// Each column as wide as its head and its cells need, as Qt measures them (cell margins and grid line
// included) over a page of rows, Name and Occasion at least as wide as designed while the grid has room,
// and all of them beside the scroll bar: where the texts are wider than the grid, the widest columns give way.
void frmCalendar::setGridColumnWidths()
{
    const int columns = m_model->columnCount();
    MSFlexGrid1->resizeColumnsToContents();
    QList<int> widths;
    for (int column = 0; column < columns; ++column)
        widths << MSFlexGrid1->columnWidth(column);
    const int room = MSFlexGrid1->contentsRect().width()
        - MSFlexGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, MSFlexGrid1->verticalScrollBar());
    int spare = room - std::accumulate(widths.cbegin(), widths.cend(), 0);
    for (int column = 0; column < std::min(columns, 2); ++column) {
        const int grown = std::clamp(twipsToPixels(kGridColumnWidth) - widths.at(column), 0, std::max(spare, 0));
        widths[column] += grown;
        spare -= grown;
    }
    // Too wide for the grid: the widest columns are cut down to one width, the narrow ones keep theirs.
    if (spare < 0) {
        QList<int> sorted = widths;
        std::sort(sorted.begin(), sorted.end());
        int cap = 0;
        int below = 0;
        for (qsizetype i = 0; i < sorted.size(); ++i) {
            const int left = int(sorted.size() - i);
            cap = (room - below) / left;
            if (cap <= sorted.at(i))
                break;
            below += sorted.at(i);
        }
        for (int& width : widths)
            width = std::min(width, std::max(cap, 1));
    }
    for (int column = 0; column < columns; ++column)
        MSFlexGrid1->setColumnWidth(column, widths.at(column));
}

bool frmCalendar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == MSFlexGrid1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The press before this double-click has already made the clicked cell current.
        MSFlexGrid1DblClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmCalendar::showCurrentRowInGrid()
{
    // However a row came into "Edit", the grid marks that row; a new row not yet written has none.
    const std::optional<qint64> key = m_data1.currentKey();
    const int row = key ? m_model->fetchRowOfKey(*key) : -1;
    QItemSelectionModel* selection = MSFlexGrid1->selectionModel();
    if (row < 0) {
        selection->clearSelection();
        return;
    }
    const QModelIndex cell = m_model->index(row, std::max(MSFlexGrid1->currentIndex().column(), 0));
    selection->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    MSFlexGrid1->scrollTo(cell);
}

void frmCalendar::MSFlexGrid1Activated(const QModelIndex& index)
{
    // The cell activated is the one the find reads, as the cell double-clicked is.
    MSFlexGrid1->setCurrentIndex(index);
    MSFlexGrid1DblClick();
}

void frmCalendar::MSFlexGrid1DblClick()
{
    const QString text = MSFlexGrid1->currentIndex().data().toString();
    attempt(tr("The occasion could not be found."), [this, &text] {
        m_data1.reopenIfClosed(); // the find goes by the text clicked, also when the row shown has gone
        writePendingEdit();
        m_data1.setIndex(QStringLiteral("Name"));
        m_data1.Seek(QStringLiteral("="), text);
        if (m_data1.NoMatch())
            m_data1.MoveFirst(); // now the first in the order of names
    });
}

// ---- The buttons of the frame "Edit" -----------------------------------------------------------

void frmCalendar::cmdAdd2Clicked()
{
    if (!offerMissingList())
        return;
    attempt(tr("A new occasion could not be begun."), [this] {
        m_data1.Refresh();
        m_data1.AddNew();
        Text1->setFocus();
    });
}

void frmCalendar::cmdDeleteClicked()
{
    const QString failure = tr("The occasion could not be deleted.");
    attempt(failure, [this, &failure] {
        if (!m_data1.reopenIfClosed()) {
            reportFailure(failure,
                tr("The occasion that was shown is no longer in %1; another program may have removed "
                   "it.")
                    .arg(m_data1.DatabaseName()));
            return;
        }
        // Only a stored row is worth the question: with none (an empty table, a new row not yet
        // written) the store refuses, and its reason is what the user sees.
        if (m_data1.currentKey()) {
            MessageRequest question;
            //: %1 the name of the occasion's person, as typed
            question.text = tr("Are you sure you want to delete %1").arg(Text1->text());
            question.title = tr("Delete");
            question.buttons = MessageButtons::OkCancel;
            question.icon = MessageIcon::Critical;
            question.cancelIsDefault = true;
            if (m_services.dialogs.message(question) != MessageAnswer::Ok)
                return;
        }
        m_data1.Delete();
        m_data1.MoveNext();
        m_data1.Refresh();
    });
}

void frmCalendar::cmdDaysClicked()
{
    OccurrenceTexts texts;
    const std::optional<NextOccurrence> next = ComputeNextOccurrence(txtMonth->text(), TxtDay->text(), txtYear->text(),
        m_services.clock.today(), &texts, OccasionSettings::feb29Rule());
    m_Text8 = texts.currentYear;
    m_Text4 = texts.occasionDate;
    m_txtModified = texts.thisYearsDate;
    MessageRequest message;
    if (next) {
        m_Text5 = next->ordinal ? QString::number(*next->ordinal) : QString();
        m_Text10 = QString::number(next->daysUntil);
        OccasionRecord shown;
        shown.name = Text1->text();
        shown.occasion = Text2->text();
        message.text = inDaysSentence(shown, *next);
    } else {
        message.text = tr("The Date you entered is invalid!");
        message.icon = MessageIcon::Critical;
    }
    m_services.dialogs.message(message);
}

void frmCalendar::cmdSaveClicked()
{
    if (!offerMissingList())
        return;
    attempt(tr("The occasion list could not be refreshed."), [this] { m_data1.Refresh(); });
}

// ---- The spinners -----------------------------------------------------------------------------

void frmCalendar::VScroll1Changed(int value)
{
    spinnerWrites(OccasionColumn::ZuduzaIn, QString::number(-value));
}

void frmCalendar::VScroll2Changed(int value)
{
    spinnerWrites(OccasionColumn::Month, monthText(-value));
}

void frmCalendar::VScroll3Changed(int value)
{
    spinnerWrites(OccasionColumn::Day, QString::number(-value));
}

void frmCalendar::VScroll4Changed(int value)
{
    spinnerWrites(OccasionColumn::Year, QString::number(-value));
}

// ---- Menus and toolbar ------------------------------------------------------------------------

void frmCalendar::showAlarmWindow()
{
    if (m_alarmWindow) {
        m_alarmWindow->showNormal();
        m_alarmWindow->raise();
        m_alarmWindow->activateWindow();
        return;
    }
    if (!m_makeAlarmWindow)
        return;
    QWidget* window = m_makeAlarmWindow();
    // A window of its own: it outlives this one, and Brightdate ends when the last has closed.
    window->setParent(nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_alarmWindow = window;
    window->show();
}

void frmCalendar::runPrint()
{
    printOccasionList(this, m_services, m_data1.DatabaseName());
}

void frmCalendar::runBackup()
{
    // The command writes what was typed before it closes the list and copies the file.
    backupOccasionList(m_data1, m_services);
}

void frmCalendar::runHelp()
{
    showHelpContents(this, m_services);
}

void frmCalendar::Toolbar1ActionTriggered(QAction* action)
{
    Toolbar1ButtonClick(action->data().toString());
}

void frmCalendar::Toolbar1ButtonClick(const QString& key)
{
    // A command that fails here ends at the failing step, silently.
    try {
        if (key == QLatin1String("Print"))
            runPrint();
        else if (key == QLatin1String("Alarm"))
            showAlarmWindow();
        else if (key == QLatin1String("Help"))
            runHelp();
        else if (key == QLatin1String("Backup"))
            runBackup();
    } catch (...) {
    }
}

bool frmCalendar::attempt(const QString& failure, const std::function<void()>& command)
{
    // A failure the command does not report itself is reported here with its reason.
    const std::optional<QString> reason = failureOf(command);
    if (reason)
        reportFailure(failure, *reason);
    return !reason;
}

void frmCalendar::mnuAlarmTriggered()
{
    attempt(tr("The alarm clock could not be shown."), [this] { showAlarmWindow(); });
}

void frmCalendar::mnuPrintTriggered()
{
    attempt(tr("The occasion list could not be printed."), [this] { runPrint(); });
}

void frmCalendar::mnuExitTriggered()
{
    close();
}

void frmCalendar::mnuBackupTriggered()
{
    attempt(tr("The backup could not be made."), [this] { runBackup(); });
}

void frmCalendar::mnuStartTriggered()
{
    attempt(tr("Nudgeling could not be added to the startup programs."), [this] {
        addNudgelingToStartup(
            m_services, QCoreApplication::applicationDirPath(), QFileInfo(m_data1.DatabaseName()).absolutePath());
    });
}

void frmCalendar::mnuContentsTriggered()
{
    attempt(tr("The help could not be shown."), [this] { runHelp(); });
}

void frmCalendar::mnuImportTriggered(const ExchangeFormat& format)
{
    attempt(shownText(format.importFailure),
        [this, &format] { importOccasions(m_data1, m_services, m_importPreview, format); });
}

void frmCalendar::mnuExportTriggered(const ExchangeFormat& format)
{
    attempt(shownText(format.exportFailure), [this, &format] { exportOccasions(m_data1, m_services, format); });
}

void frmCalendar::mnuPublishTriggered()
{
    attempt(tr("The publish window could not be shown."), [this] {
        m_publishWindow.showPublish(this, [this] {
            writePendingEdit();
            return readOccasions(m_data1.DatabaseName());
        });
    });
}

// ---- Closing ----------------------------------------------------------------------------------

void frmCalendar::closeEvent(QCloseEvent* event)
{
    if (closingSteps(Closing::Asking))
        event->accept();
    else
        event->ignore();
}

void frmCalendar::closeUnattended()
{
    closingSteps(Closing::Unattended);
}

bool frmCalendar::closingSteps(Closing how)
{
    if (m_closed)
        return true; // "&Exit" closes the window, whose close runs these steps: once is enough
    for (;;) {
        const std::optional<QString> reason = failureOf([this] { writePendingEdit(); }); // nothing typed is lost
        if (!reason)
            break;
        if (how == Closing::Unattended) {
            reportLostChange(*reason);
            break;
        }
        const MessageAnswer answer = askAboutUnsavedChange(*reason);
        if (m_closed)
            return true; // a termination signal has closed the window meanwhile
        if (answer == MessageAnswer::Retry)
            continue;
        if (answer != MessageAnswer::Discard)
            return false; // the window stays open with the change
        break;
    }
    m_closed = true;
    try {
        CloseAllDatabaseObjects();
    } catch (...) {
        // Closing what is open cannot be helped further; the window closes all the same.
    }
    return true;
}

MessageAnswer frmCalendar::askAboutUnsavedChange(const QString& reason)
{
    MessageRequest question;
    question.text = tr("The last change could not be saved.\n\n%1\n\n"
                       "Retry to try again, Discard to close without the change, or Cancel to keep "
                       "the window open with the change.")
                        .arg(reason);
    question.buttons = MessageButtons::RetryDiscardCancel;
    question.icon = MessageIcon::Exclamation;
    return m_services.dialogs.message(question);
}

void frmCalendar::reportLostChange(const QString& reason) const
{
    // Nobody is there to ask: the texts go where a person or the session's log can still find them.
    OccasionRecord typed;
    try {
        typed = m_data1.record();
    } catch (const std::exception&) {
        // The texts cannot be read back: the reason is still worth telling.
    }
    //: on the terminal; %1 why
    writeStderrLine(tr("Brightdate: the last change could not be saved: %1").arg(reason));
    //: on the terminal, before each field's name and what was typed into it
    writeStderrLine(tr("Brightdate: the occasion as it was typed:"));
    for (OccasionColumn column : kOccasionColumns)
        writeStderrLine(QStringLiteral("  ") + columnName(column) + QStringLiteral(": ") + typed.text(column));
}

void frmCalendar::reportFailure(const QString& what, const QString& reason)
{
    ::reportFailure(m_services.dialogs, what, reason);
}
