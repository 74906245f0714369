#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>
#include <utility>

class QObject;

// One desktop notification. The body is plain text: where the server reads markup, it is escaped.
struct NotificationRequest
{
    QString application; //!< the sending program's name
    QString summary;
    QString body;
    QString icon; //!< a theme icon name
    QString desktopEntry; //!< the id of the desktop entry it comes from, without ".desktop"
    QList<std::pair<QString, QString>> actions; //!< key, label
    bool critical = false; //!< shown even in "do not disturb", where the desktop allows it
};

// The desktop's notification server.
class INotifications
{
public:
    virtual ~INotifications() = default;

    /** What the server can show ("actions", "body-markup", ...); empty when no server answers. */
    virtual QStringList capabilities() = 0;
    /** Hands the notification to the server and returns its id at once, or nothing when none took it. */
    virtual std::optional<quint32> notify(const NotificationRequest& request) = 0;
    /** Waits until every notification of `ids` has closed, or `limit` has passed, calling `onAction` with
        the id and key of each action invoked on one of them meanwhile, as often as the server says so.
        Answers that came while nobody waited count too. */
    virtual void awaitAnswers(const QList<quint32>& ids,
        std::chrono::milliseconds limit,
        const std::function<void(quint32 id, const QString& key)>& onAction)
        = 0;
    /** For a program that stays open and waits for nothing: from now on, calls `onAction` with the id and
        key of each action invoked on a notification, for as long as `context` lives. Replaces an earlier
        listener; answers heard by a listener are not kept for a wait. */
    virtual void listen(QObject* context, std::function<void(quint32 id, const QString& key)> onAction) = 0;
    /** The caller sends nothing more: whatever the notifications needed may go. */
    virtual void release() { }
};
