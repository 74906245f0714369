/*
 * Owns one concrete object for each Linux service and hands them out together through services().
 * The braced list is positional, so its order must match the order of the Services members. The
 * objects live as long as this struct does, which main() keeps alive until it returns.
 */
#pragma once

#include "canberrasound.h"
#include "dbusnotifications.h"
#include "desktopshell.h"
#include "helpbrowser.h"
#include "logindpoweroff.h"
#include "logindsleepwatch.h"
#include "qtfilechooser.h"
#include "qtmessages.h"
#include "services.h"
#include "systemdusermanager.h"
#include "systemprinters.h"

// The real Linux services, bound once in a program's main().
struct RealServices
{
    SystemClock clock;
    QtMessages dialogs;
    QtFileChooser files;
    DesktopShell shell;
    CanberraSound sound;
    LogindPowerOff powerOff;
    SystemPrinters printers;
    HelpBrowser helpViewer;
    LogindSleepWatch sleepWatch;
    DBusNotifications notifications;
    SystemdUserManager userManager;

    Services services()
    {
        return Services { clock, dialogs, files, shell, sound, powerOff, printers, helpViewer, sleepWatch,
            notifications, userManager };
    }
};
