#pragma once

#include "reminderchannel.h"

class IMessages;

// The modal message windows: one for each reminder, one for the missed occasions, one line each, and
// a critical one for a list that cannot be read.
class MessageChannel final : public IReminderChannel
{
public:
    explicit MessageChannel(IMessages& messages);

    void remind(const Reminder& reminder) override;
    void remindOfMissed(const MissedOccasions& missed) override;
    void reportFailure(const QString& description) override;

private:
    IMessages& m_messages;
};
