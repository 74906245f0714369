#include "logindsleepwatch.h"
#include "strictwarnings.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QTest>

// Run by logind_poweroff.sh against python3-dbusmock's logind on a private bus, never the system's.
class TestLogindSleepWatch : public QObject
{
    Q_OBJECT

private:
    // logind's mock sends PrepareForSleep as logind does around a suspend.
    static void prepareForSleep(bool sleeping)
    {
        QDBusInterface mock(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.DBus.Mock"), QDBusConnection::systemBus());
        const QDBusMessage reply
            = mock.call(QStringLiteral("EmitSignal"), QStringLiteral("org.freedesktop.login1.Manager"),
                QStringLiteral("PrepareForSleep"), QStringLiteral("b"), QVariantList { sleeping });
        QVERIFY2(reply.type() != QDBusMessage::ErrorMessage, qPrintable(reply.errorMessage()));
    }

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS"))
            QFAIL("DBUS_SYSTEM_BUS_ADDRESS must point at a private bus");
    }

    // Going to sleep is not waking; waking is, each time; a context that is gone is not called.
    void wokenAfterSleep()
    {
        LogindSleepWatch watch;
        int woken = 0;
        int wokenGone = 0;
        auto gone = std::make_unique<QObject>();
        watch.onResume(this, [&woken] { ++woken; });
        watch.onResume(gone.get(), [&wokenGone] { ++wokenGone; });
        gone.reset();

        // The mock sends the signal before its reply to EmitSignal: once that is back, the signal is here.
        prepareForSleep(true);
        QCoreApplication::processEvents();
        QCOMPARE(woken, 0);
        prepareForSleep(false);
        QTRY_COMPARE(woken, 1);
        prepareForSleep(true);
        QCoreApplication::processEvents();
        QCOMPARE(woken, 1);
        prepareForSleep(false);
        QTRY_COMPARE(woken, 2);
        QCOMPARE(wokenGone, 0);
    }
};

QTEST_GUILESS_MAIN(TestLogindSleepWatch)
#include "tst_logindsleepwatch.moc"
