#include "frmalarm.h"

#include "alarmicons.h"
#include "alarmrow.h"
#include "alarmsettings.h"
#include "fontfit.h"
#include "keptalarms.h"
#include "suite.h"
#include "terminaltext.h"
#include "timetext.h"
#include "twips.h"
#include "warnminutes.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

const QString frmAlarm::kSnoozeAction = QStringLiteral("snooze");

namespace {

//: the file chooser's filter: its name, then after | the patterns, which stay as they are
constexpr const char* kProgramFilter = QT_TRANSLATE_NOOP("frmAlarm", "Program Files (*.exe)|*.exe");
//: the file chooser's filter: its name, then after | the patterns, which stay as they are
constexpr const char* kWaveFilter = QT_TRANSLATE_NOOP("frmAlarm", "Wav Files (*.wav)|*.wav;");
constexpr const char* kAlarmCaption = QT_TRANSLATE_NOOP("frmAlarm", "Alarm Clock");
// Up to five minutes late, a minute that no tick saw still rings; later, a quiet message says it was missed.
constexpr qint64 kLatestRingSeconds = 300;
constexpr int kShutdownField = 4;

QString snoozeCaption(int minutes)
{
    return frmAlarm::tr("Snooze %n Minutes", nullptr, minutes);
}

// A plain top-level widget reads as a "filler" to a screen reader, which may then not announce it at all.
QAccessibleInterface* accessibleAsWindow(const QString& className, QObject* object)
{
    if (object && object->isWidgetType() && className == QLatin1String(frmAlarm::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

// Where the wave picker opens: the folder of the sound already chosen, else the desktop's sounds.
QString soundFolder(const QString& chosen)
{
    if (!chosen.trimmed().isEmpty()) {
        const QFileInfo folder(QFileInfo(chosen).absolutePath());
        if (folder.isDir())
            return folder.filePath();
    }
    return QStandardPaths::locate(
        QStandardPaths::GenericDataLocation, QStringLiteral("sounds"), QStandardPaths::LocateDirectory);
}

} // namespace

frmAlarm::frmAlarm(Services& services, QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , m_services(services)
    , m_warnings(services.notifications)
{
    static const bool readAsWindow = [] {
        QAccessible::installFactory(accessibleAsWindow);
        return true;
    }();
    Q_UNUSED(readAsWindow)
    m_warnings.onAnswer([this](ShutdownWarnings::Answer answer) { warningAnswered(answer); });
    setWindowTitle(QStringLiteral("Chimewatch"));
    setWindowIcon(AlarmIcons::windowIcon());
    buildControls();
    fitToFont(this, twipsToRect({ 0, 0, 4680, 4665 }).size(), OnResize::KeepPlaces);
    // Before the fields are watched: what is restored is not a change to keep.
    restoreKeptRows();
    wireEvents();
    // Shrinking would cut captions and fields, and growing moves no control.
    setMinimumSize(size());
    centreOnScreen(this);
    // A person who starts typing types the first alarm's time.
    txtAlarm1->setFocus();
    Timer1->start();
}

frmAlarm::~frmAlarm()
{
    delete m_countdown;
}

void frmAlarm::buildControls()
{
    // In creation order. Label15 beside Check1 is the check box's visible text: at its width only the box shows.
    static constexpr LayoutRow<frmAlarm> kLayout[] = {
        { "Label2", ControlKind::Label, { 480, 240, 855, 255 }, QT_TRANSLATE_NOOP("frmAlarm", "Time Now"),
            storeIn<&frmAlarm::Label2> },
        { "lblTime", ControlKind::Label, { 1560, 120, 2535, 495 }, " ", storeIn<&frmAlarm::lblTime> },

        { "Label3", ControlKind::Label, { 120, 720, 615, 255 }, QT_TRANSLATE_NOOP("frmAlarm", "Alarm &1") },
        { "Label1", ControlKind::Label, { 1080, 720, 1215, 255 }, QT_TRANSLATE_NOOP("frmAlarm", "Enter a Message") },
        { "Label4", ControlKind::Label, { 2520, 720, 1215, 255 }, QT_TRANSLATE_NOOP("frmAlarm", "Run a Program") },
        { "txtAlarm1", ControlKind::Field, { 120, 960, 855, 285 }, " ", storeIn<&frmAlarm::txtAlarm1>,
            QT_TRANSLATE_NOOP("frmAlarm", "Alarm 1") },
        { "txtMsg", ControlKind::Field, { 1080, 960, 1335, 285 }, " ", storeIn<&frmAlarm::txtMsg>,
            QT_TRANSLATE_NOOP("frmAlarm", "Message 1") },
        { "txtRun1", ControlKind::Field, { 2520, 960, 1695, 285 }, " ", storeIn<&frmAlarm::txtRun1>,
            QT_TRANSLATE_NOOP("frmAlarm", "Program 1") },
        { "cmdRun", ControlKind::Button, { 4200, 960, 375, 285 }, ":::", storeIn<&frmAlarm::cmdRun>,
            QT_TRANSLATE_NOOP("frmAlarm", "Choose a program for alarm 1") },

        { "Label5", ControlKind::Label, { 120, 1320, 615, 255 }, QT_TRANSLATE_NOOP("frmAlarm", "Alarm &2") },
        { "Label6", ControlKind::Label, { 1080, 1320, 1215, 255 }, QT_TRANSLATE_NOOP("frmAlarm", "Enter a Message") },
        { "Label7", ControlKind::Label, { 2520, 1320, 1215, 255 }, QT_TRANSLATE_NOOP("frmAlarm", "Run a Program") },
        { "txtAlarm2", ControlKind::Field, { 120, 1560, 855, 285 }, " ", storeIn<&frmAlarm::txtAlarm2>,
            QT_TRANSLATE_NOOP("frmAlarm", "Alarm 2") },
        { "txtMsg2", ControlKind::Field, { 1080, 1560, 1335, 285 }, " ", storeIn<&frmAlarm::txtMsg2>,
            QT_TRANSLATE_NOOP("frmAlarm", "Message 2") },
        { "txtRun2", ControlKind::Field, { 2520, 1560, 1695, 285 }, " ", storeIn<&frmAlarm::txtRun2>,
            QT_TRANSLATE_NOOP("frmAlarm", "Program 2") },
        { "Command1", ControlKind::Button, { 4200, 1560, 375, 285 }, ":::", storeIn<&frmAlarm::Command1>,
            QT_TRANSLATE_NOOP("frmAlarm", "Choose a program for alarm 2") },

        { "Label8", ControlKind::Label, { 120, 1920, 615, 255 }, QT_TRANSLATE_NOOP("frmAlarm", "Alarm &3") },
        { "Label9", ControlKind::Label, { 1080, 1920, 1215, 255 }, QT_TRANSLATE_NOOP("frmAlarm", "Enter a Message") },
        { "Label10", ControlKind::Label, { 2520, 1920, 1215, 255 }, QT_TRANSLATE_NOOP("frmAlarm", "Run a Program") },
        { "txtAlarm3", ControlKind::Field, { 120, 2160, 855, 285 }, " ", storeIn<&frmAlarm::txtAlarm3>,
            QT_TRANSLATE_NOOP("frmAlarm", "Alarm 3") },
        { "txtMsg3", ControlKind::Field, { 1080, 2160, 1335, 285 }, " ", storeIn<&frmAlarm::txtMsg3>,
            QT_TRANSLATE_NOOP("frmAlarm", "Message 3") },
        { "txtRun3", ControlKind::Field, { 2520, 2160, 1695, 285 }, " ", storeIn<&frmAlarm::txtRun3>,
            QT_TRANSLATE_NOOP("frmAlarm", "Program 3") },
        { "Command2", ControlKind::Button, { 4200, 2160, 375, 285 }, ":::", storeIn<&frmAlarm::Command2>,
            QT_TRANSLATE_NOOP("frmAlarm", "Choose a program for alarm 3") },

        { "Label11", ControlKind::Label, { 120, 2520, 615, 255 }, QT_TRANSLATE_NOOP("frmAlarm", "Alarm &4") },
        { "Label12", ControlKind::Label, { 1080, 2520, 1215, 255 }, QT_TRANSLATE_NOOP("frmAlarm", "Enter a Message") },
        { "Label13", ControlKind::Label, { 2520, 2520, 1215, 255 }, QT_TRANSLATE_NOOP("frmAlarm", "Run a Program") },
        { "txtAlarm4", ControlKind::Field, { 120, 2760, 855, 285 }, " ", storeIn<&frmAlarm::txtAlarm4>,
            QT_TRANSLATE_NOOP("frmAlarm", "Alarm 4") },
        { "txtMsg4", ControlKind::Field, { 1080, 2760, 1335, 285 }, " ", storeIn<&frmAlarm::txtMsg4>,
            QT_TRANSLATE_NOOP("frmAlarm", "Message 4") },
        { "txtRun4", ControlKind::Field, { 2520, 2760, 1695, 285 }, " ", storeIn<&frmAlarm::txtRun4>,
            QT_TRANSLATE_NOOP("frmAlarm", "Program 4") },
        { "Command3", ControlKind::Button, { 4200, 2760, 375, 285 }, ":::", storeIn<&frmAlarm::Command3>,
            QT_TRANSLATE_NOOP("frmAlarm", "Choose a program for alarm 4") },

        { "Label14", ControlKind::Label, { 120, 3240, 1815, 255 },
            QT_TRANSLATE_NOOP("frmAlarm", "Shut &Down Windows at") },
        { "txtAlarm5", ControlKind::Field, { 2040, 3240, 855, 285 }, " ", storeIn<&frmAlarm::txtAlarm5>,
            QT_TRANSLATE_NOOP("frmAlarm", "Shut Down Windows at") },
        { "Check1", ControlKind::CheckBox, { 3120, 3240, 135, 315 }, "Check1", storeIn<&frmAlarm::Check1>,
            QT_TRANSLATE_NOOP("frmAlarm", "Prompt before Shut Down") },
        { "Label15", ControlKind::Label, { 3360, 3240, 1215, 375 },
            QT_TRANSLATE_NOOP("frmAlarm", "&Prompt before Shut Down"), storeIn<&frmAlarm::Label15> },

        { "Label16", ControlKind::Label, { 120, 3720, 975, 255 }, QT_TRANSLATE_NOOP("frmAlarm", "&Wave Sound") },
        { "Text1", ControlKind::Field, { 1320, 3720, 2775, 285 }, nullptr, storeIn<&frmAlarm::Text1>, "Wave Sound" },
        { "Command4", ControlKind::Button, { 4080, 3720, 375, 285 }, ":::", storeIn<&frmAlarm::Command4>,
            QT_TRANSLATE_NOOP("frmAlarm", "Choose a wave sound") },

        { "cmdAlarm", ControlKind::Button, { 120, 4200, 1695, 375 }, QT_TRANSLATE_NOOP("frmAlarm", "&Send to Tray"),
            storeIn<&frmAlarm::cmdAlarm> },
        { "cmdClose", ControlKind::Button, { 2880, 4200, 1695, 375 }, QT_TRANSLATE_NOOP("frmAlarm", "&Close "),
            storeIn<&frmAlarm::cmdClose> },
    };
    makeControls(*this, this, kLayout);

    // A row's label takes the person to its first field with Alt and the label's key.
    const std::pair<const char*, QWidget*> buddies[]
        = { { "Label3", txtAlarm1 }, { "Label5", txtAlarm2 }, { "Label8", txtAlarm3 }, { "Label11", txtAlarm4 },
              { "Label14", txtAlarm5 }, { "Label15", Check1 }, { "Label16", Text1 } };
    for (const auto& [label, buddy] : buddies)
        findChild<QLabel*>(QString::fromLatin1(label))->setBuddy(buddy);
    // The pickers' ":::" says nothing to a person who sees it: the name a screen reader says is the tooltip.
    for (QPushButton* picker : { cmdRun, Command1, Command2, Command3, Command4 })
        picker->setToolTip(picker->accessibleName());
    // Clicking the check box's visible text ticks it, as clicking a check box's own text does.
    Label15->installEventFilter(this);

    // The clock reads large: 18 points where the captions have 8, as drawn.
    QFont clockFont = scaledFont(font(), 18.0 / 8.0);
    clockFont.setBold(true);
    lblTime->setFont(clockFont);
    lblTime->setForegroundRole(QPalette::WindowText);
    // At its designed width only the box shows, and most styles draw a wider one, cut at its right edge.
    const int box = qMin(Check1->width(), Check1->height());
    Check1->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(box));
    Label15->setWordWrap(true);
    Label15->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);

    m_alarms = { AlarmSlot { txtAlarm1, txtMsg, txtRun1, cmdRun }, AlarmSlot { txtAlarm2, txtMsg2, txtRun2, Command1 },
        AlarmSlot { txtAlarm3, txtMsg3, txtRun3, Command2 }, AlarmSlot { txtAlarm4, txtMsg4, txtRun4, Command3 } };
    m_shutdown = ShutdownSlot { txtAlarm5, Check1 };

    // The picker buttons come first, then the fields row by row, then the buttons and the shutdown row.
    setTabChain(
        { cmdRun, Command1, Command2, Command3, txtAlarm1, txtMsg, txtRun1, txtAlarm2, txtMsg2, txtRun2, txtAlarm3,
            txtMsg3, txtRun3, txtAlarm4, txtMsg4, txtRun4, cmdAlarm, cmdClose, txtAlarm5, Check1, Text1, Command4 });
}

void frmAlarm::wireEvents()
{
    connect(cmdAlarm, &QPushButton::clicked, this, &frmAlarm::cmdAlarmClicked);
    connect(cmdClose, &QPushButton::clicked, this, &frmAlarm::cmdCloseClicked);
    connect(cmdRun, &QPushButton::clicked, this, &frmAlarm::cmdRunClicked);
    connect(Command1, &QPushButton::clicked, this, &frmAlarm::Command1Clicked);
    connect(Command2, &QPushButton::clicked, this, &frmAlarm::Command2Clicked);
    connect(Command3, &QPushButton::clicked, this, &frmAlarm::Command3Clicked);
    connect(Command4, &QPushButton::clicked, this, &frmAlarm::Command4Clicked);
    connect(Timer1, &QTimer::timeout, this, &frmAlarm::Timer1Timeout);
    // Woken from sleep, tick at once: the minutes slept through are caught up now, not half a second later.
    m_services.sleepWatch.onResume(this, [this] { Timer1Timeout(); });
    m_services.notifications.listen(this, [this](quint32 id, const QString& key) { notificationAnswered(id, key); });
    for (QLineEdit* field : { txtAlarm1, txtAlarm2, txtAlarm3, txtAlarm4, txtAlarm5 })
        field->installEventFilter(this);
    // Typing, a picked program, a row cleared after it fired, the countdown's answer: each change of a row
    // is kept, a burst of them (a paste, a row cleared) in one write.
    m_keepSoon = new QTimer(this);
    m_keepSoon->setSingleShot(true);
    m_keepSoon->setInterval(0);
    connect(m_keepSoon, &QTimer::timeout, this, &frmAlarm::keepRows);
    for (const AlarmSlot& slot : m_alarms) {
        for (QLineEdit* field : { slot.time, slot.message, slot.program })
            connect(field, &QLineEdit::textChanged, m_keepSoon, qOverload<>(&QTimer::start));
    }
    connect(m_shutdown.time, &QLineEdit::textChanged, m_keepSoon, qOverload<>(&QTimer::start));
    connect(m_shutdown.prompt, &QCheckBox::toggled, m_keepSoon, qOverload<>(&QTimer::start));
    connect(Text1, &QLineEdit::textChanged, m_keepSoon, qOverload<>(&QTimer::start));
}

// Rows whose minute passed while no alarm clock ran are caught up by the first tick, as after a sleep:
// the time between the moment they were kept and now is time no tick saw.
void frmAlarm::restoreKeptRows()
{
    if (!AlarmSettings::keepAlarms())
        return;
    const std::optional<KeptAlarms::Rows> kept = KeptAlarms::read();
    if (!kept)
        return;
    for (std::size_t row = 0; row < m_alarms.size(); ++row) {
        const AlarmSlot& slot = m_alarms.at(row);
        slot.time->setText(kept->alarms.at(row).time);
        slot.message->setText(kept->alarms.at(row).message);
        slot.program->setText(kept->alarms.at(row).program);
    }
    m_shutdown.time->setText(kept->shutdownTime);
    m_shutdown.prompt->setChecked(kept->prompt);
    Text1->setText(kept->waveFile);
    m_gap.tick(kept->saved, m_services.clock.monotonicMs());
}

void frmAlarm::keepRows()
{
    m_keepSoon->stop();
    if (!AlarmSettings::keepAlarms())
        return;
    KeptAlarms::Rows rows;
    for (std::size_t row = 0; row < m_alarms.size(); ++row) {
        const AlarmSlot& slot = m_alarms.at(row);
        rows.alarms.at(row) = KeptAlarms::Row { slot.time->text(), slot.message->text(), slot.program->text() };
    }
    rows.shutdownTime = m_shutdown.time->text();
    rows.prompt = m_shutdown.prompt->isChecked();
    rows.waveFile = Text1->text();
    rows.saved = TickGap::clockFace(m_services.clock.now());
    QString error;
    if (!KeptAlarms::write(rows, &error) && !m_keepFailed) {
        // No window for it: the clock itself works on, and a message at every keystroke would stop the typing.
        m_keepFailed = true;
        //: on the terminal; %1 why
        writeStderrLine(tr("The alarms could not be kept: %1").arg(error));
    }
}

bool frmAlarm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label15 && event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() == Qt::LeftButton && Label15->rect().contains(release->position().toPoint())) {
            Check1->setFocus(Qt::MouseFocusReason);
            Check1->click();
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        // Only a move to another control counts: not the window losing activation, not a context menu.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            using Handler = void (frmAlarm::*)();
            const std::array<std::pair<QObject*, Handler>, 5> handlers { {
                { txtAlarm1, &frmAlarm::txtAlarm1LostFocus },
                { txtAlarm2, &frmAlarm::txtAlarm2LostFocus },
                { txtAlarm3, &frmAlarm::txtAlarm3LostFocus },
                { txtAlarm4, &frmAlarm::txtAlarm4LostFocus },
                { txtAlarm5, &frmAlarm::txtAlarm5LostFocus },
            } };
            for (const auto& [field, handler] : handlers) {
                // Run after the focus change has finished, not inside it: the check may open a modal window.
                if (field == watched)
                    QMetaObject::invokeMethod(this, handler, Qt::QueuedConnection);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmAlarm::txtAlarm1LostFocus()
{
    checkTime(txtAlarm1);
}
void frmAlarm::txtAlarm2LostFocus()
{
    checkTime(txtAlarm2);
}
void frmAlarm::txtAlarm3LostFocus()
{
    checkTime(txtAlarm3);
}
void frmAlarm::txtAlarm4LostFocus()
{
    checkTime(txtAlarm4);
}
void frmAlarm::txtAlarm5LostFocus()
{
    checkTime(txtAlarm5);
}

void frmAlarm::checkTime(QLineEdit* field)
{
    // A window closed by the click that took the focus has nothing left to check.
    if (!isVisible())
        return;
    const QString text = field->text();
    if (text == kBlankField || TimeText::read(text))
        return;
    m_services.dialogs.message(MessageRequest {
        tr("Please enter a valid time. Example: 11:59 AM"), {}, MessageButtons::Ok, MessageIcon::Critical });
    field->setText(QString());
}

void frmAlarm::cmdAlarmClicked()
{
    showMinimized();
}

void frmAlarm::cmdCloseClicked()
{
    close();
}

void frmAlarm::cmdRunClicked()
{
    pickProgram(txtRun1);
}
void frmAlarm::Command1Clicked()
{
    pickProgram(txtRun2);
}
void frmAlarm::Command2Clicked()
{
    pickProgram(txtRun3);
}
void frmAlarm::Command3Clicked()
{
    pickProgram(txtRun4);
}

void frmAlarm::pickProgram(QLineEdit* field)
{
    m_CDB.CancelError = true;
    m_CDB.FileName = QString();
    m_CDB.Filter = tr(kProgramFilter);
    // Linux programs carry no ".exe": the picker also shows every file the person may run.
    if (const std::optional<QString> chosen = showOpen(QString(), true))
        field->setText(*chosen);
}

// The wave picker keeps whatever file name the last pick left, a program's path included.
void frmAlarm::Command4Clicked()
{
    m_CDB.Filter = tr(kWaveFilter);
    if (const std::optional<QString> chosen = showOpen(soundFolder(Text1->text()), false))
        Text1->setText(*chosen);
}

std::optional<QString> frmAlarm::showOpen(const QString& folder, bool executables)
{
    std::optional<QString> chosen
        = m_services.files.openFile(FileOpenRequest { m_CDB.FileName, m_CDB.Filter, folder, executables });
    if (chosen)
        m_CDB.FileName = *chosen;
    return chosen;
}

void frmAlarm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        applyCaptionRule();
}

void frmAlarm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    applyCaptionRule();
}

void frmAlarm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    applyCaptionRule();
}

