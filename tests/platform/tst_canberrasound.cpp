#include "canberrasound.h"
#include "soundfile.h"
#include "strictwarnings.h"
#include "wavefile.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using std::chrono::milliseconds;
using Sound = CanberraSound::Playback::Sound;

// The lengths the sound waits are bounded by, read from the files; and, with no sound server (the test points
// PulseAudio at a dead socket and allows no other driver), requests that play nothing and come back at once.
// The test's timeout guards the latter: a hang here would freeze the alarm clock.
class TestCanberraSound : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // An Ogg stream as far as its length goes: the Vorbis identification page, then a last page whose granule
    // position counts the samples.
    static QByteArray oggFile(quint32 rate, qint64 samples)
    {
        const auto page = [](char type, qint64 granule, const QByteArray& packet) {
            QByteArray bytes("OggS");
            bytes += char(0);
            bytes += type;
            bytes += QByteArray(8, 0);
            qToLittleEndian(granule, bytes.data() + 6);
            bytes += QByteArray(12, 0); // serial, sequence, checksum
            bytes += char(1);
            bytes += char(packet.size());
            return bytes + packet;
        };
        QByteArray ident("\x01vorbis", 7);
        ident += QByteArray(4, 0); // version
        ident += char(1); // channels
        ident += QByteArray(4, 0);
        qToLittleEndian(rate, ident.data() + 12);
        ident += QByteArray(14, 0);
        return page(2, 0, ident) + QByteArray(5000, 'x') + page(4, samples, QByteArray(20, 'y'));
    }

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(qEnvironmentVariable("PULSE_SERVER").contains(QLatin1String("nonexistent")));
        QCOMPARE(qEnvironmentVariable("CANBERRA_DRIVER"), QStringLiteral("pulse"));
    }

    void length_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("ms"); // -1: not known

        const QByteArray second = toneSamples(440, 1.0, 8000, 0.5);
        QTest::newRow("16-bit mono") << waveFile({ 8000, 1, 16, second, {}, {} }) << 1000;
        QTest::newRow("8-bit stereo, 2.5 s") << waveFile({ 8000, 2, 8, QByteArray(40000, char(0x80)), {}, {} }) << 2500;
        QTest::newRow("odd-sized chunk before the data") << waveFile({ 8000, 1, 16, second,
            QByteArray("LIST\x03\x00\x00\x00"
                       "abc\x00",
                12),
            {} }) << 1000;
        QTest::newRow("data size never written") << waveFile({ 8000, 1, 16, second, {}, 0 }) << 1000;
        QTest::newRow("data size beyond the end") << waveFile({ 8000, 1, 16, second, {}, 0x7FFFFFFF }) << 1000;
        QTest::newRow("Ogg Vorbis, 3 s at 44.1 kHz") << oggFile(44100, qint64(3) * 44100) << 3000;

        QByteArray noFormat = waveFile({ 8000, 1, 16, second, {}, {} });
        noFormat.replace(12, 4, "junk");
        QTest::newRow("no format chunk") << noFormat << -1;
        QTest::newRow("cut inside the header") << waveFile({ 8000, 1, 16, second, {}, {} }).left(30) << -1;
        QTest::newRow("not a sound") << QByteArray("#!/bin/sh\necho hello\n") << -1;
        QTest::newRow("empty") << QByteArray() << -1;
    }
    void length()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, ms);
        const QString path = m_dir.filePath(QStringLiteral("sound"));
        QVERIFY(writeFile(path, file));
        const std::optional<milliseconds> length = SoundFile::length(path);
        QCOMPARE(length.has_value(), ms >= 0);
        if (length)
            QCOMPARE(length->count(), ms);
    }

    void playsNothingWithoutServer()
    {
        const QString wave = m_dir.filePath(QStringLiteral("tick.wav"));
        QVERIFY(writeFile(wave, waveFile({ 8000, 1, 8, QByteArray(8000, char(0x80)), {}, {} })));

        CanberraSound sound;
        for (const QString& name : { wave, m_dir.filePath(QStringLiteral("missing.wav")), QString() }) {
            const CanberraSound::Playback played = sound.play(name);
            QCOMPARE(played.sound, Sound::None);
            QVERIFY(!played.cutShort);
        }
        QVERIFY(!SoundFile::length(m_dir.filePath(QStringLiteral("missing.wav"))));
        sound.beep();
    }
};

QTEST_MAIN(TestCanberraSound)
#include "tst_canberrasound.moc"
