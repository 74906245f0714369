#include "shutdownwarnings.h"

#include "alarmicons.h"
#include "notifications.h"
#include "suite.h"
#include "timetext.h"
#include "warnminutes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
constexpr const char* kContext = "ShutdownWarnings";
constexpr const char* kTitle = QT_TRANSLATE_NOOP("ShutdownWarnings", "Shut Down Computer");
constexpr const char* kCancelShutdown = QT_TRANSLATE_NOOP("ShutdownWarnings", "Cancel Shutdown");
constexpr const char* kPostpone = QT_TRANSLATE_N_NOOP("ShutdownWarnings", "Postpone %n Minutes");
constexpr int kMinutesADay = 24 * 60;
} // namespace

ShutdownWarnings::ShutdownWarnings(INotifications& notifications)
    : m_notifications(notifications)
{
}

ShutdownWarnings::~ShutdownWarnings()
{
    delete m_window;
}

void ShutdownWarnings::closeWindow()
{
    if (m_window)
        m_window->close();
}

void ShutdownWarnings::answer(Answer chosen)
{
    closeWindow();
    if (m_answered)
        m_answered(chosen);
}

QString ShutdownWarnings::text(const QTime& shutdownAt, int minutesLeft)
{
    // One minute has a sentence of its own: untranslated, %n would say "1 minutes".
    if (minutesLeft == 1) {
        //: %1 the shutdown's time of day
        return QCoreApplication::translate(kContext, "The computer shuts down at %1, in 1 minute.")
            .arg(TimeText::clockText(shutdownAt));
    }
    //: %1 the shutdown's time of day; %n the minutes until then
    return QCoreApplication::translate(kContext, "The computer shuts down at %1, in %n minutes.", nullptr, minutesLeft)
        .arg(TimeText::clockText(shutdownAt));
}

void ShutdownWarnings::tick(const QDateTime& minute, const std::optional<QTime>& shutdownAt)
{
    // A warning for a time no longer set would mislead: the window goes with the time.
    if (m_window && (!shutdownAt || QTime(shutdownAt->hour(), shutdownAt->minute()) != m_warnedFor))
        closeWindow();
    if (!shutdownAt)
        return;
    // Read once a minute, and only while a shutdown time is set: Brightdate may change the choice meanwhile.
    if (m_readAt != minute) {
        m_readAt = minute;
        m_minutes = WarnMinutes::chosen();
    }
    const QTime at(shutdownAt->hour(), shutdownAt->minute());
    const int now = minute.time().hour() * 60 + minute.time().minute();
    const int left = ((at.hour() * 60 + at.minute()) - now + kMinutesADay) % kMinutesADay;
    if (!m_minutes.contains(left) || (m_warnedAt == minute && m_warnedFor == at))
        return;
    m_warnedAt = minute;
    m_warnedFor = at;
    warn(at, left);
}

void ShutdownWarnings::warn(const QTime& shutdownAt, int minutesLeft)
{
    const QString program = QCoreApplication::applicationName();
    NotificationRequest request;
    request.application = program;
    request.summary = QCoreApplication::translate(kContext, kTitle);
    request.body = text(shutdownAt, minutesLeft);
    request.icon = Suite::desktopId(program);
    request.desktopEntry = Suite::desktopId(program);
    if (m_notifications.notify(request))
        return;
    // No server took it: a window that waits for nobody. Each warning replaces the one before, so that no
    // window is left saying what is no longer true.
    closeWindow();
    m_window = new QMessageBox(QMessageBox::Information, QCoreApplication::translate(kContext, kTitle), request.body);
    m_window->setObjectName(QStringLiteral("ShutdownWarning"));
    m_window->setWindowIcon(AlarmIcons::windowIcon());
    m_window->setWindowModality(Qt::NonModal);
    m_window->setWindowFlag(Qt::WindowStaysOnTopHint);
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    // It comes while the person may be typing elsewhere: it takes no keyboard, and no button of it answers a
    // key (a Space or Return meant for the field would otherwise dismiss it unseen). No access keys either:
    // a message box presses a button at its letter alone.
    m_window->setAttribute(Qt::WA_ShowWithoutActivating);
    QPushButton* ok = m_window->addButton(QMessageBox::Ok);
    QPushButton* cancel
        = m_window->addButton(QCoreApplication::translate(kContext, kCancelShutdown), QMessageBox::ActionRole);
    QPushButton* postpone = m_window->addButton(
        QCoreApplication::translate(kContext, kPostpone, nullptr, kPostponeMinutes), QMessageBox::ActionRole);
    for (QPushButton* button : { ok, cancel, postpone }) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
    }
    m_window->setEscapeButton(ok);
    QObject::connect(cancel, &QPushButton::clicked, m_window, [this] { answer(Answer::CancelShutdown); });
    QObject::connect(postpone, &QPushButton::clicked, m_window, [this] { answer(Answer::Postpone); });
    m_window->show();
    // A message box makes a button the default as it shows.
    for (QPushButton* button : { ok, cancel, postpone })
        button->setDefault(false);
}
