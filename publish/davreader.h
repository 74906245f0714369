#pragma once

#include "calendarserver.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

// What a CalDAV server's XML answers say, read into values: bytes in, values out, the network never
// asked, so that a fuzzer reaches all of it. Elements are known by their namespace and name, whatever
// prefix the server gave them.
namespace DavReader {

// The namespaces of WebDAV and of CalDAV, which the requests are written in too.
inline const QString kDav = QStringLiteral("DAV:");
inline const QString kCalDav = QStringLiteral("urn:ietf:params:xml:ns:caldav");

// "HTTP/1.1 404 Not Found" -> 404; 0 when the line holds no number there.
int statusCode(const QString& statusLine);

//! true when a value read from the network holds a control character: in a request's header, a CR LF would
//! add headers of its own
bool holdsControl(const QByteArray& value);

// What a Depth 0 PROPFIND answer says of the one resource asked about.
struct Resource
{
    bool missing = false; //!< the response's own status is 404 (xandikos answers so, in a 207)
    bool calendar = false;
    QString principal; //!< hrefs as sent, to be resolved against the URL asked
    QString home; //!< the first of the calendar homes, when there are several
};

Resource readResource(const QByteArray& body);

// A multistatus listing of the collection, from a sync report or a Depth 1 PROPFIND.
struct Listing
{
    // The items directly in the collection, named by the last segment of their path; the collection
    // itself, subcollections and what lies elsewhere are left out. An item whose status is 404 is gone.
    QList<ICalendarServer::Item> items;
    QByteArray token; //!< the listing's sync token; empty when it has none
    //! false when the XML cannot be read to its end, or an ETag holds control characters; the items
    //! before the fault are kept
    bool readable = true;
    QString error; //!< why not, in the XML reader's words
};

// `collection` is the collection's URL, ending in '/': the hrefs of the answer are resolved against it.
Listing readListing(const QByteArray& body, const QUrl& collection);

// Whether the body holds the DAV: element `name` anywhere, as an error body names the precondition that
// failed (valid-sync-token).
bool namesElement(const QByteArray& body, const QString& name);

} // namespace DavReader
