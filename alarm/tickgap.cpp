#include "tickgap.h"

namespace {

QDateTime minuteOf(const QDateTime& face)
{
    const QTime time = face.time();
    return QDateTime(face.date(), QTime(time.hour(), time.minute()), Qt::UTC);
}

} // namespace

QDateTime TickGap::minuteOf(const QDateTime& time)
{
    return ::minuteOf(clockFace(time));
}

QDateTime TickGap::clockFace(const QDateTime& time)
{
    return QDateTime(time.date(), time.time(), Qt::UTC);
}

void TickGap::tick(const QDateTime& now, qint64 monotonicMs)
{
    const QDateTime face = clockFace(now);
    QDateTime from = face;
    if (m_started) {
        // Unseen time runs from the previous tick, unless the clock went back meanwhile: then only the time
        // that really passed counts, back from now. (A clock set forward, and sleep, leave the previous tick
        // the earlier of the two; a held thread alone makes them the same.)
        const qint64 passed = monotonicMs - m_monotonicMs;
        from = qMin(m_now, face.addMSecs(-qMax<qint64>(passed, 0)));
    }
    m_now = face;
    m_minute = minuteOf(face);
    m_unseenAfter = minuteOf(from);
    m_monotonicMs = monotonicMs;
    m_started = true;
}

std::optional<QDateTime> TickGap::unseen(const QTime& time) const
{
    QDateTime latest(m_minute.date(), QTime(time.hour(), time.minute()), Qt::UTC);
    if (latest >= m_minute)
        latest = latest.addDays(-1);
    if (latest > m_unseenAfter)
        return latest;
    return std::nullopt;
}
