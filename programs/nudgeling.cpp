#include "nudgeling.h"
#include "clock.h"
#include "commandline.h"
#include "messagechannel.h"
#include "ondemanddialogs.h"

int main(int argc, char* argv[])
{
    // Answered with QtCore alone: the message module, and the widgets with it, is loaded only for a reminder.
    CommandLine commandLine({ QStringLiteral("Nudgeling"),
        QStringLiteral("Shows one message for each occasion in Zuduza.mdb in the current folder that falls within "
                       "its own reminder days, then ends.") });
    if (const auto status = commandLine.answerHelpOrVersion(argc, argv))
        return *status;
    if (const auto status = commandLine.check(CommandLine::arguments(argc, argv)))
        return *status;

    SystemClock clock;
    OnDemandDialogs dialogs(argc, argv);
    MessageChannel channel(dialogs);
    Nudgeling window(clock, channel);
    return window.load() == Nudgeling::Result::Finished ? 0 : 1;
}
