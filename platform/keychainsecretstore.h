#pragma once

#include "secretstore.h"

// The Secret Service (GNOME Keyring, KWallet) through QtKeychain, each call waiting for its answer on an
// event loop of its own. QtKeychain's insecure fallback (a plain file) stays off: without a keyring
// every call reports that there is none.
class KeychainSecretStore final : public ISecretStore
{
public:
    Answer read(const QString& url, const QString& user) override;
    QString write(const QString& url, const QString& user, const QString& password) override;
    QString forget(const QString& url, const QString& user) override;

    // The keyring item's service and key, as secret-tool finds them (attributes "service" and "user").
    static const QString kService;
    static QString key(const QString& url, const QString& user);
};
