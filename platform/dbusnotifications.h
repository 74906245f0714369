#pragma once

#include "notifications.h"

#include <QDBusMessage>
#include <QObject>
#include <QPointer>
#include <QSet>

// org.freedesktop.Notifications on the session bus. Needs a QCoreApplication for the answers, which come
// as signals. Every call waits a few seconds at the most: a server that hangs must not hold a reminder.
class DBusNotifications final : public QObject, public INotifications
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DBusNotifications)

public:
    explicit DBusNotifications(QObject* parent = nullptr);
    ~DBusNotifications() override;

    QStringList capabilities() override;
    std::optional<quint32> notify(const NotificationRequest& request) override;
    void awaitAnswers(const QList<quint32>& ids,
        std::chrono::milliseconds limit,
        const std::function<void(quint32 id, const QString& key)>& onAction) override;
    void listen(QObject* context, std::function<void(quint32 id, const QString& key)> onAction) override;

    static constexpr int kCallTimeoutMs = 5000;

private slots:
    void actionInvoked(uint id, const QString& key);
    void notificationClosed(uint id, uint reason);

private:
    bool connected();
    QDBusMessage call(const QString& method, const QVariantList& arguments = {}) const;

    std::optional<bool> m_connected; //!< known once asked
    std::optional<QStringList> m_capabilities; //!< asked until a server answers
    QList<std::pair<quint32, QString>> m_actions; //!< invoked, not yet handed on
    QSet<quint32> m_closed;
    std::function<void()> m_answered; //!< while a wait is on
    QPointer<QObject> m_listener;
    std::function<void(quint32 id, const QString& key)> m_onAction;
};
