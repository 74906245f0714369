#include "canberrasound.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// With no sound server (the test points PulseAudio at a dead socket and allows no other driver), every
// request must come back at once: a hang here would freeze the alarm clock. The test's timeout is the guard.
class TestCanberraSound : public QObject
{
    Q_OBJECT

private:
    // One second of 8 kHz, 8-bit mono silence.
    static void writeWave(const QString& fileName)
    {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        out.setByteOrder(QDataStream::LittleEndian);
        const quint32 samples = 8000;
        out.writeRawData("RIFF", 4);
        out << quint32(36 + samples);
        out.writeRawData("WAVEfmt ", 8);
        out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1) << quint16(8);
        out.writeRawData("data", 4);
        out << samples;
        file.write(QByteArray(int(samples), char(0x80)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariable("PULSE_SERVER").contains(QLatin1String("nonexistent")));
        QCOMPARE(qEnvironmentVariable("CANBERRA_DRIVER"), QStringLiteral("pulse"));
    }

    void returnsWithoutServer()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString wave = dir.filePath(QStringLiteral("tick.wav"));
        writeWave(wave);

        CanberraSound sound;
        sound.playWave(wave);
        sound.playWave(dir.filePath(QStringLiteral("missing.wav")));
        sound.playWave(QString());
        sound.beep();
    }
};

QTEST_MAIN(TestCanberraSound)
#include "tst_canberrasound.moc"
