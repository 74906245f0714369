/*
 * Turns reminders and failures into message requests handed to IMessages. Both reminder kinds go
 * through show, which reports whether the message reached a window. A failure is shown with the
 * critical icon and reports nothing back.
 */
#include "messagechannel.h"

#include "messages.h"

#include <utility>

MessageChannel::MessageChannel(IMessages& messages, std::function<bool()> onScreen)
    : m_messages(messages)
    , m_onScreen(std::move(onScreen))
{
}

bool MessageChannel::remind(const Reminder& reminder)
{
    return show(reminder.sentence, reminder.title);
}

bool MessageChannel::remindOfMissed(const MissedOccasions& missed)
{
    return show(missed.text, missed.title);
}

bool MessageChannel::show(const QString& text, const QString& title)
{
    MessageRequest message;
    message.text = text;
    message.title = title;
    m_messages.message(message);
    // With no `onScreen` given, this is true. Otherwise its answer counts, and it is asked only
    // after message() has returned.
    return !m_onScreen || m_onScreen();
}

void MessageChannel::reportFailure(const QString& description)
{
    // Titled with the program's name, like every other failure the suite shows.
    MessageRequest message;
    message.text = description;
    message.icon = MessageIcon::Critical;
    m_messages.message(message);
}
