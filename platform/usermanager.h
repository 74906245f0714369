#pragma once

#include <QString>
#include <QStringList>

// The person's systemd user manager, which runs their own units (timers among them).
class IUserManager
{
public:
    virtual ~IUserManager() = default;

    /** Empty when a user manager answers; otherwise a sentence that says there is none, and why. */
    virtual QString unavailable() = 0;
    /** Enables the units `names` (their files in the user's unit folder), has the manager read its units
        again and starts `unit`. False with the reason at the first step that fails. */
    virtual bool enableAndStart(const QStringList& names, const QString& unit, QString* error) = 0;
    /** Stops `unit`, unless the manager does not know it, and disables the units `names`; their files stay. */
    virtual bool stopAndDisable(const QString& unit, const QStringList& names, QString* error) = 0;
    /** Has the manager read its unit files again, after some were removed. */
    virtual bool reload(QString* error) = 0;
};
