/*
 * Builds PCM WAVE files in memory: toneSamples supplies the sample bytes for waveFile, and
 * writeFile stores the result.
 */
#include "wavefile.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>
#include <QtMath>

QByteArray waveFile(const WaveSpec& spec)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Bytes per sample frame: 1 channel of 16 bits gives 2.
    const quint16 blockAlign = spec.channels * spec.bits / 8;
    out.writeRawData("RIFF", 4);
    // The RIFF size counts everything after it: "WAVE", the 8-byte fmt header, its 16-byte body
    // and the 8-byte data header make 36, plus the extra chunk and the samples.
    out << quint32(36 + spec.chunkBeforeData.size() + spec.samples.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << spec.channels << spec.rate << quint32(spec.rate * blockAlign) << blockAlign
        << spec.bits;
    out.writeRawData(spec.chunkBeforeData.constData(), int(spec.chunkBeforeData.size()));
    out.writeRawData("data", 4);
    out << spec.dataSizeField.value_or(quint32(spec.samples.size()));
    out.writeRawData(spec.samples.constData(), int(spec.samples.size()));
    return bytes;
}

QByteArray toneSamples(double frequency, double seconds, quint32 rate, double volume)
{
    QByteArray samples;
    QDataStream pcm(&samples, QIODevice::WriteOnly);
    pcm.setByteOrder(QDataStream::LittleEndian);
    // For example, 0.5 s at 8000 Hz gives 4000 samples, which is 8000 bytes.
    const auto count = quint32(seconds * rate);
    for (quint32 i = 0; i < count; ++i)
        pcm << qint16(qRound(volume * 32767 * qSin(2 * M_PI * frequency * i / rate)));
    return samples;
}

bool writeFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