void frmAlarm::closeEvent(QCloseEvent* event)
{
    Timer1->stop();
    // Kept as they stand now, a change not yet written included.
    keepRows();
    // Closing the clock drops its rows, a shutdown under way included.
    if (m_countdown) {
        m_countdown->disconnect(this);
        m_countdown->close();
    }
    QWidget::closeEvent(event);
}

// Minimized, the caption (and so the taskbar entry) shows the time; the same text as the clock, so the
// caption does not change form at the next tick.
void frmAlarm::applyCaptionRule()
{
    if (!isVisible())
        return; // until first shown, the window keeps the program's name as its caption
    setWindowTitle(isMinimized() ? TimeText::clockText(m_services.clock.now().time()) : tr(kAlarmCaption));
}

const frmAlarm::ReadCache& frmAlarm::readTime(int field)
{
    const QLineEdit* timeField = field == kShutdownField ? m_shutdown.time : m_alarms.at(field).time;
    ReadCache& cache = m_readCache.at(field);
    const QString text = timeField->text();
    if (!cache.valid || cache.text != text) {
        cache.text = text;
        cache.time = TimeText::read(text);
        // An unreadable text stays as it is, and so never equals a clock text.
        cache.clockText = cache.time ? TimeText::clockText(*cache.time) : text;
        cache.valid = true;
    }
    return cache;
}

