#pragma once

#include "clock.h"
#include "filechooser.h"
#include "helpviewer.h"
#include "messages.h"
#include "notifications.h"
#include "poweroff.h"
#include "printers.h"
#include "shell.h"
#include "sleepwatch.h"
#include "sound.h"
#include "usermanager.h"

// What the windows ask of the world. Each program's main() binds the real services; tests bind fakes.
struct Services
{
    IClock& clock;
    IMessages& dialogs; //!< the message and input windows
    IFileChooser& files;
    IShell& shell;
    ISound& sound;
    IPowerOff& powerOff;
    IPrinters& printers;
    IHelpViewer& helpViewer;
    ISleepWatch& sleepWatch;
    INotifications& notifications; //!< the desktop's notification server
    IUserManager& userManager; //!< runs the person's own systemd units
};
