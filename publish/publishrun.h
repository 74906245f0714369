#pragma once

#include "calendarserver.h"
#include "davcalendarserver.h"
#include "occasionrecord.h"
#include "publisher.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class ISecretStore;

// The one recipe of a publish, which Brightdate's Publish window and Nudgeling --publish both follow:
// a target (the collection, the user name and password, the timeout) from the window's fields or from
// the settings, then the publish's record in the state folder, the list's events and the publisher's
// run. What stops it is a value: each caller words it for where it tells it (a message window, the
// terminal).
namespace PublishRun {

// The collection a publish goes to, and as whom.
using Target = DavCalendarServer::Account;

// From the window's fields: the URL as the window keeps it, the user name and password typed; the timeout
// from the settings.
Target fromFields(const QString& url, const QString& user, const QString& password);

// From the settings: Publish/Url and Publish/User, with the password remembered in `secrets`, else the one
// Publish/PasswordCommand prints. None, with `why` said for the terminal, when no publish can go there.
std::optional<Target> fromSettings(ISecretStore& secrets, QString* why);

// The collection as the person is shown it, and as the publish's record names it.
QString shown(const Target& target);

// The list's rows: the window's, its edit written first, or the list file's. Throws StoreError.
using Rows = std::function<QList<OccasionRecord>()>;
// Makes the server a publish talks to.
using ServerFactory = std::function<std::unique_ptr<ICalendarServer>(const Target&)>;

struct Hooks
{
    ServerFactory makeServer; //!< a DavCalendarServer when none is given
    // Told the server as the publish starts, and nullptr once it has ended: a Cancel calls its cancel().
    std::function<void(ICalendarServer*)> serving;
    Publisher::Progress progress;
};

enum class Stop {
    None, //!< the publish ran: `result` says how it went
    NoStateFolder, //!< there is no folder to keep the publish's record in
    ListUnreadable, //!< the list cannot be read: `reason` says why
};

struct Outcome
{
    Stop stop = Stop::None;
    QString reason;
    Publisher::Result result;
    int requests = 0; //!< requests sent to the server
    bool accepted = false; //!< the server took the user name and password
};

// Publishes the list's rows as they are at `now` to the target; the server is asked nothing when the
// publish stops before it.
Outcome run(const Target& target, const Rows& rows, const QDateTime& now, const Hooks& hooks = {});

} // namespace PublishRun
