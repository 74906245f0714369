#include "optionsmenu.h"

#include "alarmsettings.h"
#include "commandfailure.h"
#include "commands.h"
#include "nextoccurrence.h"
#include "occasionsettings.h"
#include "publishsettings.h"
#include "remindersettings.h"
#include "services.h"
#include "warnminutes.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QTime>
#include <iterator>
#include <utility>
#include <variant>

namespace {

// The entries were once the calendar window's own: their texts keep its context, and with it their
// translations.
QString translated(const char* text)
{
    return QCoreApplication::translate("frmCalendar", text);
}

// What the window lends the entries that ask the person: its services, and the folder of its list.
struct Window
{
    Services& services;
    std::function<QString()> listFolder;
};

// A check entry bound to an on/off setting.
struct OnOff
{
    bool (*chosen)();
    bool (*choose)(bool on, QString* error); //!< false with the reason when the choice could not be kept
};

// One entry of a submenu of choices, and the value it stands for.
struct Choice
{
    const char* name;
    const char* caption;
    int value;
};

// A submenu of choices bound to a setting of several values: the entry of the value in force is checked,
// none when the file holds one the menu does not offer.
struct OneOf
{
    int (*chosen)();
    bool (*choose)(int value, QString* error);
    const Choice* choices;
    std::size_t count;
};

// An entry that asks for what it sets. `run` is false with the reason when what was chosen could not be
// kept, and tells any other failure itself; with `chosen`, it is a check entry that shows whether it is set.
struct Command
{
    bool (*run)(const Window& window, bool checked, QString* error);
    bool (*chosen)();
};

struct Separator
{
};

struct Entry
{
    const char* name; //!< the objectName, of a submenu and its entry alike
    const char* caption;
    std::variant<Separator, OnOff, OneOf, Command> kind;
    const char* failure; //!< what the report says when the choice cannot be kept
};

// The alarm clock reads the choice at its next minute, in this program and in Chimewatch alike.
bool mnuShutWarnTriggered(const Window& window, bool /*checked*/, QString* error)
{
    const QString current = WarnMinutes::write(WarnMinutes::chosen());
    const QString typed = window.services.dialogs.input(
        QCoreApplication::translate("frmCalendar",
            "Minutes before the alarm clock's shutdown time at which to warn, such as 10,5,1; "
            "0 for no warnings. Now: %1")
            .arg(current.isEmpty() ? QCoreApplication::translate("frmCalendar", "no warnings") : current),
        QCoreApplication::translate("frmCalendar", "Shutdown Warnings"));
    if (typed.isEmpty())
        return true; // cancelled
    const std::optional<QList<int>> minutes = WarnMinutes::read(typed);
    if (!minutes) {
        window.services.dialogs.message(MessageRequest { QCoreApplication::translate("frmCalendar",
                                                             "\"%1\" is not a list of minutes. Type whole "
                                                             "minutes from 1 to %2 separated by commas, "
                                                             "such as 10,5,1, or 0 for no warnings.")
                                                             .arg(typed)
                                                             .arg(WarnMinutes::kLongest),
            {}, MessageButtons::Ok, MessageIcon::Critical });
        return true;
    }
    return WarnMinutes::choose(*minutes, error);
}

// Turned on, the pass runs the Nudgeling beside this Brightdate in the folder of the list open now.
bool mnuDailyTriggered(const Window& window, bool checked, QString* /*error*/)
{
    QTime at;
    if (checked) {
        const QString typed = window.services.dialogs.input(
            QCoreApplication::translate(
                "frmCalendar", "At what time of day should Nudgeling remind you? (for example 6:30 PM or 18:30)"),
            QCoreApplication::translate("frmCalendar", "Daily Reminder Pass"));
        at = readDailyTime(typed);
        // Cancel, or nothing typed, leaves the pass off.
        if (!typed.isEmpty() && !at.isValid())
            window.services.dialogs.message(MessageRequest { QCoreApplication::translate("frmCalendar",
                                                                 "\"%1\" is not a time of day. Type it as "
                                                                 "6:30 PM or 18:30.")
                                                                 .arg(typed),
                kProgramTitle, MessageButtons::Ok, MessageIcon::Exclamation });
        if (!at.isValid())
            return true;
    }
    // The command tells its own failures.
    setDailyReminderPass(window.services, at, QCoreApplication::applicationDirPath(), window.listFolder());
    return true;
}

bool dailyPassChosen()
{
    return !ReminderSettings::dailyAt().isEmpty();
}

constexpr Choice kFeb29Choices[] = {
    { "mnuFeb29Feb28", QT_TRANSLATE_NOOP("frmCalendar", "On &28 February"), int(Feb29Rule::ObservedOnFeb28) },
    { "mnuFeb29Mar1", QT_TRANSLATE_NOOP("frmCalendar", "On &1 March"), int(Feb29Rule::ObservedOnMar1) },
};

constexpr Choice kSnoozeChoices[] = {
    { "mnuSnooze0", QT_TRANSLATE_NOOP("frmCalendar", "&Off"), 0 },
    { "mnuSnooze5", QT_TRANSLATE_NOOP("frmCalendar", "&5 Minutes"), 5 },
    { "mnuSnooze10", QT_TRANSLATE_NOOP("frmCalendar", "1&0 Minutes"), 10 },
    { "mnuSnooze15", QT_TRANSLATE_NOOP("frmCalendar", "15 &Minutes"), 15 },
    { "mnuSnooze30", QT_TRANSLATE_NOOP("frmCalendar", "&30 Minutes"), 30 },
};

const Entry kEntries[] = {
    { "mnuSep5", nullptr, Separator {}, nullptr },
    { "mnuFeb29", QT_TRANSLATE_NOOP("frmCalendar", "29 &February in Common Years"),
        OneOf { [] { return int(OccasionSettings::feb29Rule()); },
            [](int rule, QString* error) { return OccasionSettings::setFeb29Rule(Feb29Rule(rule), error); },
            kFeb29Choices, std::size(kFeb29Choices) },
        QT_TRANSLATE_NOOP("frmCalendar", "The choice for 29 February could not be kept.") },
    { "mnuMissed", QT_TRANSLATE_NOOP("frmCalendar", "Show &Missed Occasions"),
        OnOff { &ReminderSettings::missedOccasions, &ReminderSettings::setMissedOccasions },
        QT_TRANSLATE_NOOP("frmCalendar", "The choice for missed occasions could not be kept.") },
    { "mnuNotify", QT_TRANSLATE_NOOP("frmCalendar", "Show Reminders as &Notifications"),
        OnOff { &ReminderSettings::reminderNotifications, &ReminderSettings::setReminderNotifications },
        QT_TRANSLATE_NOOP("frmCalendar", "The choice for notifications could not be kept.") },
    { "mnuShutWarn", QT_TRANSLATE_NOOP("frmCalendar", "Shutdown &Warnings…"),
        Command { &mnuShutWarnTriggered, nullptr },
        QT_TRANSLATE_NOOP("frmCalendar", "The choice for shutdown warnings could not be kept.") },
    // The alarm clock's choices live here too: Chimewatch has no menu bar.
    { "mnuAlarmNotify", QT_TRANSLATE_NOOP("frmCalendar", "Show &Alarms as Notifications"),
        OnOff { &AlarmSettings::notifications, &AlarmSettings::setNotifications },
        QT_TRANSLATE_NOOP("frmCalendar", "The choice for alarm notifications could not be kept.") },
    { "mnuSnooze", QT_TRANSLATE_NOOP("frmCalendar", "&Snooze Alarms"),
        OneOf { &AlarmSettings::snoozeMinutes, &AlarmSettings::setSnoozeMinutes, kSnoozeChoices,
            std::size(kSnoozeChoices) },
        QT_TRANSLATE_NOOP("frmCalendar", "The choice for snoozing alarms could not be kept.") },
    // Kept from the next change of a row on; turned off, the rows kept so far are removed.
    { "mnuKeep", QT_TRANSLATE_NOOP("frmCalendar", "&Keep Alarms"),
        OnOff { &AlarmSettings::keepAlarms, &AlarmSettings::setKeepAlarms },
        QT_TRANSLATE_NOOP("frmCalendar", "The choice for keeping alarms could not be kept.") },
    { "mnuDaily", QT_TRANSLATE_NOOP("frmCalendar", "Daily Reminder &Pass…"),
        Command { &mnuDailyTriggered, &dailyPassChosen },
        QT_TRANSLATE_NOOP("frmCalendar", "The daily reminder pass could not be changed.") },
    // Nudgeling's next pass reads the choice; where to publish is set apart (Publish/Url).
    { "mnuPublishAtLogin", QT_TRANSLATE_NOOP("frmCalendar", "Publish at &Login"),
        OnOff { &PublishSettings::publishAtLogin, &PublishSettings::setPublishAtLogin },
        QT_TRANSLATE_NOOP("frmCalendar", "The choice to publish at login could not be kept.") },
};

QAction* addEntry(QMenu* menu, const char* name, const char* caption)
{
    QAction* action = menu->addAction(translated(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The one binding of a check entry (and of a command without a check mark, when `chosen` is none): `choose`
// runs when it is triggered, and a choice it cannot keep, or a failure it throws, is reported.
void bindEntry(QMenu* options,
    QAction* action,
    Services& services,
    bool (*chosen)(),
    std::function<bool(bool, QString*)> choose,
    const char* failure)
{
    if (chosen) {
        action->setCheckable(true);
        action->setChecked(chosen());
        QObject::connect(options, &QMenu::aboutToShow, action, [action, chosen] { action->setChecked(chosen()); });
    }
    QObject::connect(action, &QAction::triggered, action,
        [action, &services, chosen, choose = std::move(choose), failure](bool checked) {
            QString error;
            bool kept = false;
            if (const std::optional<QString> thrown = failureOf([&] { kept = choose(checked, &error); }))
                error = *thrown;
            if (!kept)
                reportFailure(services.dialogs, translated(failure), error);
            if (chosen)
                action->setChecked(chosen());
        });
}

// A submenu whose entries each set the setting to their value.
void addChoices(QMenu* options, const Entry& entry, const OneOf& oneOf, Services& services)
{
    QMenu* submenu = options->addMenu(translated(entry.caption));
    submenu->setObjectName(QString::fromLatin1(entry.name));
    submenu->menuAction()->setObjectName(QString::fromLatin1(entry.name));
    auto* group = new QActionGroup(submenu);
    for (const Choice* choice = oneOf.choices; choice != oneOf.choices + oneOf.count; ++choice) {
        QAction* action = addEntry(submenu, choice->name, choice->caption);
        action->setCheckable(true);
        action->setData(choice->value);
        group->addAction(action);
    }
    const auto show = [group, chosen = oneOf.chosen] {
        const int value = chosen();
        for (QAction* action : group->actions())
            action->setChecked(action->data().toInt() == value);
    };
    show();
    QObject::connect(options, &QMenu::aboutToShow, group, show);
    QObject::connect(submenu, &QMenu::aboutToShow, group, show);
    QObject::connect(group, &QActionGroup::triggered, group,
        [&services, show, choose = oneOf.choose, failure = entry.failure](QAction* action) {
            QString error;
            if (!choose(action->data().toInt(), &error)) {
                reportFailure(services.dialogs, translated(failure), error);
                show();
            }
        });
}

} // namespace

void addOptionEntries(QMenu* options, Services& services, std::function<QString()> listFolder)
{
    const Window window { services, std::move(listFolder) };
    for (const Entry& entry : kEntries) {
        if (std::holds_alternative<Separator>(entry.kind)) {
            options->addSeparator()->setObjectName(QString::fromLatin1(entry.name));
        } else if (const auto* onOff = std::get_if<OnOff>(&entry.kind)) {
            bindEntry(options, addEntry(options, entry.name, entry.caption), services, onOff->chosen, onOff->choose,
                entry.failure);
        } else if (const auto* command = std::get_if<Command>(&entry.kind)) {
            bindEntry(
                options, addEntry(options, entry.name, entry.caption), services, command->chosen,
                [window, run = command->run](bool checked, QString* error) { return run(window, checked, error); },
                entry.failure);
        } else {
            addChoices(options, entry, std::get<OneOf>(entry.kind), services);
        }
    }
}
