// The module that OnDemandNotifications loads: the session bus's notification server, and the application
// object its answers need.
#include "dbusnotifications.h"

#include <QCoreApplication>

namespace {
QCoreApplication* application = nullptr;
DBusNotifications* notifications = nullptr;
} // namespace

extern "C" Q_DECL_EXPORT INotifications* zuduzaOpenNotifications(int* argc, char** argv)
{
    if (!notifications) {
        if (!QCoreApplication::instance()) {
            application = new QCoreApplication(*argc, argv);
            QCoreApplication::setApplicationName(QStringLiteral("Nudgeling"));
        }
        notifications = new DBusNotifications;
    }
    return notifications;
}

extern "C" Q_DECL_EXPORT void zuduzaCloseNotifications()
{
    delete notifications;
    notifications = nullptr;
    delete application;
    application = nullptr;
}