bool frmAlarm::isDue(int field)
{
    return readTime(field).clockText == m_strTime;
}

// The minute a row fires for at the tick that found `gap`: that tick's when it is due, or one no tick saw.
std::optional<QDateTime> frmAlarm::alarmMinute(int row, const TickGap& gap)
{
    if (isDue(row))
        return gap.minute();
    const std::optional<QTime>& time = readTime(row).time;
    return time ? gap.unseen(*time) : std::nullopt;
}

void frmAlarm::Timer1Timeout()
{
    const QDateTime now = m_services.clock.now();
    m_gap.tick(now, m_services.clock.monotonicMs());
    const int minute = now.time().hour() * 60 + now.time().minute();
    if (minute != m_clockMinute || m_strTime.isEmpty()) {
        m_clockMinute = minute;
        m_strTime = TimeText::clockText(now.time());
        lblTime->setText(m_strTime);
    }

    // A row whose actions wait for its message stays firing (and as it is) until the message is answered.
    for (int row = 0; row < int(m_alarms.size()); ++row) {
        if (m_firing.at(row))
            continue;
        const std::optional<QDateTime> firesFor = alarmMinute(row, m_gap);
        if (!firesFor || m_firedFor.at(row) == *firesFor)
            continue;
        m_firedFor.at(row) = *firesFor;
        m_firing.at(row) = true;
        const AlarmSlot& slot = m_alarms.at(row);
        const AlarmFields fields { slot.time->text(), slot.message->text(), slot.program->text(), Text1->text() };
        carryOut(readAlarmRow(fields), TimeText::clockText(firesFor->time()),
            m_gap.secondsSince(*firesFor) > kLatestRingSeconds, [this, row, fields] { rowDone(row, fields); });
    }

    // A sound may have held the thread: what follows is decided on the clock as it reads now.
    if (m_countdown)
        m_countdown->tick(m_services.clock.now(), m_services.clock.monotonicMs());
    // Snoozed alarms, after the rows: each rings once when its time has come, or says it was missed.
    while (const std::optional<DueSnooze> due = takeDueSnooze()) {
        carryOut(due->snooze.alarm, due->clock, due->missed, nullptr);
    }

    // The shutdown row fires at its own minute only: a computer woken after that time stays on.
    if (!m_firing.at(kShutdownField) && isDue(kShutdownField)) {
        m_firing.at(kShutdownField) = true;
        const AlarmRow shutdown = readShutdownRow(
            m_shutdown.time->text(), m_shutdown.prompt->isChecked(), !WarnMinutes::chosen().isEmpty());
        if (shutdown.actions.testFlag(AlarmAction::Countdown)) {
            // The row stays as it is, and firing, until the countdown decides.
            startCountdown(*shutdown.time);
        } else {
            carryOut(shutdown, m_strTime, false, [this] {
                // Emptied, not blanked, so that leaving the field later asks for a valid time.
                m_shutdown.time->setText(QString());
                m_firing.at(kShutdownField) = false;
            });
        }
    } else if (!m_firing.at(kShutdownField)) {
        m_warnings.tick(TickGap::minuteOf(m_services.clock.now()), readTime(kShutdownField).time);
    }

    if (isMinimized() && windowTitle() != lblTime->text())
        setWindowTitle(lblTime->text());
}

