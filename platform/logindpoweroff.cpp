/*
 * Asks logind over the system bus to power off without waiting for the answer, and reports failure
 * only through the callback, which is invoked from the event loop on both failure paths.
 */
#include "logindpoweroff.h"

#include "translations.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QTimer>

void LogindPowerOff::powerOff(std::function<void(const QString& reason)> failed)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        const QString reason = bus.lastError().message().isEmpty()
            ? Translations::text("Desktop", QT_TRANSLATE_NOOP("Desktop", "The system bus is not reachable."))
            : bus.lastError().message();
        // Answered from the event loop like a refusal from logind, never inside the caller's step.
        QTimer::singleShot(0, [failed = std::move(failed), reason] { failed(reason); });
        return;
    }

    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
        QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
        QStringLiteral("PowerOff"));
    // The true argument is logind's interactive flag, which lets polkit prompt the person for
    // authorization.
    call << true;
    // The watcher owns the pending call, and the handler deletes the watcher after the answer; a
    // successful answer calls nothing.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kCallTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
        [failed = std::move(failed)](QDBusPendingCallWatcher* answered) {
            if (answered->isError()) {
                const QDBusError error = answered->error();
                // Uses the error's name when the error carries no message.
                failed(error.message().isEmpty() ? error.name() : error.message());
            }
            answered->deleteLater();
        });
}
