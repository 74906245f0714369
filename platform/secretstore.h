#pragma once

#include <QString>
#include <optional>

// The passwords the person asked to be remembered, one for each calendar collection and user name,
// kept in the desktop's keyring. Nothing here ever writes a password to a file of its own.
class ISecretStore
{
public:
    struct Answer
    {
        QString error; //!< why the keyring could not be asked; empty when it answered
        std::optional<QString> password; //!< none when nothing is remembered
    };

    virtual ~ISecretStore() = default;

    virtual Answer read(const QString& url, const QString& user) = 0;
    // Each returns why it failed, or an empty text. Forgetting what was never kept is no failure.
    virtual QString write(const QString& url, const QString& user, const QString& password) = 0;
    virtual QString forget(const QString& url, const QString& user) = 0;
};
