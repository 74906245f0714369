#pragma once

#include "calendarserver.h"

#include <QNetworkAccessManager>
#include <QUrl>
#include <chrono>

// A calendar collection reached with Qt Network. Each request waits on its own event loop, at most the
// timeout without a byte moving. Basic authentication is sent with every request, so the URL must be
// https (certificates verified, as Qt does unless told otherwise) or plain http to this machine, and
// every request stays on the scheme, host and port of the URL given: an address a server names elsewhere
// (a redirect, the principal, the calendar home) is refused before anything is sent there.
class DavCalendarServer final : public ICalendarServer
{
public:
    struct Account
    {
        QUrl collection;
        QString user;
        QString password;
        std::chrono::milliseconds timeout { 30000 };
    };

    // Why the publish may not go to `url`; empty when it may.
    static QString refusal(const QUrl& url);

    explicit DavCalendarServer(Account account);

    Location locate() override;
    void useCollection(const QString& url) override;
    Listing list(const QByteArray& token) override;
    Reply makeCollection(const QString& displayName) override;
    Reply create(const QString& name, const QByteArray& calendarText) override;
    Reply remove(const QString& name, const QByteArray& etag) override;
    int requests() const override { return m_requests; }
    bool accepted() const override { return m_accepted; }
    void cancel() override;

    struct Response
    {
        int status = 0; //!< 0 when no answer came
        QByteArray body;
        QByteArray etag;
        QString failure; //!< why no usable answer came: the network's error, a redirect, a timeout
        QUrl redirect; //!< where a redirect to the same scheme, host and port leads
    };

private:
    Response send(const QByteArray& verb,
        const QUrl& url,
        const QList<std::pair<QByteArray, QByteArray>>& headers,
        const QByteArray& body = {});
    // Follows redirects to the same host, as the well-known address needs; `url` ends as the last one asked.
    Response sendFollowing(const QByteArray& verb, QUrl& url, const QByteArray& body);
    Listing listing(const Response& response, bool sinceToken) const;
    QUrl itemUrl(const QString& name) const;

    Account m_account;
    QUrl m_origin; //!< the URL the person gave: every request goes to its scheme, host and port
    QNetworkAccessManager m_network;
    int m_requests = 0;
    bool m_accepted = false;
    QNetworkReply* m_current = nullptr; //!< the request under way
    bool m_cancelled = false;
    bool m_noSyncCollection = false; //!< the server refused a sync report: PROPFIND from then on
};
