#include "importfile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kPiece = qint64(1) << 20;

ImportFile refused(const QString& text)
{
    ImportFile file;
    file.failure = text;
    return file;
}

QString unreadable(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("Import", "%1 could not be read: %2.").arg(path, reason);
}

QString unreadable(const QString& path, int error)
{
    return unreadable(path, qt_error_string(error));
}

// What a path that is not a regular file is, in a sentence; empty for a regular file.
QString notAFile(const QString& path, mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QCoreApplication::translate("Import", "%1 is a folder, not a file.").arg(path);
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("Import", "%1 is a device, not a file.").arg(path);
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("Import", "%1 is a pipe, not a file.").arg(path);
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("Import", "%1 is a socket, not a file.").arg(path);
    return QCoreApplication::translate("Import", "%1 is not a file.").arg(path);
}

} // namespace

ImportFile readImportFile(const QString& path, qint64 largest, const ReadProgress& progress)
{
    // Non-blocking, so that opening a pipe does not wait for a writer; the type is then asked of what
    // was opened, not of the name, which may have changed in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refused(unreadable(path, errno));
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refused(unreadable(path, EBADF));
    }
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0)
        return refused(unreadable(path, errno));
    if (const QString what = notAFile(path, status.st_mode); !what.isEmpty())
        return refused(what);

    ImportFile result;
    if (status.st_size > 0)
        result.bytes.reserve(qsizetype(qMin(qint64(status.st_size), largest)));
    for (;;) {
        const qint64 room = largest - result.bytes.size();
        // One byte past the limit tells a file of exactly `largest` bytes from a larger one.
        const QByteArray piece = file.read(qMin(kPiece, room + 1));
        if (piece.isEmpty()) {
            if (file.error() != QFileDevice::NoError)
                return refused(unreadable(path, file.errorString()));
            break;
        }
        if (piece.size() > room)
            return refused(QCoreApplication::translate("Import", "%1 is too large to import.").arg(path));
        result.bytes += piece;
        if (progress && !progress(result.bytes.size())) {
            result.bytes.clear();
            result.outcome = ImportFile::Outcome::Cancelled;
            return result;
        }
    }
    result.outcome = ImportFile::Outcome::Read;
    return result;
}
