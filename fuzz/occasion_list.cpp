// Any bytes as Zuduza.mdb, walked as Nudgeling's pass and the calendar window's grid walk it: every
// walk ends, never meets a key twice, and a list that fails says why; nothing but rolling back a
// journal left beside it ever changes the file.
//   input: a first byte of flags; with bit 0 set, four bytes of the list's length (little-endian), the
//   list, then the journal a stopped save left beside it; else the list alone
#include "check.h"
#include "clock.h"
#include "messagechannel.h"
#include "messages.h"
#include "nudgeling.h"
#include "occasionpaths.h"
#include "recordsource.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <cstdint>

namespace {

class FixedClock final : public IClock
{
public:
    QDateTime now() const override { return QDateTime(QDate(2025, 3, 6), QTime(9, 0)); }
    qint64 monotonicMs() const override { return 0; }
};

// Answers every message at once.
class AnsweringDialogs final : public IMessages
{
protected:
    MessageAnswer showMessage(const MessageRequest& request) override
    {
        FUZZ_CHECK(!request.text.isEmpty());
        return MessageAnswer::Ok;
    }
    QString showInput(const QString& /*prompt*/, const QString& /*title*/) override { return QString(); }
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The grid's walk: pages after the last key seen, until the end or a failure.
void walkPages(RecordSource& source)
{
    QSet<qint64> keys;
    RecordSource::Page page;
    try {
        do {
            const std::optional<qint64> after = page.lastKey;
            page = source.rowsAfter(after, 7);
            FUZZ_CHECK(!after || page.rows.isEmpty() || *page.lastKey > *after);
            if (page.lastKey && !page.rows.isEmpty()) {
                FUZZ_CHECK(!keys.contains(*page.lastKey));
                keys.insert(*page.lastKey);
            }
        } while (!page.atEnd);
    } catch (const StoreError& error) {
        FUZZ_CHECK(!error.description().isEmpty());
    }
}

// Moves from the first row on, in table order or in the order of names: each key at most once.
void walkMoves(RecordSource& source, bool byName, int bound)
{
    QSet<qint64> keys;
    try {
        source.setIndex(byName ? QStringLiteral("Name") : QString());
        for (source.MoveFirst(); !source.isEOF(); source.MoveNext()) {
            const std::optional<qint64> key = source.currentKey();
            FUZZ_CHECK(key && !keys.contains(*key));
            keys.insert(*key);
            FUZZ_CHECK(keys.size() <= bound);
            source.record();
        }
    } catch (const StoreError& error) {
        FUZZ_CHECK(!error.description().isEmpty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    if (size < 1)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    QByteArray list = input;
    QByteArray journal;
    if ((data[0] & 1) && input.size() >= 4) {
        const quint32 length
            = quint8(input[0]) | quint8(input[1]) << 8 | quint8(input[2]) << 16 | quint32(quint8(input[3])) << 24;
        list = input.mid(4, qsizetype(std::min<quint32>(length, quint32(input.size() - 4))));
        journal = input.mid(4 + list.size());
    }
    const QString path = folder.filePath(OccasionPaths::kFileName);
    const QString journalPath = path + QStringLiteral("-journal");
    for (const char* beside : { "-journal", "-wal", "-shm" })
        QFile::remove(path + QLatin1String(beside));
    writeFile(path, list);
    if (!journal.isEmpty())
        writeFile(journalPath, journal);

    // Nudgeling's pass ends, and writes nothing but for rolling back a journal.
    FixedClock clock;
    AnsweringDialogs dialogs;
    MessageChannel channel(dialogs);
    {
        // Nudgeling looks in the current folder; libFuzzer reads its inputs from where it was started.
        const QString started = QDir::currentPath();
        FUZZ_CHECK(QDir::setCurrent(folder.path()));
        Nudgeling window(clock, channel);
        window.load();
        FUZZ_CHECK(QDir::setCurrent(started));
    }
    FUZZ_CHECK(!journal.isEmpty() || readFile(path) == list);
    // The grid's pages, and moves both ways, on a read-write source as the calendar window opens it.
    RecordSource source(OpenMode::ReadWrite);
    source.setDatabaseName(path);
    const QByteArray opened = readFile(path);
    try {
        source.Refresh();
    } catch (const StoreError& error) {
        FUZZ_CHECK(!error.description().isEmpty());
        return 0;
    }
    walkPages(source);
    walkMoves(source, false, 1 << 20);
    walkMoves(source, true, 1 << 20);
    source.close();
    // Walking writes nothing: only the pass's rolling back of a journal may have changed the file.
    FUZZ_CHECK(readFile(path) == opened);
    return 0;
}
