#pragma once

#include "alarmrow.h"
#include "frmcountdown.h"
#include "services.h"
#include "shutdownwarnings.h"
#include "tickgap.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTime>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// One alarm row: when, and what to do then.
struct AlarmSlot
{
    QLineEdit* time = nullptr;
    QLineEdit* message = nullptr;
    QLineEdit* program = nullptr;
    QPushButton* picker = nullptr;
};

// The shutdown row: when, and whether to ask first.
struct ShutdownSlot
{
    QLineEdit* time = nullptr;
    QCheckBox* prompt = nullptr;
};

// The settings of the window's one file-open dialog, shared by its five pickers for the window's lifetime.
struct CommonDialogState
{
    bool CancelError = false;
    QString FileName;
    QString Filter;
};

// An alarm put off by "Snooze N Minutes", held apart from the rows: it rings once more `lengthMs` after it
// was pressed, measured on the monotonic clock (and on the clock's own reading, which alone sees a sleep).
struct Snooze
{
    QDateTime pressedAt;
    qint64 pressedMonotonicMs = 0;
    qint64 lengthMs = 0;
    AlarmRow alarm;
};

// The alarm clock: four alarms and a shutdown time, checked twice a second. Shown by Chimewatch and by
// Brightdate; the caller decides whether it is deleted on close.
class frmAlarm final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmAlarm)

public:
    explicit frmAlarm(Services& services, QWidget* parent = nullptr);
    ~frmAlarm() override;

    // One tick of Timer1: renew the clock, fire the rows due this minute, keep a minimized caption current.
    void Timer1Timeout();

    const QString& strTime() const { return m_strTime; }
    const CommonDialogState& CDB() const { return m_CDB; }
    const QList<Snooze>& snoozes() const { return m_snoozes; }

    static const QString kSnoozeAction; //!< the key of a notification's "Snooze N Minutes"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void wireEvents();

    void cmdAlarmClicked();
    void cmdCloseClicked();
    void cmdRunClicked();
    void Command1Clicked();
    void Command2Clicked();
    void Command3Clicked();
    void Command4Clicked();
    void txtAlarm1LostFocus();
    void txtAlarm2LostFocus();
    void txtAlarm3LostFocus();
    void txtAlarm4LostFocus();
    void txtAlarm5LostFocus();

    void pickProgram(QLineEdit* field);
    std::optional<QString> showOpen(const QString& folder, bool executables);
    void checkTime(QLineEdit* field);
    void applyCaptionRule();

    struct ReadCache;
    const ReadCache& readTime(int field);
    bool isDue(int field);
    std::optional<QDateTime> alarmMinute(int row, const TickGap& gap);
    void rowDone(int row, const AlarmFields& rang);
    void carryOut(const AlarmRow& alarm, const QString& clock, bool missed, std::function<void()> done);
    void showAlarmMessage(const QString& text, const AlarmRow* ringing, std::function<void()> answered = nullptr);
    bool notifyAlarm(const QString& text, const AlarmRow* ringing, int snoozeMinutes);
    void notificationAnswered(quint32 id, const QString& key);
    void snoozeAlarm(const AlarmRow& alarm, int minutes);
    struct DueSnooze
    {
        Snooze snooze;
        QString clock; //!< when it was due, as the clock reads now
        bool missed = false;
    };
    std::optional<DueSnooze> takeDueSnooze();
    void shutDown(bool askFirst, const std::function<void()>& done);
    void powerOff();
    void startCountdown(const QTime& shutdownAt);
    void countdownDecided(frmCountdown::Outcome outcome);
    void warningAnswered(ShutdownWarnings::Answer answer);
    void restoreKeptRows();
    void keepRows();

    Services& m_services;

    QLabel* Label2 = nullptr;
    QLabel* lblTime = nullptr;
    QLineEdit* txtAlarm1 = nullptr;
    QLineEdit* txtMsg = nullptr;
    QLineEdit* txtRun1 = nullptr;
    QPushButton* cmdRun = nullptr;
    QLineEdit* txtAlarm2 = nullptr;
    QLineEdit* txtMsg2 = nullptr;
    QLineEdit* txtRun2 = nullptr;
    QPushButton* Command1 = nullptr;
    QLineEdit* txtAlarm3 = nullptr;
    QLineEdit* txtMsg3 = nullptr;
    QLineEdit* txtRun3 = nullptr;
    QPushButton* Command2 = nullptr;
    QLineEdit* txtAlarm4 = nullptr;
    QLineEdit* txtMsg4 = nullptr;
    QLineEdit* txtRun4 = nullptr;
    QPushButton* Command3 = nullptr;
    QLineEdit* txtAlarm5 = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel* Label15 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* cmdAlarm = nullptr;
    QPushButton* cmdClose = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* m_keepSoon = nullptr; //!< one write for a burst of changes, on the next turn of the event loop
    bool m_keepFailed = false; //!< told once per window, not at every keystroke

    std::array<AlarmSlot, 4> m_alarms;
    ShutdownSlot m_shutdown;
    CommonDialogState m_CDB;
    QString m_strTime;

    // The five time fields (four alarms, then shutdown): the last text read, its time and its clock text, so
    // an unchanged field is not read again on every tick.
    struct ReadCache
    {
        QString text;
        std::optional<QTime> time;
        QString clockText;
        bool valid = false;
    };
    std::array<ReadCache, 5> m_readCache;
    // A row whose actions are under way (its message waits for an answer): it must not fire again meanwhile.
    std::array<bool, 5> m_firing {};
    // The clock-face minute each row last fired for: a clock set back does not fire it twice for one minute.
    std::array<QDateTime, 4> m_firedFor;
    TickGap m_gap;
    int m_clockMinute = -1;
    ShutdownWarnings m_warnings;
    QPointer<frmCountdown> m_countdown; //!< no parent: it must show over a minimized clock
    QTime m_countdownFor; //!< the shutdown time it counts down to
    QList<Snooze> m_snoozes;
    // Notifications of alarms that offer a snooze, until it is chosen: the alarm and the minutes offered.
    QHash<quint32, std::pair<AlarmRow, int>> m_snoozeOffers;
};
