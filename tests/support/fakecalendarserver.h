#pragma once

#include "calendarexport.h"
#include "calendarserver.h"
#include "davcalendarserver.h"

#include <QMap>
#include <QStringList>
#include <functional>
#include <memory>

// A calendar collection in memory, answering as a CalDAV server does: a missing collection until it is
// made, the changes since a sync token it still knows (StaleToken for one it has forgotten), 412 for a
// create where an item is and for a delete whose ETag no longer matches, and `failure` for every request
// while it is set. Each request is written down in `sent`. Another client changes the collection with
// put() and drop(), from `beforeWrite` as if meanwhile.
class FakeCalendarServer final : public ICalendarServer
{
public:
    Location locate() override
    {
        if (!answer(QStringLiteral("locate")))
            return { Outcome::Failed, m_said, {} };
        return { Outcome::Done, {}, account.collection.toString() };
    }
    void useCollection(const QString& url) override { collection = url; }
    Listing list(const QByteArray& token) override
    {
        if (!answer(QStringLiteral("list %1").arg(QString::fromUtf8(token)).trimmed()))
            return { Outcome::Failed, m_said, {}, {}, false };
        if (missing)
            return { Outcome::Missing, QStringLiteral("the server answered 404"), {}, {}, false };
        Listing listing { Outcome::Done, {}, {}, currentToken(), !token.isEmpty() };
        if (token.isEmpty()) {
            for (auto it = items.cbegin(); it != items.cend(); ++it)
                listing.items.append({ it.key(), it.value(), false });
            return listing;
        }
        const int since = token.startsWith("sync-") ? token.mid(5).toInt() : -1;
        if (since < m_forgottenBefore || since > m_changed.size())
            return { Outcome::StaleToken, QStringLiteral("the sync token is no longer valid"), {}, {}, false };
        QStringList names;
        for (int i = since; i < m_changed.size(); ++i) {
            if (!names.contains(m_changed.at(i)))
                names << m_changed.at(i);
        }
        for (const QString& name : names)
            listing.items.append({ name, items.value(name), !items.contains(name) });
        return listing;
    }
    Reply makeCollection(const QString& /*displayName*/) override
    {
        if (!answer(QStringLiteral("make")))
            return { Outcome::Failed, m_said, {} };
        missing = false;
        return { Outcome::Done, {}, {} };
    }
    Reply create(const QString& name, const QByteArray& /*calendarText*/) override
    {
        if (!write(QStringLiteral("create ") + name))
            return { Outcome::Failed, m_said, {} };
        if (items.contains(name))
            return { Outcome::Changed, QStringLiteral("an item is already at %1").arg(name), {} };
        put(name);
        return { Outcome::Done, {}, items.value(name) };
    }
    Reply remove(const QString& name, const QByteArray& etag) override
    {
        if (!write(QStringLiteral("remove ") + name))
            return { Outcome::Failed, m_said, {} };
        if (items.contains(name) && !etag.isEmpty() && items.value(name) != etag)
            return { Outcome::Changed, QStringLiteral("%1 was changed on the server").arg(name), {} };
        drop(name);
        return { Outcome::Done, {}, {} };
    }
    int requests() const override { return int(sent.size()); }
    bool accepted() const override { return m_accepted; }
    void cancel() override { m_cancelled = true; }

    // An item written, with a new ETag.
    void put(const QString& name)
    {
        items.insert(name, "\"" + QByteArray::number(++m_etags) + "\"");
        m_changed << name;
    }
    void drop(const QString& name)
    {
        if (items.remove(name) > 0)
            m_changed << name;
    }
    QByteArray currentToken() const { return "sync-" + QByteArray::number(m_changed.size()); }
    // Every token given so far is stale from now on, as after a server's clean-up.
    void forgetTokens() { m_forgottenBefore = int(m_changed.size()) + 1; }
    // The items named as the suite names them: the ones a publish's record is about.
    QMap<QString, QByteArray> ownItems() const
    {
        QMap<QString, QByteArray> own;
        for (auto it = items.cbegin(); it != items.cend(); ++it) {
            if (it.key().startsWith(QLatin1String(kEventPrefix)))
                own.insert(it.key(), it.value());
        }
        return own;
    }
    // A server the caller owns, which sends each request on to this one.
    std::unique_ptr<ICalendarServer> forwarder();

    QMap<QString, QByteArray> items; //!< name -> ETag
    bool missing = false; //!< no collection yet: listings answer Missing until one is made
    QString failure; //!< while set, every request fails with it, as a server refusing the password does
    std::function<void(int write)> beforeWrite; //!< runs as each PUT or DELETE starts, numbered from 1
    QStringList sent; //!< "locate", "list", "list <token>", "make", "create <name>", "remove <name>"
    DavCalendarServer::Account account; //!< the account the publish gave, kept by the test's factory
    QString collection; //!< the collection the publish chose

private:
    // Writes the request down; false with m_said when it fails.
    bool answer(const QString& request)
    {
        sent << request;
        m_said = m_cancelled ? QStringLiteral("cancelled") : failure;
        if (!m_said.isEmpty())
            return false;
        m_accepted = true;
        return true;
    }
    bool write(const QString& request)
    {
        if (beforeWrite)
            beforeWrite(++m_writes);
        return answer(request);
    }

    QStringList m_changed; //!< the names written or deleted, in order: a token is a position in it
    int m_forgottenBefore = 0;
    int m_etags = 0;
    int m_writes = 0;
    bool m_accepted = false;
    bool m_cancelled = false;
    QString m_said;
};

inline std::unique_ptr<ICalendarServer> FakeCalendarServer::forwarder()
{
    class Forward final : public ICalendarServer
    {
    public:
        explicit Forward(ICalendarServer& to)
            : m_to(to)
        {
        }
        Location locate() override { return m_to.locate(); }
        void useCollection(const QString& url) override { m_to.useCollection(url); }
        Listing list(const QByteArray& token) override { return m_to.list(token); }
        Reply makeCollection(const QString& name) override { return m_to.makeCollection(name); }
        Reply create(const QString& name, const QByteArray& text) override { return m_to.create(name, text); }
        Reply remove(const QString& name, const QByteArray& etag) override { return m_to.remove(name, etag); }
        int requests() const override { return m_to.requests(); }
        bool accepted() const override { return m_to.accepted(); }
        void cancel() override { m_to.cancel(); }

    private:
        ICalendarServer& m_to;
    };
    return std::make_unique<Forward>(*this);
}
