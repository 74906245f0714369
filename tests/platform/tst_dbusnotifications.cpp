#include "dbusnotifications.h"
#include "strictwarnings.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

// Run by notification_daemon.sh only, one function per process, against python3-dbusmock's notification
// daemon on a private session bus, started with the capabilities the function expects.
class TestDBusNotifications : public QObject
{
    Q_OBJECT

private:
    static QDBusMessage mockCall(const QString& method, const QVariantList& arguments)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
            QStringLiteral("/org/freedesktop/Notifications"), QStringLiteral("org.freedesktop.DBus.Mock"), method);
        call.setArguments(arguments);
        return QDBusConnection::sessionBus().call(call);
    }

    // The arguments of every Notify call the daemon has taken, in order.
    static QList<QVariantList> notifyCalls()
    {
        const QDBusMessage reply = mockCall(QStringLiteral("GetMethodCalls"), { QStringLiteral("Notify") });
        QList<QVariantList> calls;
        const auto list = reply.arguments().value(0).value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            quint64 when = 0;
            QVariantList args;
            list.beginStructure();
            list >> when >> args;
            list.endStructure();
            calls << args;
        }
        list.endArray();
        return calls;
    }

    static QVariantMap hintsOf(const QVariant& argument)
    {
        QVariantMap hints;
        argument.value<QDBusArgument>() >> hints;
        return hints;
    }

    // The daemon sends a signal as the desktop would when the person answers.
    static void emitSignal(const QString& name, const QString& signature, const QVariantList& arguments)
    {
        QVariantList wrapped;
        for (const QVariant& argument : arguments)
            wrapped << QVariant::fromValue(QDBusVariant(argument));
        const QDBusMessage reply = mockCall(QStringLiteral("EmitSignal"),
            { QStringLiteral("org.freedesktop.Notifications"), name, signature, wrapped });
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    }

    static NotificationRequest reminder(const QString& body)
    {
        NotificationRequest request;
        request.application = QStringLiteral("Nudgeling");
        request.summary = QStringLiteral("I remembered");
        request.body = body;
        request.icon = QStringLiteral("io.github.zuduza.Brightdate");
        request.desktopEntry = QStringLiteral("io.github.zuduza.Brightdate");
        request.actions = { { QStringLiteral("open-brightdate"), QStringLiteral("Open Brightdate") } };
        return request;
    }

