#include "shutdownwarnings.h"

#include "alarmicons.h"
#include "notifications.h"
#include "suite.h"
#include "timetext.h"
#include "warnminutes.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {
constexpr const char* kContext = "ShutdownWarnings";
constexpr const char* kTitle = QT_TRANSLATE_NOOP("ShutdownWarnings", "Shut Down Computer");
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
    // No server took it: a window that waits for nobody, the same one for each later warning.
    if (!m_window) {
        m_window = new QMessageBox(
            QMessageBox::Information, QCoreApplication::translate(kContext, kTitle), QString(), QMessageBox::Ok);
        m_window->setObjectName(QStringLiteral("ShutdownWarning"));
        m_window->setWindowIcon(AlarmIcons::windowIcon());
        m_window->setWindowModality(Qt::NonModal);
        m_window->setWindowFlag(Qt::WindowStaysOnTopHint);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_window->setText(request.body);
    m_window->show();
}
