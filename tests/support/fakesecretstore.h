/*
 * Keeps passwords in a hash keyed by user and url. A non-empty `unavailable` is returned as the
 * error from every call and leaves the hash untouched.
 */
#pragma once

#include "secretstore.h"

#include <QHash>

// A keyring in memory; `unavailable` makes it answer as a session without a Secret Service does.
class FakeSecretStore final : public ISecretStore
{
public:
    Answer read(const QString& url, const QString& user) override
    {
        if (!unavailable.isEmpty())
            return { unavailable, std::nullopt };
        const auto found = passwords.constFind(key(url, user));
        // An empty error with nullopt means no password is stored for that pair.
        return { {}, found == passwords.cend() ? std::nullopt : std::optional<QString>(*found) };
    }
    QString write(const QString& url, const QString& user, const QString& password) override
    {
        if (unavailable.isEmpty())
            passwords.insert(key(url, user), password);
        // An empty string means the write was kept.
        return unavailable;
    }
    QString forget(const QString& url, const QString& user) override
    {
        if (unavailable.isEmpty())
            passwords.remove(key(url, user));
        return unavailable;
    }

    // The user, a space, then the url.
    static QString key(const QString& url, const QString& user) { return user + QLatin1Char(' ') + url; }

    QHash<QString, QString> passwords; //!< key(url, user) -> password
    QString unavailable;
};
