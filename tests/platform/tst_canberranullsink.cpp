#include "canberrasound.h"
#include "strictwarnings.h"
#include "wavefile.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using Sound = CanberraSound::Playback::Sound;

// Run by canberra_nullsink.sh against a PulseAudio null sink, never a real device, one function per run so that
// the script records each alone: the named file plays to its end, a file that cannot be played gives the
// desktop's alarm sound instead, and a sound whose end is never reported is waited for no longer than it lasts.
class TestCanberraNullSink : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // A tone of its own (880 Hz, half volume), which the script tells from the alarm sound in the recording.
    QString tone(double seconds)
    {
        QString fileName = m_dir.filePath(QStringLiteral("tone.wav"));
        if (!writeFile(fileName, waveFile({ 8000, 1, 16, toneSamples(880, seconds, 8000, 0.5), {}, {} })))
            qFatal("cannot write %s", qPrintable(fileName));
        return fileName;
    }

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(qEnvironmentVariable("CANBERRA_DRIVER"), QStringLiteral("pulse"));
        QVERIFY(!qEnvironmentVariableIsEmpty("PULSE_SERVER"));
    }

    void playsTheFile()
    {
        CanberraSound sound;
        const CanberraSound::Playback played = sound.play(tone(1.0));
        QCOMPARE(played.sound, Sound::File);
        QVERIFY(!played.cutShort);
    }

    void missingFilePlaysAlarmSound()
    {
        CanberraSound sound;
        const CanberraSound::Playback played = sound.play(m_dir.filePath(QStringLiteral("missing.wav")));
        QCOMPARE(played.sound, Sound::AlarmSound);
        QVERIFY(!played.cutShort);
    }

    // The script moves the stream onto a suspended sink, where it stalls: the end never comes.
    void endNeverReported()
    {
        CanberraSound sound;
        QElapsedTimer elapsed;
        elapsed.start();
        const CanberraSound::Playback played = sound.play(tone(2.0));
        qInfo("the wait ended after %lld ms", elapsed.elapsed());
        QCOMPARE(played.sound, Sound::File);
        QVERIFY(played.cutShort);
        // Bounded by the file's own length, not by the wait for a sound of unknown length.
        QVERIFY(elapsed.elapsed() < std::chrono::milliseconds(CanberraSound::kUnknownLengthWait).count());
    }
};

QTEST_GUILESS_MAIN(TestCanberraNullSink)
#include "tst_canberranullsink.moc"
