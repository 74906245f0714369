#include "logindpoweroff.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>

bool LogindPowerOff::powerOff(QString* error)
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };

    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return fail(bus.lastError().message().isEmpty() ? QStringLiteral("The system bus is not reachable.")
                                                        : bus.lastError().message());

    QDBusInterface manager(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), bus);
    manager.setTimeout(kCallTimeoutMs);
    const QDBusMessage reply = manager.call(QStringLiteral("PowerOff"), true);
    if (reply.type() == QDBusMessage::ErrorMessage)
        return fail(reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage());
    return true;
}