// Cleared only once its actions are done: while its message is up, the row still shows what rang. A row the
// person has set anew meanwhile is theirs, and stays.
void frmAlarm::rowDone(int row, const AlarmFields& rang)
{
    const AlarmSlot& slot = m_alarms.at(row);
    if (slot.time->text() == rang.time && slot.message->text() == rang.message
        && slot.program->text() == rang.program) {
        for (QLineEdit* field : { slot.time, slot.message, slot.program })
            field->setText(kBlankField);
    }
    m_firing.at(row) = false;
}

// The one place a row's actions are done, from its value alone. A row fired too late (`missed`) only says so:
// a sound or a program long after its time, or a storm of them after a long sleep, would do more harm than
// good. The message waits for nobody: the program, the shutdown and `done` follow its answer, while the clock
// goes on ticking.
void frmAlarm::carryOut(const AlarmRow& alarm, const QString& clock, bool missed, std::function<void()> done)
{
    if (missed) {
        //: %1 the alarm's time of day
        QString text = tr("Missed alarm at %1").arg(clock);
        if (alarm.actions.testFlag(AlarmAction::Message) && !alarm.message.isEmpty())
            text += QStringLiteral("\n\n") + alarm.message;
        showAlarmMessage(text, nullptr);
        if (done)
            done();
        return;
    }
    if (alarm.actions.testFlag(AlarmAction::Sound))
        m_services.sound.playWave(alarm.wave);
    if (alarm.actions.testFlag(AlarmAction::Beep))
        m_services.sound.beep();
    auto rest = [this, alarm, done = std::move(done)] {
        if (alarm.actions.testFlag(AlarmAction::Program))
            m_services.shell.open(alarm.program, QCoreApplication::applicationDirPath());
        if (alarm.actions.testFlag(AlarmAction::Shutdown)) {
            shutDown(alarm.askFirst, done);
            return;
        }
        if (done)
            done();
    };
    if (alarm.actions.testFlag(AlarmAction::Message)) {
        //: %1 the alarm's message as typed, %2 its time of day
        showAlarmMessage(tr("%1 at %2").arg(alarm.message, clock), &alarm, std::move(rest));
        return;
    }
    rest();
}

