#pragma once

#include <QDateTime>
#include <QWidget>

class QLabel;
class QPushButton;

// The last minute before a shutdown, when the person has asked to be warned: the seconds left, and a way
// to stop it, put it off or have it now. It decides once, then closes; what follows is the caller's.
class frmCountdown final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmCountdown)

public:
    enum class Outcome {
        Cancel, //!< the person stopped it, also by closing the window
        Postpone, //!< the person put it off by kPostponeMinutes
        ShutDownNow, //!< the person asked for it at once
        TimeUp, //!< the seconds ran out
        Missed, //!< the clock passed the end without a tick near it (sleep, a clock set forward): too late
    };
    Q_ENUM(Outcome)

    static constexpr int kSeconds = 60;
    static constexpr int kPostponeMinutes = 10;
    //! Later than this after its end, the shutdown would come as a surprise: it does not come at all.
    static constexpr int kLatestSeconds = 5;

    // Starts counting at `now`, on the clock face and on the monotonic clock.
    frmCountdown(const QDateTime& now, qint64 monotonicMs);

    // Renews the seconds left; decides TimeUp or Missed when the time has come.
    void tick(const QDateTime& now, qint64 monotonicMs);

    int secondsLeft() const { return m_secondsLeft; }

signals:
    void decided(frmCountdown::Outcome outcome);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void wireEvents();
    void cmdCancelClicked();
    void cmdPostponeClicked();
    void cmdShutDownClicked();
    void decide(Outcome outcome);
    void showSecondsLeft(int seconds);

    QLabel* lblCountdown = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdPostpone = nullptr;
    QPushButton* cmdShutDown = nullptr;

    QDateTime m_start; //!< clock face, as UTC so that a change of summer time is no jump
    qint64 m_startMonotonicMs;
    int m_secondsLeft = kSeconds;
    bool m_decided = false;
};
