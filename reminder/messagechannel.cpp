#include "messagechannel.h"

#include "messages.h"

MessageChannel::MessageChannel(IMessages& messages)
    : m_messages(messages)
{
}

void MessageChannel::remind(const Reminder& reminder)
{
    MessageRequest message;
    message.text = reminder.sentence;
    message.title = reminder.title;
    m_messages.message(message);
}

void MessageChannel::remindOfMissed(const MissedOccasions& missed)
{
    MessageRequest message;
    message.text = missed.text;
    message.title = missed.title;
    m_messages.message(message);
}

void MessageChannel::reportFailure(const QString& description)
{
    // Titled with the program's name, like every other failure the suite shows.
    MessageRequest message;
    message.text = description;
    message.icon = MessageIcon::Critical;
    m_messages.message(message);
}
