#pragma once

#include "clock.h"

class FakeClock final : public IClock
{
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2025, 3, 6), QTime(9, 0)))
        : m_now(std::move(start))
    {
    }
    QDateTime now() const override { return m_now; }
    void set(const QDateTime& now) { m_now = now; }
    void setToday(const QDate& date) { m_now.setDate(date); }
    void advanceSeconds(qint64 seconds) { m_now = m_now.addSecs(seconds); }
    void advanceDays(qint64 days) { m_now = m_now.addDays(days); }

private:
    QDateTime m_now;
};
