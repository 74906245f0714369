/*
 * Checks readImportFile(path, limit, progress), which returns an ImportFile with an outcome of
 * Read, Refused or Cancelled, the bytes read and a failure text. A device, a pipe, a folder or a
 * missing path must be refused with a message naming the path, before the progress callback is
 * ever called. The limit is checked against the bytes actually read: a file exactly at the limit
 * is read, and one a byte over it is refused. Progress reports the running byte count, and a
 * callback returning false cancels the read and keeps no bytes.
 */
#include "importfile.h"
#include "strictwarnings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// What an import reads: regular files only, never more than the limit, whatever the file says its size is.
class TestImportFile : public QObject
{
    Q_OBJECT

private:
    // The directory is shared by all test functions and rows, so the pipe and the folder made by
    // one row are still there for the next run of the same data.
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }
    // QVERIFY and QCOMPARE return only from this helper, so a failed write is recorded but the
    // caller goes on.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

private slots:
    void init() { failOnUnexpectedWarnings(); }

    // Refused before a byte is read: a device would be read forever, and a pipe would wait for a writer.
    void onlyRegularFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("failure");
        // An absolute path is used as it stands, so this message has no placeholder.
        QTest::newRow("device") << QStringLiteral("/dev/zero") << QStringLiteral("/dev/zero is a device, not a file.");
        // "%1" is replaced with the full path in the temporary directory before comparing.
        QTest::newRow("pipe") << QStringLiteral("pipe") << QStringLiteral("%1 is a pipe, not a file.");
        QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("%1 is a folder, not a file.");
        // The message for a missing file ends with the system's error text.
        QTest::newRow("missing") << QStringLiteral("missing.vcf")
                                 << QStringLiteral("%1 could not be read: No such file or directory.");
    }
    void onlyRegularFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, failure);
        QVERIFY(m_dir.isValid());
        // The pipe is made only once, with mode 0600, because the shared directory keeps it
        // between runs.
        if (file == QLatin1String("pipe") && !QFile::exists(path(file)))
            QCOMPARE(::mkfifo(QFile::encodeName(path(file)).constData(), 0600), 0);
        // mkpath also succeeds when the folder already exists.
        if (file == QLatin1String("folder"))
            QVERIFY(QDir(m_dir.path()).mkpath(file));
        // Names without a leading slash are resolved inside the temporary directory.
        const QString target = file.startsWith(QLatin1Char('/')) ? file : path(file);

        int pieces = 0;
        // The callback counts its calls and would stop at 100. With a limit of 1024, pieces
        // staying 0 shows that the refusal comes before any read.
        const ImportFile read = readImportFile(target, 1024, [&pieces](qint64) { return ++pieces < 100; });

        QCOMPARE(read.outcome, ImportFile::Outcome::Refused);
        // The path is put in only when the expected text has a placeholder, so the device message
        // is compared as written.
        QCOMPARE(read.failure, failure.contains(QLatin1String("%1")) ? failure.arg(target) : failure);
        QCOMPARE(pieces, 0);
        QVERIFY(read.bytes.isEmpty());
    }

    // The limit holds for what is read, not for the size the file reports: a /proc file reports none.
    void sizeIsCountedWhileReading_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("largest");
        QTest::addColumn<bool>("read");
        // The file holds four bytes: a limit of 4 reads it, and a limit of 3 refuses it.
        QTest::newRow("exactly the limit") << QStringLiteral("four.vcf") << qint64(4) << true;
        QTest::newRow("one byte over") << QStringLiteral("four.vcf") << qint64(3) << false;
        // This file reports a size of zero yet holds more than 16 bytes, so only counting while
        // reading refuses it.
        QTest::newRow("reports no size") << QStringLiteral("/proc/self/status") << qint64(16) << false;
    }
    void sizeIsCountedWhileReading()
    {
        QFETCH(QString, file);
        QFETCH(qint64, largest);
        QFETCH(bool, read);
        // The file is rewritten on every row, so each row starts from the same four bytes.
        writeFile(QStringLiteral("four.vcf"), "BEGI");
        const QString target = file.startsWith(QLatin1Char('/')) ? file : path(file);

        // No progress callback is passed here.
        const ImportFile result = readImportFile(target, largest);

        if (read) {
            QCOMPARE(result.outcome, ImportFile::Outcome::Read);
            QCOMPARE(result.bytes, QByteArray("BEGI"));
        } else {
            QCOMPARE(result.outcome, ImportFile::Outcome::Refused);
            // The refusal names the path it refused.
            QCOMPARE(result.failure, QStringLiteral("%1 is too large to import.").arg(target));
        }
    }

    // Progress is told in bytes; stopping it leaves nothing read.
    void progressAndCancel()
    {
        // 3 × 1024 × 1024 + 5 = 3145733 bytes, enough for the progress to be reported at least
        // twice, with a short last piece.
        const QByteArray bytes(3 * 1024 * 1024 + 5, 'x');
        writeFile(QStringLiteral("big.vcf"), bytes);
        QList<qint64> told;
        // The limit equals the file size, so the limit alone never refuses this read.
        const ImportFile whole = readImportFile(path(QStringLiteral("big.vcf")), bytes.size(), [&told](qint64 done) {
            told << done;
            return true;
        });
        QCOMPARE(whole.outcome, ImportFile::Outcome::Read);
        QCOMPARE(whole.bytes, bytes);
        QVERIFY(told.size() >= 2);
        // The last report is the running total, equal to the whole size.
        QCOMPARE(told.last(), bytes.size());

        // Returning false at the first report cancels the read; the result holds no bytes, not a
        // partial read.
        const ImportFile stopped
            = readImportFile(path(QStringLiteral("big.vcf")), bytes.size(), [](qint64) { return false; });
        QCOMPARE(stopped.outcome, ImportFile::Outcome::Cancelled);
        QVERIFY(stopped.bytes.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestImportFile)
#include "tst_importfile.moc"
