#include "savefile.h"

#include <QSaveFile>

namespace {

// A write that stops short (a disk that fills up, a file size limit) sets no error: the next write is
// the one that fails, with the reason taken from errno.
bool writeAll(QSaveFile& file, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

} // namespace

bool saveFile(const QString& path, const QByteArray& contents, QString* error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && writeAll(file, contents) && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}
