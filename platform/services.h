#pragma once

#include "clock.h"
#include "dialogs.h"
#include "helpviewer.h"
#include "poweroff.h"
#include "printers.h"
#include "shell.h"
#include "sleepwatch.h"
#include "sound.h"

// What the windows ask of the world. Each program's main() binds the real services; tests bind fakes.
struct Services
{
    IClock& clock;
    IDialogs& dialogs;
    IShell& shell;
    ISound& sound;
    IPowerOff& powerOff;
    IPrinters& printers;
    IHelpViewer& helpViewer;
    ISleepWatch& sleepWatch;
};
