#pragma once

#include "usermanager.h"

#include <QDBusMessage>
#include <QVariantList>

// org.freedesktop.systemd1 on the session bus: the user manager of a systemd session. Each call waits a
// few seconds at the most, so a manager that hangs cannot freeze the window that asked.
class SystemdUserManager final : public IUserManager
{
public:
    QString unavailable() override;
    bool enableAndStart(const QStringList& names, const QString& unit, QString* error) override;
    bool stopAndDisable(const QString& unit, const QStringList& names, QString* error) override;
    bool reload(QString* error) override;

    static constexpr int kCallTimeoutMs = 10000;

private:
    // False with the reason, unless the manager's error is the one named `harmless`.
    static bool call(
        const QString& method, const QVariantList& arguments, QString* error, const QString& harmless = {});
};
