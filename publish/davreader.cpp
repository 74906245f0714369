/*
 * Reads a CalDAV server's XML answers into plain values with QXmlStreamReader, keeping a stack of
 * the open elements so that each match depends on its parent or its depth, not on the prefix the
 * server chose. readResource gives the first principal and calendar-home hrefs of a PROPFIND
 * answer, and whether the resource is a calendar or answered 404. readListing turns each response
 * into an item named relative to the collection, with its ETag and gone flag, and picks up the
 * sync token. namesElement looks for a DAV: element anywhere. No call keeps state for the next.
 */
#include "davreader.h"

#include <QCoreApplication>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>

namespace DavReader {

int statusCode(const QString& statusLine)
{
    // Takes the second space-separated field, so "HTTP/1.1 207 Multi-Status" gives 207; a missing
    // or non-numeric field makes toInt return 0.
    return statusLine.section(QLatin1Char(' '), 1, 1).toInt();
}

bool holdsControl(const QByteArray& value)
{
    // The cast to uchar keeps bytes of 0x80 and above, such as UTF-8 text, out of the < 0x20 test;
    // DEL is tested on its own.
    return std::any_of(value.cbegin(), value.cend(), [](char c) { return uchar(c) < 0x20 || c == 0x7f; });
}

Resource readResource(const QByteArray& body)
{
    Resource found;
    QXmlStreamReader xml(body);
    QStringList open; // the elements open, by namespace and name
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            open.removeLast();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        // Namespace URI and local name are joined without a separator, so "DAV:" + "href" gives
        // "DAV:href", the same form as the kDav + name comparisons below.
        QString element = xml.namespaceUri().toString();
        element += xml.name();
        const QString parent = open.isEmpty() ? QString() : open.constLast();
        open.append(element);
        if (element == kCalDav + QLatin1String("calendar") && parent == kDav + QLatin1String("resourcetype")) {
            found.calendar = true;
        } else if (element == kDav + QLatin1String("status") && parent == kDav + QLatin1String("response")) {
            // readElementText consumes the end element too, so the entry just pushed is popped by
            // hand; without that the stack would keep it and every later parent test would be off
            // by one.
            found.missing = statusCode(xml.readElementText().trimmed()) == 404;
            open.removeLast();
        } else if (element == kDav + QLatin1String("href")
            && (parent == kCalDav + QLatin1String("calendar-home-set")
                || parent == kDav + QLatin1String("current-user-principal"))) {
            const QString href = xml.readElementText().trimmed();
            open.removeLast();
            // Only the first of several homes.
            QString& into = parent.startsWith(kCalDav) ? found.home : found.principal;
            if (into.isEmpty())
                into = href;
        }
    }
    return found;
}

Listing readListing(const QByteArray& body, const QUrl& collection)
{
    Listing result;
    const QString collectionPath = collection.path(QUrl::FullyDecoded);
    QXmlStreamReader xml(body);
    QString href;
    QByteArray etag;
    int itemStatus = 0;
    bool isCollection = false;
    // Elements of other namespaces are pushed as empty strings, so the size still counts depth:
    // href and status at depth 3 sit directly in a response, and sync-token at depth 2 sits
    // directly in multistatus.
    QList<QString> path; // the open elements of the DAV namespace
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.namespaceUri() == kDav ? xml.name().toString() : QString();
            path.append(name);
            if (name == QLatin1String("response")) {
                href.clear();
                etag.clear();
                // Each response starts as 200, so an item without its own status line counts as
                // present.
                itemStatus = 200;
                isCollection = false;
            } else if (name == QLatin1String("collection")) {
                // A collection element anywhere inside the response marks it, and it is skipped
                // when the response closes.
                isCollection = true;
            } else if (name == QLatin1String("href") && path.size() == 3) {
                href = xml.readElementText().trimmed();
                path.removeLast();
            } else if (name == QLatin1String("getetag")) {
                etag = xml.readElementText().trimmed().toUtf8();
                path.removeLast();
                // An ETag goes into a request's header later.
                if (holdsControl(etag))
                    xml.raiseError(QCoreApplication::translate("CalendarServer", "an ETag holds control characters"));
            } else if (name == QLatin1String("status") && path.size() == 3) {
                itemStatus = statusCode(xml.readElementText().trimmed());
                path.removeLast();
            } else if (name == QLatin1String("sync-token") && path.size() == 2) {
                result.token = xml.readElementText().trimmed().toUtf8();
                path.removeLast();
            }
        } else if (xml.isEndElement()) {
            // Tested before the pop: a closing element at depth 2 named response ends one item.
            const bool response = path.size() == 2 && path.constLast() == QLatin1String("response");
            path.removeLast();
            if (!response || isCollection)
                continue;
            // Resolving against the collection compares relative and absolute hrefs alike: with
            // collection /cal/, "/cal/a.ics" gives "a.ics", "/cal/" gives an empty name and
            // "/cal/sub/x.ics" holds a '/', and both are skipped.
            const QString itemPath = collection.resolved(QUrl(href)).path(QUrl::FullyDecoded);
            if (!itemPath.startsWith(collectionPath))
                continue;
            const QString name = itemPath.mid(collectionPath.size());
            if (name.isEmpty() || name.contains(QLatin1Char('/')))
                continue;
            result.items.append({ name, etag, itemStatus == 404 });
        }
    }
    // Items appended before the fault stay in the result.
    if (xml.hasError()) {
        result.readable = false;
        result.error = xml.errorString();
    }
    return result;
}

bool namesElement(const QByteArray& body, const QString& name)
{
    QXmlStreamReader xml(body);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.namespaceUri() == kDav && xml.name() == name)
            return true;
    }
    return false;
}

} // namespace DavReader
