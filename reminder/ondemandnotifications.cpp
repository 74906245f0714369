/*
 * Passes each notification call to the notifications module, loaded by whichever call comes first.
 * Without the module or its service, capabilities are empty, notify gives no id, and waiting or
 * listening does nothing, so a caller sees a server that took nothing.
 */
#include "ondemandnotifications.h"

OnDemandNotifications::OnDemandNotifications(int& argc, char** argv)
    : m_notifications(argc,
        argv,
        { "libnudgelingnotifications.so", "zuduzaOpenNotifications", "zuduzaCloseNotifications",
            //: on the terminal; %1 why
            { "Terminal", QT_TRANSLATE_NOOP("Terminal", "Nudgeling: cannot send a notification: %1") } })
{
}

QStringList OnDemandNotifications::capabilities()
{
    INotifications* real = m_notifications.get();
    return real ? real->capabilities() : QStringList();
}

std::optional<quint32> OnDemandNotifications::notify(const NotificationRequest& request)
{
    INotifications* real = m_notifications.get();
    return real ? real->notify(request) : std::nullopt;
}

void OnDemandNotifications::awaitAnswers(const QList<quint32>& ids,
    std::chrono::milliseconds limit,
    const std::function<void(quint32 id, const QString& key)>& onAction)
{
    if (INotifications* real = m_notifications.get())
        real->awaitAnswers(ids, limit, onAction);
}

void OnDemandNotifications::listen(QObject* context, std::function<void(quint32 id, const QString& key)> onAction)
{
    if (INotifications* real = m_notifications.get())
        real->listen(context, std::move(onAction));
}

void OnDemandNotifications::release()
{
    // After close() the service is never tried again, so later calls act as they would without a
    // module.
    m_notifications.close();
}
