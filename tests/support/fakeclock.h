#pragma once

#include "clock.h"

// set() changes the clock as a person or a time server would; advanceSeconds() lets time pass, as a held
// thread sees it.
class FakeClock final : public IClock
{
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2025, 3, 6), QTime(9, 0)))
        : m_now(std::move(start))
    {
    }
    QDateTime now() const override { return m_now; }
    qint64 monotonicMs() const override { return m_monotonicMs; }
    void set(const QDateTime& now) { m_now = now; }
    void setToday(const QDate& date) { m_now.setDate(date); }
    void advanceSeconds(qint64 seconds)
    {
        m_now = m_now.addSecs(seconds);
        m_monotonicMs += seconds * 1000;
    }
    void advanceDays(qint64 days) { m_now = m_now.addDays(days); }

private:
    QDateTime m_now;
    qint64 m_monotonicMs = 0;
};
