#include "soundfile.h"

#include <QFile>
#include <QtEndian>

namespace {

using std::chrono::milliseconds;

quint32 le32(const char* bytes)
{
    return qFromLittleEndian<quint32>(bytes);
}

milliseconds playingTime(quint64 units, quint64 unitsPerSecond)
{
    return milliseconds(qint64(units * 1000 / unitsPerSecond));
}

// RIFF chunks after the "WAVE" tag: the format chunk gives the bytes per second, the data chunk the bytes.
// A recorder that never went back to write the data size leaves 0 or 0xFFFFFFFF there: the rest of the file
// is the data then, and so is a data chunk longer than the file.
std::optional<milliseconds> waveLength(QFile& file)
{
    quint32 bytesPerSecond = 0;
    qint64 chunk = 12;
    while (file.seek(chunk)) {
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            return std::nullopt;
        const quint32 size = le32(header.constData() + 4);
        if (header.startsWith("fmt ") && size >= 16) {
            const QByteArray format = file.read(16);
            if (format.size() < 16)
                return std::nullopt;
            bytesPerSecond = le32(format.constData() + 8);
        } else if (header.startsWith("data")) {
            if (bytesPerSecond == 0)
                return std::nullopt;
            const auto rest = quint64(file.size() - chunk - 8);
            const quint64 data = (size == 0 || size == 0xFFFFFFFFu) ? rest : qMin<quint64>(size, rest);
            return playingTime(data, bytesPerSecond);
        }
        chunk += 8 + qint64(size) + (size & 1);
    }
    return std::nullopt;
}

// The identification header on the first page gives the sample rate; the granule position of the last page
// is the number of samples. A page is at most 65307 bytes, so the last one starts within the tail read here.
std::optional<milliseconds> vorbisLength(QFile& file)
{
    constexpr int kPageHeader = 27;
    const QByteArray first = file.read(kPageHeader + 255 + 16);
    if (first.size() < kPageHeader + 1)
        return std::nullopt;
    const int packet = kPageHeader + quint8(first.at(26));
    if (first.size() < packet + 16 || first.mid(packet, 7) != QByteArrayLiteral("\x01vorbis"))
        return std::nullopt;
    const quint32 rate = le32(first.constData() + packet + 12);

    const qint64 tailSize = qMin<qint64>(file.size(), 65307 + kPageHeader);
    if (rate == 0 || !file.seek(file.size() - tailSize))
        return std::nullopt;
    const QByteArray tail = file.read(tailSize);
    // The capture pattern may occur inside audio data too: a page also has version 0 and a real granule.
    for (qsizetype from = tail.size() - 1; from >= 0;) {
        const qsizetype page = tail.lastIndexOf("OggS", from);
        if (page < 0)
            break;
        if (page + kPageHeader <= tail.size() && tail.at(page + 4) == 0) {
            const auto granule = qFromLittleEndian<qint64>(tail.constData() + page + 6);
            if (granule >= 0)
                return playingTime(quint64(granule), rate);
        }
        from = page - 1;
    }
    return std::nullopt;
}

} // namespace

namespace SoundFile {

std::optional<milliseconds> length(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray magic = file.read(12);
    if (magic.startsWith("RIFF") && magic.mid(8, 4) == QByteArrayLiteral("WAVE"))
        return waveLength(file);
    if (magic.startsWith("OggS") && file.seek(0))
        return vorbisLength(file);
    return std::nullopt;
}

} // namespace SoundFile
