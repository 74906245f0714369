#pragma once

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QTime>
#include <functional>
#include <optional>

class INotifications;
class QMessageBox;

// Tells the person ahead of a shutdown time, at each of the chosen minutes before it (WarnMinutes), once
// each: as a desktop notification, or in a small window of its own when no notification server takes it,
// which offers to cancel or put off the shutdown and closes when a later warning or the countdown replaces it.
// A warning minute that no tick saw is not made up later: "in 5 minutes" would no longer be true.
class ShutdownWarnings final
{
    Q_DISABLE_COPY_MOVE(ShutdownWarnings)

public:
    // What the person chose in a warning's window, beside OK.
    enum class Answer { CancelShutdown, Postpone };
    static constexpr int kPostponeMinutes = 10;

    explicit ShutdownWarnings(INotifications& notifications);
    ~ShutdownWarnings();

    //! Called with the person's choice; the window has closed by then.
    void onAnswer(std::function<void(Answer)> answered) { m_answered = std::move(answered); }
    //! Closes the warning's window, if one is open: it no longer tells the truth.
    void closeWindow();

    // At each tick: the clock-face minute of the tick and the shutdown time, if one is set.
    void tick(const QDateTime& minute, const std::optional<QTime>& shutdownAt);

    static QString text(const QTime& shutdownAt, int minutesLeft);

private:
    void warn(const QTime& shutdownAt, int minutesLeft);

    void answer(Answer chosen);

    INotifications& m_notifications;
    std::function<void(Answer)> m_answered;
    QPointer<QMessageBox> m_window; //!< without a notification server; no parent, so it shows over a minimized clock
    QDateTime m_readAt; //!< the minute the chosen minutes were last read
    QList<int> m_minutes;
    QDateTime m_warnedAt; //!< the minute of the last warning, and the shutdown time it was for
    QTime m_warnedFor;
};
