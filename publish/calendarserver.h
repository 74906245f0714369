#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One calendar collection on a CalDAV server (RFC 4791), as the publish needs it: its items listed with
// their ETags, a calendar object created where none is, and one deleted while unchanged. Items are named
// by the last segment of their path in the collection; what lies elsewhere is not listed.
class ICalendarServer
{
public:
    enum class Outcome {
        Done,
        Missing, //!< no collection at the URL
        Changed, //!< 412: the item is not as the request assumed
        StaleToken, //!< the sync token is no longer valid
        Failed, //!< anything else, said in `message`
    };

    struct Item
    {
        QString name;
        QByteArray etag; //!< as the server sent it, quotes and all; empty when it sent none
        bool gone = false; //!< in a listing since a token: removed since then
    };

    struct Listing
    {
        Outcome outcome = Outcome::Failed;
        QString message;
        QList<Item> items;
        QByteArray token; //!< the sync token of this listing; empty when the server keeps none
        bool sinceToken = false; //!< the changes since the token given, not the whole collection
    };

    struct Reply
    {
        Outcome outcome = Outcome::Failed;
        QString message;
        QByteArray etag; //!< a PUT's ETag, when the server sent a strong one
    };

    struct Location
    {
        Outcome outcome = Outcome::Failed; //!< Done or Failed
        QString message;
        QString collection; //!< the collection's URL, when Done
    };

    virtual ~ICalendarServer() = default;

    // The calendar collection the given URL leads to: the URL itself when it is a calendar or nothing is
    // there yet; else one named for the suite in the calendar home of the user's principal, found from
    // the URL or the server's well-known address. Asks the server; changes nothing on it.
    virtual Location locate() = 0;
    // The collection every later request is about.
    virtual void useCollection(const QString& url) = 0;

    // The items since `token`, or all of them without one (or where the server keeps no sync tokens).
    virtual Listing list(const QByteArray& token) = 0;
    // Makes the collection, a calendar of events only.
    virtual Reply makeCollection(const QString& displayName) = 0;
    // Writes a new item; Changed when one is already there.
    virtual Reply create(const QString& name, const QByteArray& calendarText) = 0;
    // Deletes the item while its ETag is `etag` (without one, whatever it holds); Done when it was gone.
    virtual Reply remove(const QString& name, const QByteArray& etag) = 0;
    // Requests sent so far.
    virtual int requests() const = 0;
    // Whether the server has done what a request asked (a 2xx) at least once: it took the user name and
    // password, so they are worth remembering.
    virtual bool accepted() const = 0;
    // Ends the request under way and refuses every later one, each Failed: for a Cancel clicked while a
    // request waits (its wait turns the event loop).
    virtual void cancel() = 0;
};
