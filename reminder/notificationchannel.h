#pragma once

#include "reminderchannel.h"

#include <QList>
#include <chrono>

class INotifications;
class IShell;
struct NotificationRequest;

// Reminders as desktop notifications, each with an action that opens Brightdate on the list. The pass
// goes on at once after each one. When no server answers, or the one that does shows no actions, or it
// stops taking them, the rest of the pass goes to the other channel: the message windows.
class NotificationChannel final : public IReminderChannel
{
public:
    // The Brightdate the action starts, and the folder it starts in: the list's.
    struct Brightdate
    {
        QString program;
        QString folder;
    };

    NotificationChannel(
        INotifications& notifications, IReminderChannel& fallback, IShell& shell, const Brightdate& brightdate);
    Q_DISABLE_COPY_MOVE(NotificationChannel)
    ~NotificationChannel() override = default;

    bool remind(const Reminder& reminder) override;
    bool remindOfMissed(const MissedOccasions& missed) override;
    void reportFailure(const QString& description) override;

    /** After the pass: starts Brightdate for each notification whose "Open Brightdate" is chosen, once,
        until every notification sent has closed or `limit` has passed. Returns at once when none was sent. */
    void awaitAnswers(std::chrono::milliseconds limit = kAnswerTime);

    //! How long Nudgeling stays for the answers: a person back at the desk within a quarter of an hour can
    //! still open Brightdate from a reminder, and nothing runs on for the whole session.
    static constexpr std::chrono::minutes kAnswerTime { 15 };
    static const QString kOpenAction; //!< the key of "Open Brightdate"

private:
    bool deliver(NotificationRequest request); //!< false: the fallback must show it
    void fallBack();

    enum class Route { Undecided, Notifications, Windows };

    INotifications& m_notifications;
    IReminderChannel& m_fallback;
    IShell& m_shell;
    Brightdate m_brightdate;
    Route m_route = Route::Undecided;
    QList<quint32> m_sent;
};
