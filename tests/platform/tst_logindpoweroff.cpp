#include "logindpoweroff.h"

#include <QTest>

// Run by logind_poweroff.sh only, one function per process: the system bus connection is made once per process,
// and the script points it at a private bus first.
class TestLogindPowerOff : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Never reach the machine's own logind.
        if (qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS"))
            QFAIL("DBUS_SYSTEM_BUS_ADDRESS must point at a private bus");
    }

    void poweredOff()
    {
        LogindPowerOff powerOff;
        QString error;
        QVERIFY2(powerOff.powerOff(&error), qPrintable(error));
        QVERIFY(error.isEmpty());
    }

    void failsWithReason()
    {
        LogindPowerOff powerOff;
        QString error;
        QVERIFY(!powerOff.powerOff(&error));
        QVERIFY(!error.isEmpty());
        qInfo("reason: %s", qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestLogindPowerOff)
#include "tst_logindpoweroff.moc"
