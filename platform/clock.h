#pragma once

#include <QDate>
#include <QDateTime>

#include <chrono>

class IClock
{
public:
    virtual ~IClock() = default;
    virtual QDateTime now() const = 0;
    /** Milliseconds from an arbitrary start that only the passing of time moves: not a change of the clock,
        and not sleep. */
    virtual qint64 monotonicMs() const = 0;
    QDate today() const { return now().date(); }
};

class SystemClock final : public IClock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 monotonicMs() const override
    {
        // CLOCK_MONOTONIC on Linux, which stands still while the computer sleeps.
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};
