#pragma once

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QTime>
#include <optional>

class INotifications;
class QMessageBox;

// Tells the person ahead of a shutdown time, at each of the chosen minutes before it (WarnMinutes), once
// each: as a desktop notification, or in a small window of its own when no notification server takes it.
// A warning minute that no tick saw is not made up later: "in 5 minutes" would no longer be true.
class ShutdownWarnings final
{
    Q_DISABLE_COPY_MOVE(ShutdownWarnings)

public:
    explicit ShutdownWarnings(INotifications& notifications);
    ~ShutdownWarnings();

    // At each tick: the clock-face minute of the tick and the shutdown time, if one is set.
    void tick(const QDateTime& minute, const std::optional<QTime>& shutdownAt);

    static QString text(const QTime& shutdownAt, int minutesLeft);

private:
    void warn(const QTime& shutdownAt, int minutesLeft);

    INotifications& m_notifications;
    QPointer<QMessageBox> m_window; //!< without a notification server; no parent, so it shows over a minimized clock
    QDateTime m_readAt; //!< the minute the chosen minutes were last read
    QList<int> m_minutes;
    QDateTime m_warnedAt; //!< the minute of the last warning, and the shutdown time it was for
    QTime m_warnedFor;
};
