#pragma once

#include "notifications.h"

#include <QPointer>
#include <QStringList>
#include <QTest>

// A notification server as its sender sees it: its capabilities, the requests it took, and the answers a
// person gives, once the sender waits for them or, for one that listens, when the test invokes them.
// Every step goes to one log, in order.
class FakeNotifications final : public INotifications
{
public:
    explicit FakeNotifications(QStringList* log)
        : m_log(log)
    {
    }

    QStringList capabilities() override { return serverCapabilities; }
    std::optional<quint32> notify(const NotificationRequest& request) override
    {
        if (takes == 0) {
            *m_log << QStringLiteral("refused: ") + request.body;
            return std::nullopt;
        }
        --takes;
        requests << request;
        *m_log << QStringLiteral("notified: ") + request.body;
        return quint32(100 + requests.size());
    }
    void awaitAnswers(const QList<quint32>& ids,
        std::chrono::milliseconds limit,
        const std::function<void(quint32 id, const QString& key)>& onAction) override
    {
        awaited << ids;
        awaitedFor = limit;
        for (const auto& [id, key] : std::as_const(answers))
            onAction(id, key);
    }
    void listen(QObject* context, std::function<void(quint32 id, const QString& key)> onAction) override
    {
        m_listener = context;
        m_onAction = std::move(onAction);
    }
    void release() override { *m_log << QStringLiteral("released"); }

    //! The person chooses the action `key` on the notification `id`, as the server reports it to a listener.
    void invoke(quint32 id, const QString& key)
    {
        QVERIFY(m_listener);
        m_onAction(id, key);
    }

    QStringList serverCapabilities = { QStringLiteral("body"), QStringLiteral("actions") };
    int takes = 1000; //!< how many more it takes before it stops answering
    QList<std::pair<quint32, QString>> answers; //!< the notification and action chosen while the sender waits
    QList<NotificationRequest> requests;
    QList<QList<quint32>> awaited;
    std::chrono::milliseconds awaitedFor {};

private:
    QStringList* m_log;
    QPointer<QObject> m_listener;
    std::function<void(quint32 id, const QString& key)> m_onAction;
};