// A ringing alarm (`ringing`) may be snoozed; one only told as missed may not. `answered` runs once the
// message has been seen to (at once when it went to the notification server), and only while this window
// lives.
void frmAlarm::showAlarmMessage(const QString& text, const AlarmRow* ringing, std::function<void()> answered)
{
    const int snooze = ringing ? AlarmSettings::snoozeMinutes() : 0;
    if (AlarmSettings::notifications() && notifyAlarm(text, ringing, snooze)) {
        if (answered)
            answered();
        return;
    }
    MessageRequest request;
    request.text = text;
    request.systemModal = true;
    if (snooze > 0) {
        request.buttons = MessageButtons::OkAlternative;
        request.alternativeCaption = snoozeCaption(snooze);
    }
    std::optional<AlarmRow> snoozable;
    if (ringing)
        snoozable = *ringing;
    m_services.dialogs.messageLater(request,
        [alive = QPointer<frmAlarm>(this), snoozable, snooze, answered = std::move(answered)](MessageAnswer answer) {
            if (!alive)
                return;
            if (answer == MessageAnswer::Alternative && snoozable)
                alive->snoozeAlarm(*snoozable, snooze);
            if (answered)
                answered();
        });
}

bool frmAlarm::notifyAlarm(const QString& text, const AlarmRow* ringing, int snoozeMinutes)
{
    INotifications& server = m_services.notifications;
    // Without actions the snooze could not be offered, and some servers drop such notices unseen.
    if (!server.capabilities().contains(QStringLiteral("actions")))
        return false;
    NotificationRequest request;
    request.application = QCoreApplication::applicationName();
    request.summary = kProgramTitle;
    request.body = text;
    request.desktopEntry = Suite::desktopId(request.application);
    request.icon = request.desktopEntry;
    // It rings through "do not disturb", as its window stays above all others; a missed alarm is only told.
    request.critical = ringing != nullptr;
    if (snoozeMinutes > 0)
        request.actions = { { kSnoozeAction, snoozeCaption(snoozeMinutes) } };
    const std::optional<quint32> id = server.notify(request);
    if (!id)
        return false;
    if (snoozeMinutes > 0)
        m_snoozeOffers.insert(*id, { *ringing, snoozeMinutes });
    return true;
}

