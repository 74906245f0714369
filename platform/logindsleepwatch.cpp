#include "logindsleepwatch.h"

#include <QDBusConnection>

void LogindSleepWatch::onResume(QObject* context, std::function<void()> woken)
{
    connect(this, &LogindSleepWatch::resumed, context, std::move(woken));
    if (m_listening)
        return;
    m_listening = true;
    // Without a system bus there is nothing to hear; the clock's own tick still finds the gap. QtDBus takes
    // the slot by its signature only.
    QDBusConnection::systemBus().connect(QStringLiteral("org.freedesktop.login1"),
        QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
        QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
}

void LogindSleepWatch::prepareForSleep(bool sleeping)
{
    if (!sleeping)
        emit resumed();
}
