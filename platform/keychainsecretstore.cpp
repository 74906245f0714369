/*
 * Reads, writes and forgets passwords in the keyring through QtKeychain, one item for each user
 * and URL under a fixed service name. Each method builds a job, keys it with key() and passes it
 * to run(), which blocks on a local event loop until the job finishes and turns its error code
 * into a translated message.
 */
#include "keychainsecretstore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <qt6keychain/keychain.h>

const QString KeychainSecretStore::kService = QStringLiteral("Zuduza calendar server");

namespace {

// Runs the job to its end; returns its error text, or an empty one.
QString run(QKeychain::Job& job)
{
    // The job lives on the caller's stack, so auto-deletion must stay off.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    // Blocks here until the job finishes, while this loop keeps processing the program's other
    // events.
    loop.exec();
    switch (job.error()) {
    case QKeychain::NoError:
        return {};
    case QKeychain::NoBackendAvailable:
        return QCoreApplication::translate("Keyring", "there is no keyring (Secret Service) in this session: %1")
            .arg(job.errorString());
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return QCoreApplication::translate("Keyring", "the keyring refused access: %1").arg(job.errorString());
    default:
        return QCoreApplication::translate("Keyring", "the keyring failed: %1").arg(job.errorString());
    }
}

} // namespace

QString KeychainSecretStore::key(const QString& url, const QString& user)
{
    // For example, user u and URL x give the key u@x.
    return user + QLatin1Char('@') + url;
}

ISecretStore::Answer KeychainSecretStore::read(const QString& url, const QString& user)
{
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(key(url, user));
    Answer answer;
    const QString error = run(job);
    // A missing entry is checked before the error text, so when nothing is remembered the answer
    // has neither a password nor an error.
    if (job.error() == QKeychain::EntryNotFound)
        return answer;
    if (!error.isEmpty()) {
        answer.error = error;
        return answer;
    }
    answer.password = job.textData();
    return answer;
}

QString KeychainSecretStore::write(const QString& url, const QString& user, const QString& password)
{
    QKeychain::WritePasswordJob job(kService);
    job.setKey(key(url, user));
    job.setTextData(password);
    return run(job);
}

QString KeychainSecretStore::forget(const QString& url, const QString& user)
{
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(key(url, user));
    const QString error = run(job);
    // Deleting an entry that does not exist counts as success.
    return job.error() == QKeychain::EntryNotFound ? QString() : error;
}
