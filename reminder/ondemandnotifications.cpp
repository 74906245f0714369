#include "ondemandnotifications.h"

#include "programfiles.h"
#include "terminaltext.h"
#include "translations.h"

#include <QCoreApplication>

namespace {
using OpenNotifications = INotifications* (*)(int*, char**);
using CloseNotifications = void (*)();
} // namespace

OnDemandNotifications::OnDemandNotifications(int& argc, char** argv)
    : m_argc(argc)
    , m_argv(argv)
{
}

OnDemandNotifications::~OnDemandNotifications()
{
    release();
}

INotifications* OnDemandNotifications::notifications()
{
    if (m_tried)
        return m_notifications;
    m_tried = true;
    m_module.setFileName(ProgramFiles::moduleFile(QStringLiteral("libnudgelingnotifications.so")));
    auto open = reinterpret_cast<OpenNotifications>(m_module.resolve("zuduzaOpenNotifications"));
    if (!open) {
        //: on the terminal; %1 why
        writeStderrLine(
            Translations::text("Terminal", QT_TRANSLATE_NOOP("Terminal", "Nudgeling: cannot send a notification: %1"))
                .arg(m_module.errorString()));
        return nullptr;
    }
    m_notifications = open(&m_argc, m_argv);
    if (m_notifications && QCoreApplication::instance())
        installTranslations(*QCoreApplication::instance());
    return m_notifications;
}

QStringList OnDemandNotifications::capabilities()
{
    INotifications* real = notifications();
    return real ? real->capabilities() : QStringList();
}

std::optional<quint32> OnDemandNotifications::notify(const NotificationRequest& request)
{
    INotifications* real = notifications();
    return real ? real->notify(request) : std::nullopt;
}

void OnDemandNotifications::awaitAnswers(
    const QList<quint32>& ids, std::chrono::milliseconds limit, const std::function<void(const QString& key)>& onAction)
{
    if (INotifications* real = notifications())
        real->awaitAnswers(ids, limit, onAction);
}

void OnDemandNotifications::listen(QObject* context, std::function<void(quint32 id, const QString& key)> onAction)
{
    if (INotifications* real = notifications())
        real->listen(context, std::move(onAction));
}

void OnDemandNotifications::release()
{
    m_tried = true;
    if (!m_notifications)
        return;
    m_notifications = nullptr;
    if (auto close = reinterpret_cast<CloseNotifications>(m_module.resolve("zuduzaCloseNotifications")))
        close();
}
