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
#include "publishsettings.h"
#include "remindersettings.h"
#include "terminaltext.h"
#include "translations.h"

#include <QDir>

namespace {

// With the publish chosen, the pass ends with it, once its reminders are delivered: the module that
// brings Qt Network loads only now. A failure is told as the pass's own are, on stderr and through the
// channel, and leaves nothing behind that the next pass would trip on. False when it failed.
bool publishIfChosen(int& argc, char** argv, IReminderChannel& channel)
{
    if (!PublishSettings::publishAtLogin())
        return true;
    const QString failure = publishAfterPass(argc, argv);
    if (failure.isEmpty())
        return true;
    //: on the terminal; %1 why
    writeStderrLine(
        Translations::text("Publish", QT_TRANSLATE_NOOP("Publish", "Nudgeling: cannot publish: %1")).arg(failure));
    //: %1 why
    channel.reportFailure(
        Translations::text("Publish", QT_TRANSLATE_NOOP("Publish", "The list could not be published: %1"))
            .arg(failure));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // Answered with QtCore alone: the message module, and the widgets with it, is loaded only for a reminder.
    CommandLine commandLine({ QStringLiteral("Nudgeling"),
        //: --help
        Translations::text("CommandLine",
            QT_TRANSLATE_NOOP("CommandLine",
                "Shows one message for each occasion in Zuduza.mdb in the current folder that "
                "falls within its own reminder days, then ends.")),
        false,
        { { QStringLiteral("publish"),
            //: --help; Publish/Url and zuduza.conf are names to keep
            Translations::text("CommandLine",
                QT_TRANSLATE_NOOP("CommandLine",
                    "Publishes the list to the calendar collection that Publish/Url in "
                    "zuduza.conf names, instead of reminding, and ends: status "
                    "0 when published, 1 when not.")) } } });
    if (const auto status = commandLine.answerHelpOrVersion(argc, argv))
        return *status;
    if (const auto status = commandLine.check(CommandLine::arguments(argc, argv)))
        return *status;

    if (commandLine.isSet(QStringLiteral("publish")))
        return publishOnDemand(argc, argv);

    SystemClock clock;
    OnDemandDialogs dialogs(argc, argv);
    MessageChannel windows(dialogs, [&dialogs] { return dialogs.onScreen(); });
    if (!ReminderSettings::reminderNotifications()) {
        Nudgeling window(clock, windows);
        const bool finished = window.load() == Nudgeling::Result::Finished;
        return publishIfChosen(argc, argv, windows) && finished ? 0 : 1;
    }

    // Declared after the windows, so gone before them: the windows' GUI replaces its application object.
    OnDemandNotifications notifications(argc, argv);
    ProgramShell shell;
    NotificationChannel channel(notifications, windows, shell,
        { ProgramFiles::programFolder() + QStringLiteral("/Brightdate"), QDir::currentPath() });
    Nudgeling window(clock, channel);
    const Nudgeling::Result result = window.load();
    // The notifications are up: an answer to one while the publish runs is heard once it ends.
    const bool published = publishIfChosen(argc, argv, channel);
    // The list is closed by now: only the answers to the notifications are waited for.
    channel.awaitAnswers();
    return result == Nudgeling::Result::Finished && published ? 0 : 1;
}
