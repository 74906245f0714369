#include "strictwarnings.h"
#include "terminationsignals.h"

#include <QSignalSpy>
#include <QTest>
#include <csignal>

// SIGTERM and SIGHUP reach the program as a Qt signal on its own thread, once: a second one has its
// default effect again. The handlers that were there before come back when the object goes.
class TestTerminationSignals : public QObject
{
    Q_OBJECT

private:
    static void (*handlerOf(int signalNumber))(int)
    {
        struct sigaction current
        {
        };
        ::sigaction(signalNumber, nullptr, &current);
        return current.sa_handler;
    }

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void signalBecomesARequest_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void signalBecomesARequest()
    {
        QFETCH(int, signalNumber);
        void (*before)(int) = handlerOf(signalNumber);
        {
            TerminationSignals termination;
            QSignalSpy requested(&termination, &TerminationSignals::terminationRequested);
            QCOMPARE(termination.received(), 0);
            QVERIFY(handlerOf(signalNumber) != before);

            QCOMPARE(::raise(signalNumber), 0);
            QVERIFY(requested.wait(5000));
            QCOMPARE(requested.count(), 1);
            QCOMPARE(requested.at(0).at(0).toInt(), signalNumber);
            QCOMPARE(termination.received(), signalNumber);
            QVERIFY(handlerOf(signalNumber) == SIG_DFL); // a second one would end the program at once
        }
        QVERIFY(handlerOf(signalNumber) == before);
    }
};

QTEST_GUILESS_MAIN(TestTerminationSignals)
#include "tst_terminationsignals.moc"
