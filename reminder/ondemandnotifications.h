#pragma once

#include "notifications.h"
#include "ondemandmodule.h"

// The desktop's notification server for Nudgeling, brought in with its first reminder: the D-Bus
// library and the application object it needs live in a module beside the program file, or in the
// suite's private library folder once installed, so a pass that shows nothing never loads them.
class OnDemandNotifications final : public INotifications
{
public:
    OnDemandNotifications(int& argc, char** argv);

    QStringList capabilities() override;
    std::optional<quint32> notify(const NotificationRequest& request) override;
    void awaitAnswers(const QList<quint32>& ids,
        std::chrono::milliseconds limit,
        const std::function<void(quint32 id, const QString& key)>& onAction) override;
    void listen(QObject* context, std::function<void(quint32 id, const QString& key)> onAction) override;
    /** Ends the application object with the module's objects, so that the message windows may start theirs. */
    void release() override;

private:
    // Loaded once: after a failure or a release, nothing is sent.
    OnDemandService<INotifications> m_notifications;
};
