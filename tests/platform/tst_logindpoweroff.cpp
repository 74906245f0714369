#include "logindpoweroff.h"
#include "strictwarnings.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QTest>

// Run by logind_poweroff.sh only, one function per process: the system bus connection is made once per process,
// and the script points it at a private bus first.
class TestLogindPowerOff : public QObject
{
    Q_OBJECT

private:
    // What the request reported; nothing until logind has answered.
    struct Answer
    {
        bool failed = false;
        QString reason;
    };

    static std::function<void(const QString&)> recordInto(Answer& answer)
    {
        return [&answer](const QString& reason) {
            answer.failed = true;
            answer.reason = reason;
        };
    }

    // The calls the mock logind has recorded, by method name.
    static QStringList mockCalls()
    {
        QDBusInterface mock(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.DBus.Mock"), QDBusConnection::systemBus());
        const QDBusMessage reply = mock.call(QStringLiteral("GetCalls"));
        QStringList names;
        const auto calls = reply.arguments().value(0).value<QDBusArgument>();
        calls.beginArray();
        while (!calls.atEnd()) {
            quint64 when = 0;
            QString name;
            QVariantList args;
            calls.beginStructure();
            calls >> when >> name >> args;
            calls.endStructure();
            names << name;
        }
        calls.endArray();
        return names;
    }

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase()
    {
        // Never reach the machine's own logind.
        if (qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS"))
            QFAIL("DBUS_SYSTEM_BUS_ADDRESS must point at a private bus");
    }

    void poweredOff()
    {
        LogindPowerOff powerOff;
        Answer answer;
        powerOff.powerOff(recordInto(answer));
        QTRY_VERIFY(mockCalls().contains(QStringLiteral("PowerOff")));
        QCoreApplication::processEvents(); // the reply came before GetCalls' own
        QVERIFY2(!answer.failed, qPrintable(answer.reason));
    }

    // The request returns at once; the refusal comes later, from the event loop.
    void failsWithReason()
    {
        LogindPowerOff powerOff;
        Answer answer;
        powerOff.powerOff(recordInto(answer));
        QVERIFY(!answer.failed);
        QTRY_VERIFY(answer.failed);
        QVERIFY(!answer.reason.isEmpty());
        qInfo("reason: %s", qPrintable(answer.reason));
    }
};

QTEST_GUILESS_MAIN(TestLogindPowerOff)
#include "tst_logindpoweroff.moc"
