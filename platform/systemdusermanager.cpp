#include "systemdusermanager.h"

#include "translations.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace {

const QString kService = QStringLiteral("org.freedesktop.systemd1");
const QString kPath = QStringLiteral("/org/freedesktop/systemd1");
const QString kManager = QStringLiteral("org.freedesktop.systemd1.Manager");
// The job mode of systemctl's own start and stop: a queued job for the unit is replaced.
const QString kReplace = QStringLiteral("replace");

} // namespace

QString SystemdUserManager::unavailable()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Translations::text("Desktop",
            QT_TRANSLATE_NOOP("Desktop", "There is no session bus, so no systemd user manager can be reached."));
    // Asked without starting anything: a user manager runs from the login on, or not at all.
    if (!bus.interface()->isServiceRegistered(kService).value())
        return Translations::text(
            "Desktop", QT_TRANSLATE_NOOP("Desktop", "No systemd user manager runs in this session."));
    return QString();
}

bool SystemdUserManager::call(
    const QString& method, const QVariantList& arguments, QString* error, const QString& harmless)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kManager, method);
    message.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(message, QDBus::Block, kCallTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage || (!harmless.isEmpty() && reply.errorName() == harmless))
        return true;
    if (error)
        *error =
            //: %1 the request's name; %2 its reason
            Translations::text("Desktop", QT_TRANSLATE_NOOP("Desktop", "The systemd user manager refused %1: %2"))
                .arg(method, reply.errorMessage());
    return false;
}

bool SystemdUserManager::enableAndStart(const QStringList& names, const QString& unit, QString* error)
{
    // Not only for this run (runtime false), and over a link left by an older install (force true).
    return call(QStringLiteral("EnableUnitFiles"), { names, false, true }, error)
        && call(QStringLiteral("Reload"), {}, error) && call(QStringLiteral("StartUnit"), { unit, kReplace }, error);
}

bool SystemdUserManager::stopAndDisable(const QString& unit, const QStringList& names, QString* error)
{
    // A unit the manager does not know is not running: that is what stopping wants.
    return call(QStringLiteral("StopUnit"), { unit, kReplace }, error,
               QStringLiteral("org.freedesktop.systemd1.NoSuchUnit"))
        && call(QStringLiteral("DisableUnitFiles"), { names, false }, error);
}

bool SystemdUserManager::reload(QString* error)
{
    return call(QStringLiteral("Reload"), {}, error);
}
