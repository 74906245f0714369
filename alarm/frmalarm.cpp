#include "frmalarm.h"

#include "timetext.h"
#include "twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kBlank = QStringLiteral(" ");
const QString kProgramFilter = QStringLiteral("Program Files (*.exe)|*.exe");
const QString kWaveFilter = QStringLiteral("Wav Files (*.wav)|*.wav;");
const QString kAlarmCaption = QStringLiteral("Alarm Clock");
constexpr int kShutdownField = 4;

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const Twips& geometry)
{
    auto* label = makeControl<QLabel>(parent, name, geometry);
    label->setText(text);
    return label;
}

QLineEdit* makeField(QWidget* parent, const char* name, const QString& text, const Twips& geometry)
{
    auto* field = makeControl<QLineEdit>(parent, name, geometry);
    field->setText(text);
    return field;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, const Twips& geometry)
{
    auto* button = makeControl<QPushButton>(parent, name, geometry);
    button->setText(text);
    return button;
}

// A clock face in the plain colours of a 16-colour icon, at both of the sizes a title bar and a taskbar use.
QIcon alarmIcon()
{
    QIcon icon;
    for (const int size : { 16, 32 }) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal unit = size / 32.0;
        painter.setPen(QPen(Qt::darkBlue, 2 * unit));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(2 * unit, 2 * unit, 28 * unit, 28 * unit));
        const QPointF centre(16 * unit, 16 * unit);
        painter.setPen(QPen(Qt::black, 2.5 * unit, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre, QPointF(16 * unit, 7 * unit));
        painter.drawLine(centre, QPointF(23 * unit, 16 * unit));
        painter.setPen(QPen(Qt::red, 1.5 * unit, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre, QPointF(10 * unit, 22 * unit));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

frmAlarm::frmAlarm(Services& services, QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , m_services(services)
{
    setWindowTitle(QStringLiteral("Chimewatch"));
    setWindowIcon(alarmIcon());
    resize(twipsToPixels(4680), twipsToPixels(4665));
    buildControls();
    wireEvents();
    centreOnScreen(this);
    Timer1->start();
}

void frmAlarm::buildControls()
{
    setFont(designFont(8, QFont::Normal));
    Label2 = makeLabel(this, "Label2", QStringLiteral("Time Now"), { 480, 240, 855, 255 });
    lblTime = makeLabel(this, "lblTime", kBlank, { 1560, 120, 2535, 495 });
    lblTime->setFont(designFont(18, QFont::Bold));
    lblTime->setForegroundRole(QPalette::WindowText);

    const QString message = QStringLiteral("Enter a Message");
    const QString program = QStringLiteral("Run a Program");
    const QString picker = QStringLiteral(":::");

    makeLabel(this, "Label3", QStringLiteral("Alarm 1"), { 120, 720, 615, 255 });
    makeLabel(this, "Label1", message, { 1080, 720, 1215, 255 });
    makeLabel(this, "Label4", program, { 2520, 720, 1215, 255 });
    txtAlarm1 = makeField(this, "txtAlarm1", kBlank, { 120, 960, 855, 285 });
    txtMsg = makeField(this, "txtMsg", kBlank, { 1080, 960, 1335, 285 });
    txtRun1 = makeField(this, "txtRun1", kBlank, { 2520, 960, 1695, 285 });
    cmdRun = makeButton(this, "cmdRun", picker, { 4200, 960, 375, 285 });

    makeLabel(this, "Label5", QStringLiteral("Alarm 2"), { 120, 1320, 615, 255 });
    makeLabel(this, "Label6", message, { 1080, 1320, 1215, 255 });
    makeLabel(this, "Label7", program, { 2520, 1320, 1215, 255 });
    txtAlarm2 = makeField(this, "txtAlarm2", kBlank, { 120, 1560, 855, 285 });
    txtMsg2 = makeField(this, "txtMsg2", kBlank, { 1080, 1560, 1335, 285 });
    txtRun2 = makeField(this, "txtRun2", kBlank, { 2520, 1560, 1695, 285 });
    Command1 = makeButton(this, "Command1", picker, { 4200, 1560, 375, 285 });

    makeLabel(this, "Label8", QStringLiteral("Alarm 3"), { 120, 1920, 615, 255 });
    makeLabel(this, "Label9", message, { 1080, 1920, 1215, 255 });
    makeLabel(this, "Label10", program, { 2520, 1920, 1215, 255 });
    txtAlarm3 = makeField(this, "txtAlarm3", kBlank, { 120, 2160, 855, 285 });
    txtMsg3 = makeField(this, "txtMsg3", kBlank, { 1080, 2160, 1335, 285 });
    txtRun3 = makeField(this, "txtRun3", kBlank, { 2520, 2160, 1695, 285 });
    Command2 = makeButton(this, "Command2", picker, { 4200, 2160, 375, 285 });

    makeLabel(this, "Label11", QStringLiteral("Alarm 4"), { 120, 2520, 615, 255 });
    makeLabel(this, "Label12", message, { 1080, 2520, 1215, 255 });
    makeLabel(this, "Label13", program, { 2520, 2520, 1215, 255 });
    txtAlarm4 = makeField(this, "txtAlarm4", kBlank, { 120, 2760, 855, 285 });
    txtMsg4 = makeField(this, "txtMsg4", kBlank, { 1080, 2760, 1335, 285 });
    txtRun4 = makeField(this, "txtRun4", kBlank, { 2520, 2760, 1695, 285 });
    Command3 = makeButton(this, "Command3", picker, { 4200, 2760, 375, 285 });

    makeLabel(this, "Label14", QStringLiteral("Shut Down Windows at"), { 120, 3240, 1815, 255 });
    txtAlarm5 = makeField(this, "txtAlarm5", kBlank, { 2040, 3240, 855, 285 });
    // At this width only the box shows; Label15 beside it is its visible text.
    Check1 = makeControl<QCheckBox>(this, "Check1", { 3120, 3240, 135, 315 });
    Check1->setText(QStringLiteral("Check1"));
    const QString promptText = QStringLiteral("Prompt before Shut Down");
    Check1->setAccessibleName(promptText);
    auto* Label15 = makeLabel(this, "Label15", promptText, { 3360, 3240, 1215, 375 });
    Label15->setWordWrap(true);
    Label15->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    makeLabel(this, "Label16", QStringLiteral("Wave Sound"), { 120, 3720, 975, 255 });
    Text1 = makeField(this, "Text1", QString(), { 1320, 3720, 2775, 285 });
    Command4 = makeButton(this, "Command4", picker, { 4080, 3720, 375, 285 });

    cmdAlarm = makeButton(this, "cmdAlarm", QStringLiteral("Send to Tray"), { 120, 4200, 1695, 375 });
    cmdClose = makeButton(this, "cmdClose", QStringLiteral("Close "), { 2880, 4200, 1695, 375 });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);

    m_alarms = { AlarmSlot { txtAlarm1, txtMsg, txtRun1, cmdRun }, AlarmSlot { txtAlarm2, txtMsg2, txtRun2, Command1 },
        AlarmSlot { txtAlarm3, txtMsg3, txtRun3, Command2 }, AlarmSlot { txtAlarm4, txtMsg4, txtRun4, Command3 } };
    m_shutdown = ShutdownSlot { txtAlarm5, Check1 };

    // The picker buttons come first, then the fields row by row, then the buttons and the shutdown row.
    const QList<QWidget*> focusOrder { cmdRun, Command1, Command2, Command3, txtAlarm1, txtMsg, txtRun1, txtAlarm2,
        txtMsg2, txtRun2, txtAlarm3, txtMsg3, txtRun3, txtAlarm4, txtMsg4, txtRun4, cmdAlarm, cmdClose, txtAlarm5,
        Check1, Text1, Command4 };
    for (qsizetype i = 0; i + 1 < focusOrder.size(); ++i)
        setTabOrder(focusOrder.at(i), focusOrder.at(i + 1));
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
    for (QLineEdit* field : { txtAlarm1, txtAlarm2, txtAlarm3, txtAlarm4, txtAlarm5 })
        field->installEventFilter(this);
}

bool frmAlarm::eventFilter(QObject* watched, QEvent* event)
{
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
    if (text == kBlank || TimeText::read(text))
        return;
    m_services.dialogs.message(MessageRequest { QStringLiteral("Please enter a valid time. Example: 11:59 AM"), {},
        MessageButtons::Ok, MessageIcon::Critical });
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
    m_CDB.Filter = kProgramFilter;
    if (const std::optional<QString> chosen = showOpen())
        field->setText(*chosen);
}

// The wave picker keeps whatever file name the last pick left, a program's path included.
void frmAlarm::Command4Clicked()
{
    m_CDB.Filter = kWaveFilter;
    if (const std::optional<QString> chosen = showOpen())
        Text1->setText(*chosen);
}

std::optional<QString> frmAlarm::showOpen()
{
    std::optional<QString> chosen = m_services.dialogs.openFile(FileOpenRequest { m_CDB.FileName, m_CDB.Filter });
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
    QWidget::closeEvent(event);
}

// Minimized, the caption (and so the taskbar entry) shows the time; the same text as the clock, so the
// caption does not change form at the next tick.
void frmAlarm::applyCaptionRule()
{
    if (!isVisible())
        return; // the design caption stays until the first display
    setWindowTitle(isMinimized() ? TimeText::clockText(m_services.clock.now().time()) : kAlarmCaption);
}

bool frmAlarm::isDue(int field)
{
    const QLineEdit* timeField = field == kShutdownField ? m_shutdown.time : m_alarms.at(field).time;
    ReadCache& cache = m_readCache.at(field);
    const QString text = timeField->text();
    if (!cache.valid || cache.text != text) {
        cache.text = text;
        cache.clockText = TimeText::asClockText(text);
        cache.valid = true;
    }
    return cache.clockText == m_strTime;
}

void frmAlarm::Timer1Timeout()
{
    const QTime now = m_services.clock.now().time();
    const int minute = now.hour() * 60 + now.minute();
    if (minute != m_clockMinute || m_strTime.isEmpty()) {
        m_clockMinute = minute;
        m_strTime = TimeText::clockText(now);
        lblTime->setText(m_strTime);
    }

    // A row's message window runs ticks of its own; the window may even be gone when it returns.
    const QPointer<frmAlarm> alive(this);
    for (int row = 0; row < int(m_alarms.size()); ++row) {
        if (m_firing.at(row) || !isDue(row))
            continue;
        m_firing.at(row) = true;
        fireAlarm(m_alarms.at(row));
        if (!alive)
            return;
        m_firing.at(row) = false;
    }

    if (!m_firing.at(kShutdownField) && isDue(kShutdownField)) {
        m_firing.at(kShutdownField) = true;
        fireShutdown();
        if (!alive)
            return;
        m_firing.at(kShutdownField) = false;
    }

    if (isMinimized() && windowTitle() != lblTime->text())
        setWindowTitle(lblTime->text());
}

void frmAlarm::fireAlarm(const AlarmSlot& alarm)
{
    const QPointer<frmAlarm> alive(this);
    const QString clock = m_strTime;
    // Blank is exactly " "; an emptied field "" still counts as a message or a program.
    if (alarm.message->text() == kBlank && alarm.program->text() == kBlank) {
        const QString wave = Text1->text();
        m_services.sound.playWave(wave);
        if (wave.isEmpty())
            m_services.sound.beep();
    }
    if (alarm.message->text() != kBlank) {
        MessageRequest request;
        request.text = alarm.message->text() + QStringLiteral(" at ") + clock;
        request.systemModal = true;
        m_services.dialogs.message(request);
        if (!alive)
            return;
    }
    if (alarm.program->text() != kBlank)
        m_services.shell.open(alarm.program->text(), QCoreApplication::applicationDirPath());
    alarm.time->setText(kBlank);
    alarm.message->setText(kBlank);
    alarm.program->setText(kBlank);
}

void frmAlarm::fireShutdown()
{
    const QPointer<frmAlarm> alive(this);
    bool shutDown = true;
    if (m_shutdown.prompt->isChecked()) {
        MessageRequest request { QStringLiteral("Are you sure you want to Shut Down your Computer?"),
            QStringLiteral("Shut Down Computer"), MessageButtons::OkCancel, MessageIcon::Question };
        request.cancelIsDefault = true;
        shutDown = m_services.dialogs.message(request) == MessageAnswer::Ok;
        if (!alive)
            return;
    }
    if (shutDown) {
        // The answer waits for polkit's password prompt, if any; the clock goes on ticking meanwhile. The
        // dialogs outlive this window, so a late refusal is still shown after it has closed.
        m_services.powerOff.powerOff([&dialogs = m_services.dialogs](const QString& reason) {
            // A shutdown that silently did not happen would leave the person believing it had.
            dialogs.message(MessageRequest { QStringLiteral("The computer could not be shut down.\n\n%1").arg(reason),
                {}, MessageButtons::Ok, MessageIcon::Critical });
        });
    }
    m_shutdown.time->setText(QString());
}
