#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// RIFF WAVE files built in memory, for the sound tests.
struct WaveSpec
{
    quint32 rate = 8000;
    quint16 channels = 1;
    quint16 bits = 16;
    QByteArray samples;
    QByteArray chunkBeforeData; //!< a whole chunk, header included, between the format and the data
    std::optional<quint32> dataSizeField; //!< what the data chunk's header claims, if not the truth
};

QByteArray waveFile(const WaveSpec& spec);

// A sine tone as 16-bit mono samples, `volume` of full scale.
QByteArray toneSamples(double frequency, double seconds, quint32 rate, double volume);

// Writes the bytes to the file; false when it cannot.
bool writeFile(const QString& fileName, const QByteArray& bytes);
