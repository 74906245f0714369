#include "nudgeling.h"
#include "clock.h"
#include "commandline.h"
#include "messagechannel.h"
#include "notificationchannel.h"
#include "ondemanddialogs.h"
#include "ondemandnotifications.h"
#include "ondemandpublish.h"
#include "programfiles.h"
#include "programshell.h"
#include "suitesettings.h"

#include <QDir>

int main(int argc, char* argv[])
{
    // Answered with QtCore alone: the message module, and the widgets with it, is loaded only for a reminder.
    CommandLine commandLine({ QStringLiteral("Nudgeling"),
        QStringLiteral("Shows one message for each occasion in Zuduza.mdb in the current folder that falls within "
                       "its own reminder days, then ends."),
        false,
        { { QStringLiteral("publish"),
            QStringLiteral("Publishes the list to the calendar collection that Publish/Url in zuduza.conf names, "
                           "instead of reminding, and ends: status 0 when published, 1 when not.") } } });
    if (const auto status = commandLine.answerHelpOrVersion(argc, argv))
        return *status;
    if (const auto status = commandLine.check(CommandLine::arguments(argc, argv)))
        return *status;

    if (commandLine.isSet(QStringLiteral("publish")))
        return publishOnDemand(argc, argv);

    SystemClock clock;
    OnDemandDialogs dialogs(argc, argv);
    MessageChannel windows(dialogs);
    if (!SuiteSettings::reminderNotifications()) {
        Nudgeling window(clock, windows);
        return window.load() == Nudgeling::Result::Finished ? 0 : 1;
    }

    // Declared after the windows, so gone before them: the windows' GUI replaces its application object.
    OnDemandNotifications notifications(argc, argv);
    ProgramShell shell;
    NotificationChannel channel(notifications, windows, shell,
        { ProgramFiles::programFolder() + QStringLiteral("/Brightdate"), QDir::currentPath() });
    Nudgeling window(clock, channel);
    const Nudgeling::Result result = window.load();
    // The list is closed by now: only the answers to the notifications are waited for.
    channel.awaitAnswers();
    return result == Nudgeling::Result::Finished ? 0 : 1;
}