private slots:
    void init() { failOnUnexpectedWarnings(); }

    // No bus, or a bus without the server: no capabilities, and a notification is taken by nobody.
    void noServer()
    {
        DBusNotifications notifications;
        QCOMPARE(notifications.capabilities(), QStringList());
        QVERIFY(!notifications.notify(reminder(QStringLiteral("Ann's Birthday is Today!"))));
    }

    // What the server is given, read back from it: plain text where it reads none, the hints and the one action.
    void sentAsGiven()
    {
        DBusNotifications notifications;
        QCOMPARE(notifications.capabilities(), (QStringList { "body", "actions", "persistence" }));
        NotificationRequest urgent = reminder(QStringLiteral("Zuduza.mdb does not exist."));
        urgent.critical = true;

        QCOMPARE(
            notifications.notify(reminder(QStringLiteral("Ann & Ben's <b>25</b> Wedding in 3 Days"))).value_or(0), 1u);
        QCOMPARE(notifications.notify(urgent).value_or(0), 2u);

        const QList<QVariantList> calls = notifyCalls();
        QCOMPARE(calls.size(), 2);
        const QVariantList& first = calls.constFirst();
        QCOMPARE(first.size(), 8);
        QCOMPARE(first[0].toString(), QStringLiteral("Nudgeling"));
        QCOMPARE(first[1].toUInt(), 0u);
        QCOMPARE(first[2].toString(), QStringLiteral("io.github.zuduza.Brightdate"));
        QCOMPARE(first[3].toString(), QStringLiteral("I remembered"));
        QCOMPARE(first[4].toString(), QStringLiteral("Ann & Ben's <b>25</b> Wedding in 3 Days"));
        QCOMPARE(first[5].toStringList(), (QStringList { "open-brightdate", "Open Brightdate" }));
        const QVariantMap hints = hintsOf(first[6]);
        QCOMPARE(hints.value("desktop-entry").toString(), QStringLiteral("io.github.zuduza.Brightdate"));
        QCOMPARE(hints.value("image-path").toString(), QStringLiteral("io.github.zuduza.Brightdate"));
        QVERIFY(!hints.contains("urgency"));
        QCOMPARE(first[7].toInt(), -1);
        QCOMPARE(hintsOf(calls[1][6]).value("urgency"), QVariant::fromValue(uchar(2)));
    }

    // A server that reads markup gets the names escaped, so that they show as typed.
    void escapedWhereMarkupIsRead()
    {
        DBusNotifications notifications;
        QVERIFY(notifications.capabilities().contains(QStringLiteral("body-markup")));
        QVERIFY(notifications.notify(reminder(QStringLiteral("Ann & Ben's <b>25</b> Wedding in 3 Days"))));
        QCOMPARE(notifyCalls().constFirst()[4].toString(),
            QStringLiteral("Ann &amp; Ben's &lt;b&gt;25&lt;/b&gt; Wedding in 3 Days"));
    }

    // The wait hands on the actions chosen on its own notifications, those chosen before it began too, and
    // ends when the last of them closes; another program's answers on the same bus count for nothing.
    void answersToItsOwnNotifications()
    {
        DBusNotifications notifications;
        const auto first = notifications.notify(reminder(QStringLiteral("Ann's Birthday is Today!")));
        const auto second = notifications.notify(reminder(QStringLiteral("Ben's Birthday is Today!")));
        QVERIFY(first && second);
        emitSignal(
            QStringLiteral("ActionInvoked"), QStringLiteral("us"), { *first, QStringLiteral("open-brightdate") });
        emitSignal(QStringLiteral("ActionInvoked"), QStringLiteral("us"), { 77u, QStringLiteral("other") });
        emitSignal(QStringLiteral("NotificationClosed"), QStringLiteral("uu"), { *first, 2u });
        emitSignal(QStringLiteral("NotificationClosed"), QStringLiteral("uu"), { 77u, 2u });
        QStringList chosen;
        QList<quint32> chosenOn;
        const auto record = [&](quint32 id, const QString& key) {
            chosenOn << id;
            chosen << key;
        };

        // Still one open: the wait ends at its limit.
        notifications.awaitAnswers({ *first, *second }, 100ms, record);
        QCOMPARE(chosen, QStringList { "open-brightdate" });
        QCOMPARE(chosenOn, QList<quint32> { *first });

        // While waiting: the action comes, then the close that ends it. The limit is never reached.
        QTimer::singleShot(0, [&] {
            emitSignal(
                QStringLiteral("ActionInvoked"), QStringLiteral("us"), { *second, QStringLiteral("open-brightdate") });
            emitSignal(QStringLiteral("NotificationClosed"), QStringLiteral("uu"), { *second, 1u });
        });
        chosen.clear();
        notifications.awaitAnswers({ *second }, 1h, record);
        QCOMPARE(chosen, QStringList { "open-brightdate" });
    }

    // A program that stays open hears each action as it comes, with the notification's id, while the
    // listener lives; nothing of it is kept for a wait.
    void listenerHearsActions()
    {
        DBusNotifications notifications;
        QList<std::pair<quint32, QString>> heard;
        auto listener = std::make_unique<QObject>();
        notifications.listen(listener.get(), [&heard](quint32 id, const QString& key) { heard.append({ id, key }); });
        const auto id = notifications.notify(reminder(QStringLiteral("Tea at 2:30 PM")));
        QVERIFY(id);
        emitSignal(QStringLiteral("ActionInvoked"), QStringLiteral("us"), { *id, QStringLiteral("snooze") });
        emitSignal(QStringLiteral("ActionInvoked"), QStringLiteral("us"), { 77u, QStringLiteral("other") });
        QTRY_COMPARE(heard.size(), 2);
        QCOMPARE(heard.constFirst(), std::make_pair(*id, QStringLiteral("snooze")));

        listener.reset();
        emitSignal(QStringLiteral("ActionInvoked"), QStringLiteral("us"), { *id, QStringLiteral("snooze") });
        emitSignal(QStringLiteral("NotificationClosed"), QStringLiteral("uu"), { *id, 2u });
        QStringList waited;
        notifications.awaitAnswers({ *id }, 5s, [&waited](quint32 /*id*/, const QString& key) { waited << key; });
        QCOMPARE(heard.size(), 2);
        QCOMPARE(waited, QStringList { "snooze" });
    }
};

QTEST_GUILESS_MAIN(TestDBusNotifications)
#include "tst_dbusnotifications.moc"
