/*
 * Speaks WebDAV and CalDAV through Qt Network for the publish, one blocking request at a time.
 * Every request goes through send(): it refuses a cancelled, malformed or off-origin URL before
 * any credentials are attached, waits in a local event loop under a ceiling on the whole request
 * and a bound on the answer's size, and turns redirects and network errors into readable failures.
 * locate() finds the collection through a chain of PROPFIND discovery requests. list() tries a
 * sync REPORT and falls back to a PROPFIND listing. create() and remove() send conditional
 * headers, so an item changed on the server comes back as Changed instead of being overwritten.
 * cancel() and send() share the cancelled flag and the reply under way.
 */
#include "davcalendarserver.h"

#include "davreader.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QXmlStreamWriter>
#include <algorithm>
#include <memory>

namespace {

using DavReader::kCalDav;
using DavReader::kDav;
// The largest answer read: a listing of 100,000 items is well below it.
constexpr qsizetype kMaxAnswer = qsizetype(64) * 1024 * 1024;
// A whole request ends within this many times the timeout, however slowly the server sends.
constexpr int kCeilingTimes = 4;
// The suite's collection in a calendar home, when the person gave the server rather than a collection.
constexpr const char* kSuiteCollection = "zuduza/";

bool isLoopback(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Body of a WebDAV sync-collection REPORT that asks for each changed member's ETag, immediate
// members only (sync-level 1). An empty token becomes an empty sync-token element, which asks for
// the whole collection. writeEndDocument closes the elements left open.
QByteArray syncReport(const QByteArray& token)
{
    QByteArray body;
    QXmlStreamWriter xml(&body);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(kDav);
    xml.writeStartElement(kDav, QStringLiteral("sync-collection"));
    xml.writeTextElement(kDav, QStringLiteral("sync-token"), QString::fromUtf8(token));
    xml.writeTextElement(kDav, QStringLiteral("sync-level"), QStringLiteral("1"));
    xml.writeStartElement(kDav, QStringLiteral("prop"));
    xml.writeEmptyElement(kDav, QStringLiteral("getetag"));
    xml.writeEndElement();
    xml.writeEndDocument();
    return body;
}

// A PROPFIND body asking for the properties given, each as its namespace and name.
QByteArray propfind(std::initializer_list<std::pair<const QString&, const char*>> properties)
{
    QByteArray body;
    QXmlStreamWriter xml(&body);
    xml.writeStartDocument();
    xml.writeNamespace(kDav, QStringLiteral("D"));
    xml.writeNamespace(kCalDav, QStringLiteral("C"));
    xml.writeStartElement(kDav, QStringLiteral("propfind"));
    xml.writeStartElement(kDav, QStringLiteral("prop"));
    for (const auto& [space, name] : properties)
        xml.writeEmptyElement(space, QString::fromLatin1(name));
    // writeEndDocument also closes the prop and propfind elements opened above.
    xml.writeEndDocument();
    return body;
}

// Used by the Depth 1 listing once the server has shown that it keeps no sync tokens.
QByteArray etagQuery()
{
    return propfind({ { kDav, "getetag" }, { kDav, "resourcetype" } });
}

// What locate() asks of each address it tries: whether it is a calendar, who the user's principal
// is, and where the calendar home is.
QByteArray discoveryQuery()
{
    return propfind({ { kDav, "resourcetype" }, { kDav, "current-user-principal" }, { kCalDav, "calendar-home-set" } });
}

// MKCALENDAR body that sets the display name and limits the calendar to VEVENT components. The
// name attribute belongs to the empty comp element written just before it.
QByteArray calendarRequest(const QString& displayName)
{
    QByteArray body;
    QXmlStreamWriter xml(&body);
    xml.writeStartDocument();
    xml.writeNamespace(kDav, QStringLiteral("D"));
    xml.writeNamespace(kCalDav, QStringLiteral("C"));
    xml.writeStartElement(kCalDav, QStringLiteral("mkcalendar"));
    xml.writeStartElement(kDav, QStringLiteral("set"));
    xml.writeStartElement(kDav, QStringLiteral("prop"));
    xml.writeTextElement(kDav, QStringLiteral("displayname"), displayName);
    xml.writeStartElement(kCalDav, QStringLiteral("supported-calendar-component-set"));
    xml.writeEmptyElement(kCalDav, QStringLiteral("comp"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("VEVENT"));
    xml.writeEndDocument();
    return body;
}

// The address as the person reads it: no user name, query or fragment.
QString address(const QUrl& url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

// Whether `url` is on the scheme, host and port of `origin` (a port left out is the scheme's own).
bool sameOrigin(const QUrl& url, const QUrl& origin)
{
    const int defaultPort = url.scheme() == QLatin1String("https") ? 443 : 80;
    return url.scheme() == origin.scheme() && url.host().compare(origin.host(), Qt::CaseInsensitive) == 0
        && url.port(defaultPort) == origin.port(defaultPort);
}

// Why a request to `url`, away from the address the person gave, is not sent: its host named, so that
// the person can give that address instead where the service keeps its calendars on another host.
QString elsewhere(const QUrl& url, const QUrl& origin)
{
    // For another host, the port is shown only when the URL states one, since port() is -1
    // otherwise. For example, "host:8443" against plain "host".
    if (url.host().compare(origin.host(), Qt::CaseInsensitive) != 0)
        //: %1 a host (and port), %2 an address
        return QCoreApplication::translate("CalendarServer",
            "the server leads to another host, %1: refused, and nothing was sent there; if you trust it, give "
            "%2 as the address instead")
            .arg(url.port() < 0 ? url.host() : url.host() + QLatin1Char(':') + QString::number(url.port()),
                address(url));
    return QCoreApplication::translate("CalendarServer",
        "the server leads to %1, another port or scheme than the address given: refused, and nothing was sent "
        "there; if you trust it, give that address instead")
        .arg(address(url));
}

// Only a strong ETag is fit for If-Match, which compares strongly.
bool strong(const QByteArray& etag)
{
    return !etag.isEmpty() && !etag.startsWith("W/");
}

// The ETag without its weakness, as a weak comparison compares it.
QByteArray opaqueTag(const QByteArray& etag)
{
    // For example, W/"7" becomes "7", so W/"7" and "7" compare equal.
    return etag.startsWith("W/") ? etag.mid(2) : etag;
}

QString cancelledText()
{
    return QCoreApplication::translate("CalendarServer", "the publish was cancelled");
}

ICalendarServer::Reply failed(const QString& message)
{
    return { ICalendarServer::Outcome::Failed, message, {} };
}

// A failure text already set by send() wins over the status. Otherwise 401 and 403 get their own
// wording, 5xx is called a server failure, and any other status is shown by its number.
QString statusText(const DavCalendarServer::Response& response)
{
    if (!response.failure.isEmpty())
        return response.failure;
    switch (response.status) {
    case 401:
        return QCoreApplication::translate("CalendarServer", "the server refused the user name or password (401)");
    case 403:
        return QCoreApplication::translate("CalendarServer", "the server refused access to the collection (403)");
    default:
        break;
    }
    if (response.status >= 500)
        return QCoreApplication::translate("CalendarServer", "the server failed (%1)").arg(response.status);
    return QCoreApplication::translate("CalendarServer", "the server answered %1").arg(response.status);
}

} // namespace

// Empty when the URL may be requested: https to any host, or plain http only to a loopback host. A
// user name or password inside the URL is refused, so it never travels in the URL. send() applies
// this to every request, so discovered and redirected addresses are held to the same rule.
QString DavCalendarServer::refusal(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return QCoreApplication::translate("CalendarServer", "the collection's URL is not a valid URL");
    if (!url.userInfo().isEmpty())
        return QCoreApplication::translate(
            "CalendarServer", "the collection's URL holds a user name or password: give them apart");
    if (url.scheme() == QLatin1String("https"))
        return {};
    if (url.scheme() == QLatin1String("http")) {
        if (isLoopback(url.host()))
            return {};
        return QCoreApplication::translate(
            "CalendarServer", "plain http is allowed only to this machine: use https for %1")
            .arg(url.host());
    }
    return QCoreApplication::translate("CalendarServer", "the collection's URL must start with https://");
}

// The origin is the collection exactly as given, before useCollection adds a trailing slash. Every
// later request must stay on its scheme, host and port.
DavCalendarServer::DavCalendarServer(Account account)
    : m_account(std::move(account))
    , m_origin(m_account.collection)
{
    // Items are named relative to the collection, which is a folder.
    useCollection(m_account.collection.toString());
    // Qt follows no redirect by itself. send() inspects each 3xx itself, so the Authorization
    // header never follows a redirect off the origin.
    m_network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

// The whole name is percent-encoded, slashes included, then resolved against the collection, which
// ends in '/'. So the item always lands directly inside the collection: "a b.ics" becomes
// collection/a%20b.ics.
QUrl DavCalendarServer::itemUrl(const QString& name) const
{
    return m_account.collection.resolved(QUrl(QString::fromLatin1(QUrl::toPercentEncoding(name))));
}

// Sends one request and waits for it, returning its status, ETag and body. When a check refuses
// the request, it returns a failure text with status 0 and sends nothing. The checks run in this
// order, all before the Authorization header is built: cancellation, the URL rules, header
// contents, origin.
DavCalendarServer::Response DavCalendarServer::send(const QByteArray& verb,
    const QUrl& url,
    const QList<std::pair<QByteArray, QByteArray>>& headers,
    const QByteArray& body)
{
    Response response;
    if (m_cancelled) {
        response.failure = cancelledText();
        return response;
    }
    const QString refused = refusal(url);
    if (!refused.isEmpty()) {
        response.failure = refused;
        return response;
    }
    // A record written before ETags were checked may still hold one that would break its header.
    for (const auto& header : headers) {
        if (DavReader::holdsControl(header.second)) {
            response.failure = QCoreApplication::translate("CalendarServer", "an ETag holds control characters");
            return response;
        }
    }
    // Before the credentials go anywhere: a discovery answer may name any address.
    if (!sameOrigin(url, m_origin)) {
        response.failure = elsewhere(url, m_origin);
        return response;
    }
    QNetworkRequest request(url);
    // The transfer timeout aborts the reply after this many milliseconds in which no data moves.
    request.setTransferTimeout(int(m_account.timeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!m_account.user.isEmpty()) {
        // Basic authentication over "user:password" in UTF-8, sent with every request instead of
        // waiting for a challenge.
        request.setRawHeader(
            "Authorization", "Basic " + (m_account.user + QLatin1Char(':') + m_account.password).toUtf8().toBase64());
    }
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    // Counted before the request is sent, so a request that then fails still counts in requests().
    ++m_requests;
    // The reply is owned here, so it is deleted whenever send() returns, on every path.
    const std::unique_ptr<QNetworkReply> reply(m_network.sendCustomRequest(request, verb, body));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The transfer timeout counts only silence: a server dripping a byte at a time, or sending without
    // end, is stopped by a ceiling on the whole request and a bound on the answer.
    bool tooLarge = false;
    const auto take = [&] {
        if (!reply->isOpen())
            return;
        // What is there, not the whole bound: read() makes room for as much as it is allowed.
        response.body += reply->read(std::min(reply->bytesAvailable(), kMaxAnswer + 1 - response.body.size()));
        // Each read is capped at one byte past the bound, so crossing it is noticed without
        // buffering more: with 64 MiB already held, at most one more byte is taken. The reply is
        // aborted only once.
        if (response.body.size() > kMaxAnswer && !tooLarge) {
            tooLarge = true;
            reply->abort();
        }
    };
    // Each readyRead drains into the body as data arrives, so the size bound applies while the
    // answer is still being received.
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, take);
    bool tooLong = false;
    QTimer ceiling;
    ceiling.setSingleShot(true);
    QObject::connect(&ceiling, &QTimer::timeout, &loop, [&] {
        tooLong = true;
        reply->abort();
    });
    // The ceiling is four times the transfer timeout: a 30 s timeout allows 120 s for the whole
    // request.
    ceiling.start(m_account.timeout * kCeilingTimes);
    // Lets cancel(), called from inside the loop below, abort this reply.
    m_current = reply.get();
    // The loop is entered only while the reply is still running, because a reply that has already
    // finished would not signal finished again.
    if (!reply->isFinished())
        loop.exec();
    m_current = nullptr;
    ceiling.stop();
    // Checked first: cancel() aborts the reply, and that abort would otherwise be reported as a
    // timeout or a network error.
    if (m_cancelled) {
        response.failure = cancelledText();
        return response;
    }
    if (tooLong) {
        response.failure
            = QCoreApplication::translate("CalendarServer", "the server did not finish answering within %1 s")
                  .arg(double((m_account.timeout * kCeilingTimes).count()) / 1000.0);
        return response;
    }
    // Takes whatever arrived after the last readyRead before the size is judged.
    take();
    if (tooLarge) {
        response.failure
            = QCoreApplication::translate("CalendarServer", "the server's answer is larger than %1 MB: refused")
                  .arg(kMaxAnswer / (qsizetype(1024) * 1024));
        return response;
    }
    // The status is 0 when no HTTP answer came at all.
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.etag = reply->rawHeader("ETag");
    // Any 2xx marks the credentials as worth keeping, for accepted().
    if (response.status >= 200 && response.status < 300)
        m_accepted = true;
    // A 3xx always sets a failure. It also sets the redirect, but only when the target is on the
    // origin, so sendFollowing() can follow it while other callers report the failure. A relative
    // Location is resolved against the URL that was sent.
    if (response.status >= 300 && response.status < 400) {
        const QUrl target = url.resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
        if (sameOrigin(target, m_origin))
            response.redirect = target;
        // Same host, other scheme or port (most often http sent on to https): the person may name it so.
        if (target.host().compare(url.host(), Qt::CaseInsensitive) == 0)
            response.failure = QCoreApplication::translate(
                "CalendarServer", "the server sent the request on to %1: give that URL instead")
                                   .arg(address(target));
        else
            response.failure = elsewhere(target, m_origin);
    } else if (response.status == 0) {
        // Cancellation and the ceiling were handled above, so a cancelled operation that reaches
        // here is reported like a timeout.
        switch (reply->error()) {
        case QNetworkReply::OperationCanceledError:
        case QNetworkReply::TimeoutError:
            response.failure = QCoreApplication::translate("CalendarServer", "the server did not answer within %1 s")
                                   .arg(double(m_account.timeout.count()) / 1000.0);
            break;
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::HostNotFoundError:
            response.failure = QCoreApplication::translate("CalendarServer", "the server %1 cannot be reached (%2)")
                                   .arg(url.host(), reply->errorString());
            break;
        default:
            response.failure = QCoreApplication::translate("CalendarServer", "no answer from %1 (%2)")
                                   .arg(url.host(), reply->errorString());
        }
    }
    return response;
}

// Sends a Depth 0 XML request, following same-origin redirects up to five times. url ends as the
// last address tried, so callers resolve relative hrefs against it. When the fifth hop still
// redirects, that response is returned with its failure set.
DavCalendarServer::Response DavCalendarServer::sendFollowing(const QByteArray& verb, QUrl& url, const QByteArray& body)
{
    Response response;
    for (int hops = 0; hops < 5; ++hops) {
        response = send(verb, url, { { "Depth", "0" }, { "Content-Type", "application/xml; charset=utf-8" } }, body);
        if (response.redirect.isEmpty())
            break;
        url = response.redirect;
    }
    return response;
}

// Stops at the first step that settles the question: the given URL; /.well-known/caldav when the
// URL names neither a principal nor a home; the principal, for its calendar home; and finally
// zuduza/ inside the home.
ICalendarServer::Location DavCalendarServer::locate()
{
    const auto fail = [](const QString& message) { return Location { Outcome::Failed, message, {} }; };
    QUrl url = m_account.collection;
    Response response = sendFollowing("PROPFIND", url, discoveryQuery());
    if (!response.failure.isEmpty())
        return fail(response.failure);
    // Nothing there yet: the collection is made where the person said.
    if (response.status == 404)
        return { Outcome::Done, {}, m_account.collection.toString() };
    if (response.status == 401 || response.status == 403 || response.status >= 500)
        return fail(statusText(response));
    // Any other status, such as 405 or a plain 200, gives an empty Resource. That leads to the
    // well-known address below.
    DavReader::Resource found
        = response.status == 207 ? DavReader::readResource(response.body) : DavReader::Resource {};
    // Handled like the 404 above: the collection will be made at the URL given.
    if (found.missing)
        return { Outcome::Done, {}, m_account.collection.toString() };
    // url may differ from the given collection after a redirect, so the address that actually
    // answered is returned.
    if (found.calendar)
        return { Outcome::Done, {}, url.toString() };
    if (found.principal.isEmpty() && found.home.isEmpty()) {
        // Not a WebDAV resource that knows its user: the server's well-known address leads to one that does.
        url = m_account.collection.resolved(QUrl(QStringLiteral("/.well-known/caldav")));
        response = sendFollowing("PROPFIND", url, discoveryQuery());
        if (!response.failure.isEmpty())
            return fail(response.failure);
        if (response.status != 207)
            return fail(QCoreApplication::translate(
                "CalendarServer", "%1 is no calendar collection, and the server names none (%2)")
                            .arg(m_account.collection.toDisplayString(), statusText(response)));
        found = DavReader::readResource(response.body);
    }
    // A principal without a home needs one more PROPFIND. The principal is resolved against the
    // address that named it, and that request asks it for its home.
    if (found.home.isEmpty() && !found.principal.isEmpty()) {
        url = url.resolved(QUrl(found.principal));
        response = sendFollowing("PROPFIND", url, discoveryQuery());
        if (!response.failure.isEmpty())
            return fail(response.failure);
        if (response.status != 207)
            return fail(statusText(response));
        found.home = DavReader::readResource(response.body).home;
    }
    if (found.home.isEmpty())
        return fail(QCoreApplication::translate(
            "CalendarServer", "%1 is no calendar collection, and the server names no calendar home for the user")
                        .arg(m_account.collection.toDisplayString()));
    // The home is made into a folder before resolving, because resolving zuduza/ against /cal/user
    // would replace the last segment. So /cal/user becomes /cal/user/, and the collection is
    // /cal/user/zuduza/.
    QUrl home = url.resolved(QUrl(found.home));
    if (!home.path().endsWith(QLatin1Char('/')))
        home.setPath(home.path() + QLatin1Char('/'));
    const QUrl collection = home.resolved(QUrl(QString::fromLatin1(kSuiteCollection)));
    // An href may be an absolute URL, so the result is checked here, and a refusal is reported now
    // rather than at the first send.
    if (const QString refused = refusal(collection); !refused.isEmpty())
        return fail(refused);
    if (!sameOrigin(collection, m_origin))
        return fail(elsewhere(collection, m_origin));
    return { Outcome::Done, {}, collection.toString() };
}

void DavCalendarServer::useCollection(const QString& url)
{
    m_account.collection = QUrl(url);
    if (const QString path = m_account.collection.path(); !path.endsWith(QLatin1Char('/')))
        m_account.collection.setPath(path + QLatin1Char('/'));
}

// The flag is set before the abort, so the send() that the abort wakes reports a cancellation.
// Every later send() refuses at once.
void DavCalendarServer::cancel()
{
    m_cancelled = true;
    if (m_current)
        m_current->abort();
}

// Turns a 207 body into a Listing. An unreadable body keeps the default outcome Failed and carries
// the reader's error, but still keeps whatever items and token were read.
ICalendarServer::Listing DavCalendarServer::listing(const Response& response, bool sinceToken) const
{
    DavReader::Listing read = DavReader::readListing(response.body, m_account.collection);
    Listing result;
    result.sinceToken = sinceToken;
    result.items = std::move(read.items);
    result.token = read.token;
    if (!read.readable) {
        result.message
            = QCoreApplication::translate("CalendarServer", "the server's listing cannot be read (%1)").arg(read.error);
        return result;
    }
    result.outcome = Outcome::Done;
    return result;
}

// Uses the sync REPORT until the server shows it has none; after that, this object always lists
// with PROPFIND. A 400, 405, 415, 422 or 501 sets m_noSyncCollection and falls through to the
// PROPFIND in the same call. A 403 or 409 counts as a stale token only when its body names
// valid-sync-token; otherwise it is a plain failure.
ICalendarServer::Listing DavCalendarServer::list(const QByteArray& token)
{
    if (!m_noSyncCollection) {
        const Response response = send("REPORT", m_account.collection,
            { { "Depth", "0" }, { "Content-Type", "application/xml; charset=utf-8" } }, syncReport(token));
        if (response.failure.isEmpty()) {
            switch (response.status) {
            case 207:
                // Only a listing asked for with a token holds the changes since it; without a
                // token it is the whole collection.
                return listing(response, !token.isEmpty());
            case 404:
                return { Outcome::Missing, statusText(response), {}, {}, false };
            case 403:
            case 409:
                if (DavReader::namesElement(response.body, QStringLiteral("valid-sync-token")))
                    return { Outcome::StaleToken,
                        QCoreApplication::translate("CalendarServer", "the sync token is no longer valid"), {}, {},
                        false };
                break;
            case 400:
            case 405:
            case 415:
            case 422:
            case 501:
                // A server that keeps no sync tokens: its items and their ETags, each time.
                m_noSyncCollection = true;
                break;
            default:
                break;
            }
        }
        // Reached on a failure from send(), or on an unhandled status while sync is still assumed.
        if (!m_noSyncCollection)
            return { Outcome::Failed, statusText(response), {}, {}, false };
    }
    const Response response = send("PROPFIND", m_account.collection,
        { { "Depth", "1" }, { "Content-Type", "application/xml; charset=utf-8" } }, etagQuery());
    // A PROPFIND listing is always the whole collection, whatever token was passed in.
    if (response.failure.isEmpty() && response.status == 207)
        return listing(response, false);
    if (response.failure.isEmpty() && response.status == 404)
        return { Outcome::Missing, statusText(response), {}, {}, false };
    return { Outcome::Failed, statusText(response), {}, {}, false };
}

ICalendarServer::Reply DavCalendarServer::makeCollection(const QString& displayName)
{
    const Response response = send("MKCALENDAR", m_account.collection,
        { { "Content-Type", "application/xml; charset=utf-8" } }, calendarRequest(displayName));
    // Both 201 and 200 count as the collection made.
    if (response.failure.isEmpty() && (response.status == 201 || response.status == 200))
        return { Outcome::Done, {}, {} };
    // Radicale answers so when the user's home does not exist yet (no login so far, or no authentication).
    if (response.failure.isEmpty() && response.status == 409)
        return failed(QCoreApplication::translate("CalendarServer",
            "the collection cannot be made: the folder above %1 does not exist on the server (409); give the "
            "server's address instead, so that your calendar home is found")
                          .arg(address(m_account.collection)));
    return failed(
        QCoreApplication::translate("CalendarServer", "the collection cannot be made: %1").arg(statusText(response)));
}

ICalendarServer::Reply DavCalendarServer::create(const QString& name, const QByteArray& calendarText)
{
    // With If-None-Match: * the PUT gets a 412 when an item already sits at that name, and that
    // comes back as Changed.
    const Response response = send("PUT", itemUrl(name),
        { { "If-None-Match", "*" }, { "Content-Type", "text/calendar; charset=utf-8" } }, calendarText);
    if (!response.failure.isEmpty())
        return failed(response.failure);
    // Radicale answers 201 even where an item was replaced.
    if (response.status == 201 || response.status == 204)
        return { Outcome::Done, {}, strong(response.etag) ? response.etag : QByteArray() };
    if (response.status == 412)
        return { Outcome::Changed, QCoreApplication::translate("CalendarServer", "an item is already at %1").arg(name),
            {} };
    return failed(statusText(response));
}

ICalendarServer::Reply DavCalendarServer::remove(const QString& name, const QByteArray& etag)
{
    const QString changed = QCoreApplication::translate("CalendarServer", "%1 was changed on the server").arg(name);
    // A strong recorded ETag is sent as it is, and an empty one sends the DELETE without a
    // condition.
    QByteArray match = etag;
    if (match.startsWith("W/")) {
        // If-Match compares strongly, so a weak ETag never matches: the item is read again, and deleted
        // with its strong ETag, or without one right after it was read as recorded.
        const Response read = send("GET", itemUrl(name), {});
        if (!read.failure.isEmpty())
            return failed(read.failure);
        // A 404 here means the item is already gone, which is the goal of the remove.
        if (read.status == 404)
            return { Outcome::Done, {}, {} };
        if (read.status != 200)
            return failed(statusText(read));
        // Compared without the weak prefix: a recorded W/"7" and a served "7" match.
        if (opaqueTag(read.etag) != opaqueTag(match))
            return { Outcome::Changed, changed, {} };
        // When the tag just read is weak too, the DELETE goes without If-Match.
        match = strong(read.etag) ? read.etag : QByteArray();
    }
    QList<std::pair<QByteArray, QByteArray>> headers;
    if (!match.isEmpty())
        headers.append({ "If-Match", match });
    const Response response = send("DELETE", itemUrl(name), headers);
    if (!response.failure.isEmpty())
        return failed(response.failure);
    // A 404 counts as Done, since the item is gone either way.
    if (response.status == 200 || response.status == 204 || response.status == 404)
        return { Outcome::Done, {}, {} };
    if (response.status == 412)
        return { Outcome::Changed, changed, {} };
    return failed(statusText(response));
}
