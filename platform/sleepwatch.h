#pragma once

#include <QObject>

#include <functional>

// Tells when the computer has woken from sleep, so that a clock can catch up at once.
class ISleepWatch
{
public:
    virtual ~ISleepWatch() = default;
    /** Calls `woken` from the event loop each time the computer has woken from sleep, for as long as
        `context` lives. */
    virtual void onResume(QObject* context, std::function<void()> woken) = 0;
};
