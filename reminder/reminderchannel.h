#pragma once

#include "translations.h"

#include <QString>

// Every reminder, and the list of missed occasions, carries this title.
inline const char* const kReminderTitleText = QT_TRANSLATE_NOOP("Reminder", "I remembered");
inline QString reminderTitle()
{
    return Translations::text("Reminder", kReminderTitleText);
}

// One occasion that is due: the sentence that says so, as the person reads it.
struct Reminder
{
    QString sentence;
    QString title = reminderTitle();
};

// The occasions of the days skipped since the last pass, delivered together after the reminders as one
// text, as a window or a notification shows them: the list may hold thousands, and a string for each
// would cost more than the walk that found them.
struct MissedOccasions
{
    QString text; //!< a sentence a line, oldest first; occasions of one day in the list's order
    QString title = reminderTitle();
};

// Where a pass delivers what it found. Each call returns once the delivery is over (a window: once it
// has been answered), so the pass reads nothing from the list while the person is being told.
//
// A delivery says whether it could reach a person: a window shown, a notification the server took. One
// only written on the terminal (a run without a screen: the timer's service writes to the journal) does
// not count, so the day's later pass with a screen shows it again.
class IReminderChannel
{
public:
    virtual ~IReminderChannel() = default;

    virtual bool remind(const Reminder& reminder) = 0;
    virtual bool remindOfMissed(const MissedOccasions& missed) = 0;
    /** The list could not be read to its end: `description` says why and names the list. */
    virtual void reportFailure(const QString& description) = 0;
};
