/*
 * Table tests for readAlarmRow and readShutdownRow: which actions a row's fields choose, which
 * texts each action keeps, and how the time field is read, with any unexpected warning failing the
 * test.
 */
#include "alarmrow.h"
#include "strictwarnings.h"

#include <QTest>

Q_DECLARE_METATYPE(AlarmActions)

class TestAlarmRow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row of every test, so a warning in any row fails that row.
    void init() { failOnUnexpectedWarnings(); }
    void readAlarmRow_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("wave");
        QTest::addColumn<AlarmActions>("actions");

        // A single space is the blank field: the rows show that only text exactly this blank means
        // nothing was typed, while empty text, two spaces and a leading space all count as typed.
        const QString blank = QStringLiteral(" ");
        const QString wave = QStringLiteral("/snd/a.wav");
        using A = AlarmAction;
        QTest::newRow("message and program") << "Call home"
                                             << "/usr/bin/xclock" << wave << AlarmActions(A::Message | A::Program);
        QTest::newRow("message only") << "Tea" << blank << wave << AlarmActions(A::Message);
        QTest::newRow("program only") << blank << "notes.txt" << wave << AlarmActions(A::Program);
        // With neither a message nor a program, the row falls back to sound: the wave when one is
        // named, and the beep after it too when the wave field is empty.
        QTest::newRow("neither: the wave") << blank << blank << wave << AlarmActions(A::Sound);
        QTest::newRow("neither, no wave: the beep after") << blank << blank << "" << AlarmActions(A::Sound | A::Beep);
        QTest::newRow("a blank wave is a name, not none") << blank << blank << blank << AlarmActions(A::Sound);
        QTest::newRow("emptied message still counts") << "" << blank << "" << AlarmActions(A::Message);
        QTest::newRow("emptied program still counts") << blank << "" << wave << AlarmActions(A::Program);
        QTest::newRow("two spaces are not blank") << "  " << blank << "" << AlarmActions(A::Message);
        QTest::newRow("a space before text is not blank") << blank << " x"
                                                          << "" << AlarmActions(A::Program);
    }
    void readAlarmRow()
    {
        QFETCH(QString, message);
        QFETCH(QString, program);
        QFETCH(QString, wave);
        QFETCH(AlarmActions, actions);
        // The time field is fixed at "2:30 pm", so every row also checks that it reads as 14:30.
        const AlarmRow row = ::readAlarmRow(AlarmFields { QStringLiteral("2:30 pm"), message, program, wave });
        QCOMPARE(row.actions, actions);
        QCOMPARE(row.time, std::optional<QTime>(QTime(14, 30)));
        // Each action carries its text exactly as typed, the empty text included.
        QCOMPARE(row.message, actions.testFlag(AlarmAction::Message) ? message : QString());
        QCOMPARE(row.program, actions.testFlag(AlarmAction::Program) ? program : QString());
        QCOMPARE(row.wave, actions.testFlag(AlarmAction::Sound) ? wave : QString());
        QVERIFY(!row.askFirst);
    }

    void time_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("time"); // invalid: not set
        QTest::newRow("24-hour") << "14:30" << QTime(14, 30);
        QTest::newRow("seconds kept") << "2:30:45 PM" << QTime(14, 30, 45);
        // A date with no time reads as midnight, not as no time.
        QTest::newRow("date alone") << "3/6/2025" << QTime(0, 0);
        QTest::newRow("blank") << " " << QTime();
        QTest::newRow("empty") << "" << QTime();
        QTest::newRow("letters") << "abc" << QTime();
    }
    void time()
    {
        QFETCH(QString, text);
        QFETCH(QTime, time);
        // A row whose expected QTime is invalid expects no time at all.
        const std::optional<QTime> expected = time.isValid() ? std::optional<QTime>(time) : std::nullopt;
        QCOMPARE(
            ::readAlarmRow(AlarmFields { text, QStringLiteral("Tea"), QStringLiteral(" "), QString() }).time, expected);
        // The shutdown row reads its time the same way as an alarm row.
        QCOMPARE(readShutdownRow(text, false).time, expected);
    }

    // The shutdown row does nothing else, whatever the alarm rows hold.
    void shutdownRow()
    {
        // Whatever the prompt flag, only Shutdown is set; the flag passes straight into askFirst.
        for (const bool prompt : { false, true }) {
            const AlarmRow row = readShutdownRow(QStringLiteral("11:00 PM"), prompt);
            QCOMPARE(row.actions, AlarmActions(AlarmAction::Shutdown));
            QCOMPARE(row.askFirst, prompt);
        }
    }
};

QTEST_GUILESS_MAIN(TestAlarmRow)
#include "tst_alarmrow.moc"