void frmAlarm::notificationAnswered(quint32 id, const QString& key)
{
    // Other programs' notifications are answered on the same bus, and each offer is taken once.
    if (key != kSnoozeAction)
        return;
    const auto offer = m_snoozeOffers.constFind(id);
    if (offer == m_snoozeOffers.cend())
        return;
    const auto [alarm, minutes] = *offer;
    m_snoozeOffers.erase(offer);
    snoozeAlarm(alarm, minutes);
}

// It rings again with its message (and sound); its program has been started once and is not started again.
// Its minutes are measured on the monotonic clock, so a clock set back (a fall-back night) does not lengthen
// them; the clock's own reading counts too, as a sleep passes only there.
void frmAlarm::snoozeAlarm(const AlarmRow& alarm, int minutes)
{
    Snooze snooze { m_services.clock.now(), m_services.clock.monotonicMs(), qint64(minutes) * 60 * 1000, alarm };
    snooze.alarm.actions &= ~AlarmActions(AlarmAction::Program);
    m_snoozes.append(snooze);
}

// Taken out before it rings, so that it rings once. Its time is told as the clock reads now: when it was due.
std::optional<frmAlarm::DueSnooze> frmAlarm::takeDueSnooze()
{
    if (m_snoozes.isEmpty())
        return std::nullopt;
    const QDateTime now = m_services.clock.now();
    const qint64 monotonicMs = m_services.clock.monotonicMs();
    for (qsizetype i = 0; i < m_snoozes.size(); ++i) {
        const Snooze& snooze = m_snoozes.at(i);
        const qint64 passed = qMax(monotonicMs - snooze.pressedMonotonicMs, snooze.pressedAt.msecsTo(now));
        const qint64 late = passed - snooze.lengthMs;
        if (late < 0)
            continue;
        const QString clock = TimeText::clockText(now.addMSecs(-late).time());
        return DueSnooze { m_snoozes.takeAt(i), clock, late > kLatestRingSeconds * 1000 };
    }
    return std::nullopt;
}

