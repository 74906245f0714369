#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

// A file to import, read whole, or why it was not.
struct ImportFile
{
    enum class Outcome {
        Read, //!< bytes holds the whole file
        Refused, //!< not a regular file, too large or unreadable: failure says so
        Cancelled, //!< the progress callback asked to stop
    };
    Outcome outcome = Outcome::Refused;
    QByteArray bytes;
    QString failure; //!< a sentence naming the file
};

// Called after each piece read with the bytes read so far; returns false to stop reading.
using ReadProgress = std::function<bool(qint64 bytesRead)>;

// Reads a regular file of at most `largest` bytes. Devices, pipes, sockets and folders are refused
// before a byte is read (a pipe is opened without waiting for a writer), and the size is counted
// while reading: a device or a /proc file reports none, and a file may grow while it is read.
// Runs on any thread.
ImportFile readImportFile(const QString& path, qint64 largest, const ReadProgress& progress = {});
