#pragma once

#include <QString>

#include <functional>

class IPowerOff
{
public:
    virtual ~IPowerOff() = default;
    /** Asks the system to power off and returns at once: a password prompt may stay up for minutes, and
        the clock must go on meanwhile. If the request fails, `failed` is called later, from the event loop,
        with the reason; if it succeeds, nothing is called. */
    virtual void powerOff(std::function<void(const QString& reason)> failed) = 0;
};