void frmAlarm::shutDown(bool askFirst, const std::function<void()>& done)
{
    if (askFirst) {
        MessageRequest request { tr("Are you sure you want to Shut Down your Computer?"), tr("Shut Down Computer"),
            MessageButtons::OkCancel, MessageIcon::Question };
        request.cancelIsDefault = true;
        m_services.dialogs.messageLater(request, [alive = QPointer<frmAlarm>(this), done](MessageAnswer answer) {
            if (!alive)
                return;
            if (answer == MessageAnswer::Ok)
                alive->powerOff();
            if (done)
                done();
        });
        return;
    }
    powerOff();
    if (done)
        done();
}

void frmAlarm::powerOff()
{
    // The answer waits for polkit's password prompt, if any; the clock goes on ticking meanwhile. The dialogs
    // outlive this window, so a late refusal is still shown after it has closed.
    m_services.powerOff.powerOff([&dialogs = m_services.dialogs](const QString& reason) {
        // A shutdown that silently did not happen would leave the person believing it had.
        dialogs.message(MessageRequest { tr("The computer could not be shut down.\n\n%1").arg(reason), {},
            MessageButtons::Ok, MessageIcon::Critical });
    });
}

// The countdown's minute starts when it is shown, on the clock as it reads then; it stands over the clock, where
// the person last looked (a compositor that places windows itself may put it elsewhere).
void frmAlarm::startCountdown(const QTime& shutdownAt)
{
    m_warnings.closeWindow();
    m_countdownFor = QTime(shutdownAt.hour(), shutdownAt.minute());
    m_countdown = new frmCountdown(m_services.clock.now(), m_services.clock.monotonicMs());
    connect(m_countdown, &frmCountdown::decided, this, &frmAlarm::countdownDecided);
    m_countdown->adjustSize();
    QRect place(QPoint(), m_countdown->frameGeometry().size());
    const QScreen* shownOn = screen();
    place.moveCenter(isVisible() && !isMinimized() ? frameGeometry().center() : shownOn->availableGeometry().center());
    m_countdown->move(place.topLeft());
    m_countdown->show();
    m_countdown->raise();
    m_countdown->activateWindow();
}

