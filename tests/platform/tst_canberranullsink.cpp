#include "canberrasound.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

// Run by canberra_nullsink.sh against a PulseAudio null sink, never a real device: playing blocks until the
// sound has ended, and a file that cannot be played gives the desktop's alarm sound instead.
class TestCanberraNullSink : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // One second of an 880 Hz tone at half volume, 16-bit mono.
    void writeTone(const QString& fileName)
    {
        const quint32 rate = 8000;
        QByteArray samples;
        QDataStream pcm(&samples, QIODevice::WriteOnly);
        pcm.setByteOrder(QDataStream::LittleEndian);
        for (quint32 i = 0; i < rate; ++i)
            pcm << qint16(qRound(0.5 * 32767 * qSin(2 * M_PI * 880 * i / rate)));

        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        out.setByteOrder(QDataStream::LittleEndian);
        out.writeRawData("RIFF", 4);
        out << quint32(36 + samples.size());
        out.writeRawData("WAVEfmt ", 8);
        out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2) << quint16(16);
        out.writeRawData("data", 4);
        out << quint32(samples.size());
        file.write(samples);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(qEnvironmentVariable("CANBERRA_DRIVER"), QStringLiteral("pulse"));
        QVERIFY(!qEnvironmentVariableIsEmpty("PULSE_SERVER"));
    }

    void playsToTheEnd()
    {
        const QString tone = m_dir.filePath(QStringLiteral("tone.wav"));
        writeTone(tone);
        CanberraSound sound;
        QElapsedTimer elapsed;
        elapsed.start();
        sound.playWave(tone);
        qInfo("tone returned after %lld ms", elapsed.elapsed());
        QVERIFY(elapsed.elapsed() >= 900);
    }

    void missingFilePlaysAlarmSound()
    {
        CanberraSound sound;
        QElapsedTimer elapsed;
        elapsed.start();
        sound.playWave(m_dir.filePath(QStringLiteral("missing.wav")));
        qInfo("alarm sound returned after %lld ms", elapsed.elapsed());
        QVERIFY(elapsed.elapsed() >= 2000); // the theme's alarm-clock-elapsed lasts about 6 s
    }
};

QTEST_GUILESS_MAIN(TestCanberraNullSink)
#include "tst_canberranullsink.moc"
