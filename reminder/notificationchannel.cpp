#include "notificationchannel.h"

#include "messages.h"
#include "notifications.h"
#include "shell.h"
#include "suite.h"
#include "terminaltext.h"
#include "translations.h"

#include <QSet>

const QString NotificationChannel::kOpenAction = QStringLiteral("open-brightdate");

NotificationChannel::NotificationChannel(
    INotifications& notifications, IReminderChannel& fallback, IShell& shell, const Brightdate& brightdate)
    : m_notifications(notifications)
    , m_fallback(fallback)
    , m_shell(shell)
    , m_brightdate(brightdate)
{
}

bool NotificationChannel::remind(const Reminder& reminder)
{
    NotificationRequest request;
    request.summary = reminder.title;
    request.body = reminder.sentence;
    return deliver(request) || m_fallback.remind(reminder);
}

bool NotificationChannel::remindOfMissed(const MissedOccasions& missed)
{
    NotificationRequest request;
    request.summary = missed.title;
    request.body = missed.text;
    return deliver(request) || m_fallback.remindOfMissed(missed);
}

void NotificationChannel::reportFailure(const QString& description)
{
    // Titled with the program's name like every failure the suite shows; urgent, as its window is modal.
    NotificationRequest request;
    request.summary = kProgramTitle;
    request.body = description;
    request.critical = true;
    if (!deliver(request))
        m_fallback.reportFailure(description);
}

bool NotificationChannel::deliver(NotificationRequest request)
{
    if (m_route == Route::Undecided) {
        // Without actions a reminder could not open Brightdate, and some servers drop such notices unseen.
        if (m_notifications.capabilities().contains(QStringLiteral("actions"))) {
            m_route = Route::Notifications;
        } else {
            fallBack();
        }
    }
    if (m_route == Route::Windows)
        return false;
    const QString brightdate = QStringLiteral("Brightdate");
    request.application = QStringLiteral("Nudgeling");
    request.desktopEntry = Suite::desktopId(brightdate);
    request.icon = Suite::desktopId(brightdate);
    request.actions
        = { { kOpenAction, Translations::text("Reminder", QT_TRANSLATE_NOOP("Reminder", "Open Brightdate")) } };
    const std::optional<quint32> id = m_notifications.notify(request);
    if (!id) {
        fallBack();
        return false;
    }
    m_sent << *id;
    return true;
}

void NotificationChannel::fallBack()
{
    // Once on the windows, the rest of the pass stays there: a window needs the GUI, which replaces what
    // the notifications ran on, so their answers are no longer heard.
    m_route = Route::Windows;
    m_sent.clear();
    m_notifications.release();
}

void NotificationChannel::awaitAnswers(std::chrono::milliseconds limit)
{
    if (m_sent.isEmpty())
        return;
    QSet<quint32> opened;
    m_notifications.awaitAnswers(m_sent, limit, [this, &opened](quint32 id, const QString& key) {
        // Once for each notification, however often its server says the action was chosen.
        if (key != kOpenAction || opened.contains(id))
            return;
        opened.insert(id);
        if (!m_shell.open(m_brightdate.program, m_brightdate.folder))
            //: on the terminal; %1 the program's file
            writeStderrLine(Translations::text("Terminal", QT_TRANSLATE_NOOP("Terminal", "Nudgeling: cannot start %1"))
                                .arg(m_brightdate.program));
    });
}
