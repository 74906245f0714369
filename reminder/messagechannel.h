#pragma once

#include "reminderchannel.h"

#include <functional>

class IMessages;

// The modal message windows: one for each reminder, one for the missed occasions, one line each, and
// a critical one for a list that cannot be read.
class MessageChannel final : public IReminderChannel
{
public:
    // `onScreen` tells, once a message has been handed over, whether it went to a window; the messages
    // of a run without a screen go to the terminal. None: always to a window.
    explicit MessageChannel(IMessages& messages, std::function<bool()> onScreen = {});

    bool remind(const Reminder& reminder) override;
    bool remindOfMissed(const MissedOccasions& missed) override;
    void reportFailure(const QString& description) override;

private:
    bool show(const QString& text, const QString& title);

    IMessages& m_messages;
    std::function<bool()> m_onScreen;
};