// Chosen in a warning's window: as the countdown's Cancel and Postpone do.
void frmAlarm::warningAnswered(ShutdownWarnings::Answer answer)
{
    if (m_firing.at(kShutdownField))
        return; // the countdown decides now
    const std::optional<QTime>& at = readTime(kShutdownField).time;
    if (answer == ShutdownWarnings::Answer::Postpone && at)
        m_shutdown.time->setText(TimeText::clockText(at->addSecs(ShutdownWarnings::kPostponeMinutes * 60)));
    else
        m_shutdown.time->setText(QString());
}

void frmAlarm::countdownDecided(frmCountdown::Outcome outcome)
{
    using Outcome = frmCountdown::Outcome;
    // Put off: the row comes due again later, with its warnings; otherwise it is done, as a fired row is.
    m_shutdown.time->setText(outcome == Outcome::Postpone
            ? TimeText::clockText(m_countdownFor.addSecs(frmCountdown::kPostponeMinutes * 60))
            : QString());
    m_firing.at(kShutdownField) = false;
    if (outcome == Outcome::ShutDownNow || outcome == Outcome::TimeUp)
        powerOff();
    else if (outcome == Outcome::Missed)
        //: %1 the shutdown's time of day
        showAlarmMessage(tr("Missed shutdown at %1").arg(TimeText::clockText(m_countdownFor)), nullptr);
}
