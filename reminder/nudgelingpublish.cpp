// The module that Nudgeling --publish loads, and its pass at login when the publish is chosen: the
// publish with Qt Network and the calendar writer, which a reminder pass never needs.
#include "keychainsecretstore.h"
#include "publishcommand.h"
#include "translations.h"

#include <QCoreApplication>
#include <optional>

extern "C" Q_DECL_EXPORT int zuduzaPublish(int* argc, char** argv)
{
    QCoreApplication application(*argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Nudgeling"));
    installTranslations(application);
    KeychainSecretStore secrets;
    return publishFromSettings(secrets);
}

// After the pass's reminders, the application object of their windows or notifications may still be
// there (a notification's answer is heard after the publish); without one, the publish makes its own.
extern "C" Q_DECL_EXPORT void zuduzaPublishAfterPass(int* argc, char** argv, QString* failure)
{
    std::optional<QCoreApplication> application;
    if (!QCoreApplication::instance()) {
        application.emplace(*argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Nudgeling"));
        installTranslations(*application);
    }
    KeychainSecretStore secrets;
    *failure = publishFailureFromSettings(secrets);
}
