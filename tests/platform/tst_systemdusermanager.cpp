#include "strictwarnings.h"
#include "systemdusermanager.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QTest>

// Run by user_manager.sh only, one function per process, against python3-dbusmock's systemd template on a
// private session bus, with the unit-file methods the template lacks and the daily pass's timer as a unit.
class TestSystemdUserManager : public QObject
{
    Q_OBJECT

private:
    const QString m_timer = QStringLiteral("zuduza-nudgeling-daily.timer");

    static QDBusMessage managerCall(const QString& interface, const QString& method, const QVariantList& arguments)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.systemd1"), QStringLiteral("/org/freedesktop/systemd1"), interface, method);
        call.setArguments(arguments);
        return QDBusConnection::sessionBus().call(call);
    }
    static QDBusMessage mockCall(const QString& method, const QVariantList& arguments = {})
    {
        return managerCall(QStringLiteral("org.freedesktop.DBus.Mock"), method, arguments);
    }

    // Every call the manager has taken, in order, as "Method(argument, ...)"; the mock's own calls left out.
    static QStringList managerCalls()
    {
        QStringList calls;
        const auto list = mockCall(QStringLiteral("GetCalls")).arguments().value(0).value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            quint64 when = 0;
            QString method;
            QVariantList args;
            list.beginStructure();
            list >> when >> method >> args;
            list.endStructure();
            QStringList shown;
            for (const QVariant& argument : std::as_const(args)) {
                const QVariant value = argument.canConvert<QDBusArgument>()
                    ? QVariant(qdbus_cast<QStringList>(argument.value<QDBusArgument>()))
                    : argument;
                shown << (value.typeId() == QMetaType::QStringList
                        ? QLatin1Char('[') + value.toStringList().join(QLatin1Char(' ')) + QLatin1Char(']')
                        : value.toString());
            }
            if (method != QLatin1String("AddMockUnit"))
                calls << method + QLatin1Char('(') + shown.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        list.endArray();
        return calls;
    }

    QString activeState() const
    {
        const QDBusMessage reply = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.systemd1"),
                QStringLiteral("/org/freedesktop/systemd1/unit/zuduza_nudgeling_daily_timer"),
                QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"))
            << QStringLiteral("org.freedesktop.systemd1.Unit") << QStringLiteral("ActiveState"));
        return reply.arguments().value(0).value<QDBusVariant>().variant().toString();
    }

    // Replaces one of the manager's methods with one that fails with `error`.
    static void failWith(const QString& method, const QString& in, const QString& out, const QString& error)
    {
        const QDBusMessage reply = mockCall(QStringLiteral("AddMethod"),
            { QStringLiteral("org.freedesktop.systemd1.Manager"), method, in, out,
                QStringLiteral("raise dbus.exceptions.DBusException('It says no.', name='%1')").arg(error) });
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    }

private slots:
    void init() { failOnUnexpectedWarnings(); }

    // No bus, or a bus without a user manager: a sentence that says so, and nothing to call.
    void noManager()
    {
        SystemdUserManager manager;
        const QString missing = manager.unavailable();
        QVERIFY2(missing.contains(QLatin1String("systemd user manager")), qPrintable(missing));
    }

    // Enabled for good (not at runtime only, over an older link), read again, then started.
    void enablesThenStarts()
    {
        SystemdUserManager manager;
        QCOMPARE(manager.unavailable(), QString());
        QString error;
        QVERIFY2(manager.enableAndStart({ m_timer }, m_timer, &error), qPrintable(error));
        QCOMPARE(managerCalls(),
            (QStringList { "EnableUnitFiles([" + m_timer + "], false, true)", "Reload()",
                "StartUnit(" + m_timer + ", replace)" }));
        QCOMPARE(activeState(), QStringLiteral("active"));
    }

    // Stopped, then disabled; a timer the manager no longer knows is no failure, since it cannot run.
    void stopsThenDisables()
    {
        SystemdUserManager manager;
        QString error;
        QVERIFY(manager.enableAndStart({ m_timer }, m_timer, &error));
        QVERIFY2(manager.stopAndDisable(m_timer, { m_timer }, &error), qPrintable(error));
        QCOMPARE(activeState(), QStringLiteral("inactive"));
        QCOMPARE(managerCalls().mid(3),
            (QStringList { "StopUnit(" + m_timer + ", replace)", "DisableUnitFiles([" + m_timer + "], false)" }));

        failWith(QStringLiteral("StopUnit"), QStringLiteral("ss"), QStringLiteral("o"),
            QStringLiteral("org.freedesktop.systemd1.NoSuchUnit"));
        QVERIFY2(manager.stopAndDisable(m_timer, { m_timer }, &error), qPrintable(error));
        QCOMPARE(managerCalls().mid(5),
            (QStringList { "StopUnit(" + m_timer + ", replace)", "DisableUnitFiles([" + m_timer + "], false)" }));
    }

    // A refusal names the step and the manager's reason, and the steps after it are not taken.
    void refusalIsTold()
    {
        failWith(QStringLiteral("EnableUnitFiles"), QStringLiteral("asbb"), QStringLiteral("ba(sss)"),
            QStringLiteral("org.freedesktop.systemd1.UnitMasked"));
        SystemdUserManager manager;
        QString error;
        QVERIFY(!manager.enableAndStart({ m_timer }, m_timer, &error));
        QCOMPARE(error, QStringLiteral("The systemd user manager refused EnableUnitFiles: It says no."));
        QCOMPARE(managerCalls(), (QStringList { "EnableUnitFiles([" + m_timer + "], false, true)" }));
        QCOMPARE(activeState(), QStringLiteral("inactive"));

        failWith(QStringLiteral("StopUnit"), QStringLiteral("ss"), QStringLiteral("o"),
            QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
        QVERIFY(!manager.stopAndDisable(m_timer, { m_timer }, &error));
        QCOMPARE(error, QStringLiteral("The systemd user manager refused StopUnit: It says no."));
    }
};

QTEST_GUILESS_MAIN(TestSystemdUserManager)
#include "tst_systemdusermanager.moc"
