#include "dbusnotifications.h"

#include <QDBusConnection>
#include <QEventLoop>
#include <QTimer>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
constexpr uchar kCriticalUrgency = 2;
constexpr int kServerDecidesExpiry = -1;
} // namespace

DBusNotifications::DBusNotifications(QObject* parent)
    : QObject(parent)
{
}

// On first use: a program that never notifies never reaches the session bus.
bool DBusNotifications::connected()
{
    if (m_connected)
        return *m_connected;
    QDBusConnection bus = QDBusConnection::sessionBus();
    m_connected = bus.isConnected();
    if (!*m_connected)
        return false;
    // Before the first notification: an answer that comes before anyone waits is kept for the wait.
    // QtDBus connects bus signals by signature only.
    bus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this, SLOT(actionInvoked(uint, QString)));
    bus.connect(
        kService, kPath, kService, QStringLiteral("NotificationClosed"), this, SLOT(notificationClosed(uint, uint)));
    return true;
}

DBusNotifications::~DBusNotifications() = default;

QDBusMessage DBusNotifications::call(const QString& method, const QVariantList& arguments) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kService, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, kCallTimeoutMs);
}

QStringList DBusNotifications::capabilities()
{
    // A program that stays open asks again until a server answers: one may start after it.
    if (!m_capabilities || m_capabilities->isEmpty()) {
        m_capabilities = QStringList();
        if (connected()) {
            const QDBusMessage reply = call(QStringLiteral("GetCapabilities"));
            if (reply.type() == QDBusMessage::ReplyMessage)
                m_capabilities = reply.arguments().value(0).toStringList();
        }
    }
    return *m_capabilities;
}

std::optional<quint32> DBusNotifications::notify(const NotificationRequest& request)
{
    if (!connected())
        return std::nullopt;
    // A name such as "Ann & Ben" would be read as markup, or lost.
    const QString body
        = capabilities().contains(QStringLiteral("body-markup")) ? request.body.toHtmlEscaped() : request.body;
    QStringList actions;
    for (const auto& [key, label] : request.actions)
        actions << key << label;
    QVariantMap hints;
    if (!request.desktopEntry.isEmpty())
        hints.insert(QStringLiteral("desktop-entry"), request.desktopEntry);
    if (!request.icon.isEmpty())
        hints.insert(QStringLiteral("image-path"), request.icon);
    if (request.critical)
        hints.insert(QStringLiteral("urgency"), QVariant::fromValue(kCriticalUrgency));
    const QDBusMessage reply = call(QStringLiteral("Notify"),
        { request.application, uint(0), request.icon, request.summary, body, actions, hints, kServerDecidesExpiry });
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return reply.arguments().constFirst().toUInt();
}

void DBusNotifications::awaitAnswers(const QList<quint32>& ids,
    std::chrono::milliseconds limit,
    const std::function<void(quint32 id, const QString& key)>& onAction)
{
    QSet<quint32> open(ids.begin(), ids.end());
    QEventLoop loop;
    const auto handOn = [&] {
        // Other programs' notifications are answered on the same bus: only ours count.
        for (const auto& [id, key] : std::exchange(m_actions, {})) {
            if (open.contains(id))
                onAction(id, key);
        }
        open.subtract(m_closed);
        if (open.isEmpty())
            loop.quit();
    };
    handOn();
    if (open.isEmpty())
        return;
    m_answered = handOn;
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    loop.exec();
    m_answered = nullptr;
}

void DBusNotifications::listen(QObject* context, std::function<void(quint32 id, const QString& key)> onAction)
{
    m_listener = context;
    m_onAction = std::move(onAction);
}

void DBusNotifications::actionInvoked(uint id, const QString& key)
{
    if (m_listener) {
        m_onAction(id, key);
        return;
    }
    m_actions.append({ id, key });
    if (m_answered)
        m_answered();
}

void DBusNotifications::notificationClosed(uint id, uint /*reason*/)
{
    if (m_listener)
        return; // nobody waits for the close
    m_closed.insert(id);
    if (m_answered)
        m_answered();
}
