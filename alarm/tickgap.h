#pragma once

#include <QDateTime>
#include <QTime>

#include <optional>

// The minutes of the clock that no tick saw, because the computer slept, the clock was set forward, or a
// sound, a message or a prompt held the thread: those between the previous tick and this one. Minutes are
// clock-face minutes (date and time as the clock shows them), so a change of time zone or summer time moves
// them as it moves the clock.
class TickGap
{
public:
    //! Starts a tick: the clock's time now and the monotonic time, which neither sleep nor a clock change moves.
    void tick(const QDateTime& now, qint64 monotonicMs);

    //! The clock's time as its face shows it, in the form the gap's minutes take.
    static QDateTime clockFace(const QDateTime& time);
    //! The clock-face minute of a time (clockFace without its seconds).
    static QDateTime minuteOf(const QDateTime& time);

    //! The clock face at the latest tick.
    const QDateTime& now() const { return m_now; }
    //! The clock-face minute of the latest tick.
    const QDateTime& minute() const { return m_minute; }
    //! The latest unseen minute at this time of day, if one lies between the previous tick and this one.
    std::optional<QDateTime> unseen(const QTime& time) const;
    //! How long ago the clock-face minute began, in seconds.
    qint64 secondsSince(const QDateTime& minute) const { return minute.secsTo(m_now); }

private:
    QDateTime m_now; // clock face, as UTC so that arithmetic on it skips no hour
    QDateTime m_minute; // m_now without its seconds
    QDateTime m_unseenAfter; // unseen: after this minute and before m_minute
    qint64 m_monotonicMs = 0;
    bool m_started = false;
};
