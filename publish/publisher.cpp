/*
 * Brings the suite's items in a calendar collection in line with the events, keeping a JSON state
 * file of the collection found, the sync token and each item's ETag. publish reads the state,
 * locates the collection once, and takes an inventory; inventory retries a stale token with a full
 * listing and makes a missing collection. It then deletes held items that are no longer wanted and
 * creates wanted items not yet held. When a write reports that the collection changed meanwhile,
 * it lists everything once more and starts over, only once. learn applies a listing to the state,
 * and keep writes the state after each step.
 */
#include "publisher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

namespace Publisher {

namespace {

using Outcome = ICalendarServer::Outcome;

bool isOwn(const QString& name)
{
    // Matches the prefix, exactly 32 lowercase hex digits, an optional "-N" suffix, then ".ics";
    // uppercase hex or a missing digit does not match.
    static const QRegularExpression own(
        QStringLiteral("^") + QLatin1String(kEventPrefix) + QStringLiteral("[0-9a-f]{32}(-[0-9]+)?\\.ics$"));
    return own.match(name).hasMatch();
}

QString fileName(const CalendarEvent& event)
{
    return QString::fromLatin1(event.name) + QStringLiteral(".ics");
}

// What a listing says of the suite's items.
void learn(State& state, const ICalendarServer::Listing& listing)
{
    // A full listing replaces what was known; a listing since a token only adds and removes.
    if (!listing.sinceToken)
        state.items.clear();
    for (const ICalendarServer::Item& item : listing.items) {
        if (!isOwn(item.name))
            continue;
        if (item.gone)
            state.items.remove(item.name);
        else
            state.items.insert(item.name, item.etag);
    }
    state.token = listing.token;
}

// The collection's items: since the token when there is one, all of them when it is stale (asked once
// more); a missing collection is made, then asked once more.
ICalendarServer::Listing inventory(ICalendarServer& server, State& state)
{
    ICalendarServer::Listing listing = server.list(state.token);
    // A stale token is dropped and the whole collection is listed once; a second stale answer
    // falls through to Failed below.
    if (listing.outcome == Outcome::StaleToken) {
        state.token.clear();
        listing = server.list({});
    }
    if (listing.outcome == Outcome::Missing) {
        // A missing collection holds nothing of the suite, so the token and items are forgotten
        // before it is made and listed afresh.
        state.token.clear();
        state.items.clear();
        const ICalendarServer::Reply made = server.makeCollection(kCollectionName);
        if (made.outcome != Outcome::Done)
            return { Outcome::Failed, made.message, {}, {}, false };
        listing = server.list({});
    }
    if (listing.outcome == Outcome::Done)
        learn(state, listing);
    else if (listing.outcome != Outcome::Failed)
        listing.outcome = Outcome::Failed;
    return listing;
}

Result failure(const QString& message, const Result& done)
{
    // The created and deleted counts done so far are kept in the failure.
    Result result = done;
    result.ok = false;
    result.message = message;
    return result;
}

} // namespace

State readState(const QString& path, const QString& collection)
{
    State state;
    state.collection = collection;
    QFile file(path);
    // An unreadable file, or one about another URL, gives a fresh state whose empty token asks for
    // a full listing.
    if (!file.open(QIODevice::ReadOnly))
        return state;
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    if (json.value(QLatin1String("collection")).toString() != collection)
        return state;
    state.token = json.value(QLatin1String("token")).toString().toUtf8();
    state.located = json.value(QLatin1String("located")).toString();
    const QJsonObject items = json.value(QLatin1String("items")).toObject();
    for (auto it = items.begin(); it != items.end(); ++it)
        state.items.insert(it.key(), it.value().toString().toUtf8());
    return state;
}

bool writeState(const QString& path, const State& state, QString* error)
{
    QJsonObject items;
    for (auto it = state.items.begin(); it != state.items.end(); ++it)
        items.insert(it.key(), QString::fromUtf8(it.value()));
    const QJsonObject json { { QStringLiteral("collection"), state.collection },
        { QStringLiteral("located"), state.located }, { QStringLiteral("token"), QString::fromUtf8(state.token) },
        { QStringLiteral("items"), items } };
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QCoreApplication::translate("Publish", "the folder %1 cannot be made").arg(folder);
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so the file
    // holds the old state or the new one, never part of either.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(json).toJson(QJsonDocument::Compact)) >= 0
        && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

Result publish(ICalendarServer& server,
    const QList<CalendarEvent>& events,
    const QString& statePath,
    const QString& collection,
    const Progress& progress)
{
    State state = readState(statePath, collection);
    Result done;
    // The collection is located only while the state holds none; a new location starts with no
    // token and no items.
    if (state.located.isEmpty()) {
        const ICalendarServer::Location location = server.locate();
        if (location.outcome != Outcome::Done)
            return failure(location.message, done);
        // What the server held there before is unknown to this record.
        state = State { collection, location.collection, {}, {} };
    }
    server.useCollection(state.located);
    // Written after every step that taught something about the server, failed or not.
    const auto keep = [&](Result result) {
        QString error;
        // A failed write turns only a success into a failure; a failure keeps its own message.
        if (!writeState(statePath, state, &error) && result.ok) {
            result.ok = false;
            result.message = QCoreApplication::translate("Publish", "the publish's record %1 cannot be written: %2")
                                 .arg(statePath, error);
        }
        return result;
    };

    bool listedAgain = false;
    bool unknownEtags = false;
    for (;;) {
        const ICalendarServer::Listing listing = inventory(server, state);
        if (listing.outcome != Outcome::Done)
            return listedAgain ? keep(failure(listing.message, done)) : failure(listing.message, done);

        QSet<QString> wanted;
        for (const CalendarEvent& event : events)
            wanted.insert(fileName(event));
        QString changed;
        const QStringList held = state.items.keys();
        // total counts the planned deletions and creations: held {a, b} and wanted {b, c, d} give
        // 1 + 2 = 3.
        int total = 0;
        for (const QString& name : held)
            total += wanted.contains(name) ? 0 : 1;
        for (const CalendarEvent& event : events)
            total += state.items.contains(fileName(event)) ? 0 : 1;
        int written = 0;
        // progress sees 0 to total - 1 before each write; an empty progress never stops the
        // publish.
        const auto goOn = [&] { return !progress || progress(written++, total); };
        const QString stopped = QCoreApplication::translate("Publish", "the publish was cancelled");
        for (const QString& name : held) {
            if (wanted.contains(name))
                continue;
            if (!goOn())
                return keep(failure(stopped, done));
            const ICalendarServer::Reply reply = server.remove(name, state.items.value(name));
            // Changed leaves the deletions for a fresh inventory rather than failing.
            if (reply.outcome == Outcome::Changed) {
                changed = reply.message;
                break;
            }
            if (reply.outcome != Outcome::Done)
                return keep(failure(reply.message, done));
            state.items.remove(name);
            ++done.deleted;
        }
        for (const CalendarEvent& event : events) {
            if (!changed.isEmpty())
                break;
            const QString name = fileName(event);
            if (state.items.contains(name))
                continue;
            if (!goOn())
                return keep(failure(stopped, done));
            const ICalendarServer::Reply reply = server.create(name, event.text);
            if (reply.outcome == Outcome::Changed) {
                changed = reply.message;
                break;
            }
            if (reply.outcome != Outcome::Done)
                return keep(failure(reply.message, done));
            state.items.insert(name, reply.etag);
            // An empty ETag means the server did not give one; these are read back after the loop.
            unknownEtags = unknownEtags || reply.etag.isEmpty();
            ++done.created;
        }
        if (changed.isEmpty())
            break;
        // Someone changed the collection meanwhile: the whole inventory once more, then only a report.
        state.token.clear();
        if (listedAgain)
            return keep(failure(QCoreApplication::translate("Publish",
                                    "the collection changed on the server while publishing (%1): "
                                    "publish again later")
                                    .arg(changed),
                done));
        listedAgain = true;
    }
    if (unknownEtags) {
        // The ETags the server did not give with a write are read from it again.
        const ICalendarServer::Listing listing = server.list(state.token);
        if (listing.outcome == Outcome::Done) {
            learn(state, listing);
        } else {
            // Dropping the token makes the next publish list everything, which brings the unknown
            // ETags back.
            state.token.clear();
            return keep(failure(
                //: %1 the server's failure
                QCoreApplication::translate(
                    "Publish", "the items were written, but their ETags cannot be read back: %1")
                    .arg(listing.message),
                done));
        }
    }
    done.ok = true;
    done.message = QCoreApplication::translate("Publish", "%1 added, %2 removed, %3 in the collection")
                       .arg(done.created)
                       .arg(done.deleted)
                       .arg(state.items.size());
    return keep(done);
}

} // namespace Publisher
