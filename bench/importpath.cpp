// The import of a contacts file from the confirmed file to the rows the preview would show: the file
// read and checked on the worker behind the real progress window, then compared with an empty list.
// Prints the time, the longest gap of a 10 ms timer of the window meanwhile, and the process's peak.
#include "duplicates.h"
#include "exchangeformats.h"
#include "importedtext.h"
#include "importfile.h"
#include "importpreviewdialog.h"
#include "occasionbatch.h"
#include "occasionlist.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>
#include <utility>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_importpath FILE.vcf\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("Zuduza.mdb"));
    createOccasionList(list);

    QElapsedTimer gap;
    qint64 longestGap = 0;
    QTimer window;
    QObject::connect(&window, &QTimer::timeout, &window, [&] { longestGap = qMax(longestGap, gap.restart()); });
    QElapsedTimer clock;
    clock.start();
    gap.start();
    window.start(10);

    QtImportPreview preview;
    const ExchangeFormat& format = exchangeFormat(u"Contacts");
    std::optional<FormatReading> offer;
    preview.readWithProgress(path, QFileInfo(path).size(), [&](const ImportProgress& progress) {
        ImportFile file = readImportFile(path, qint64(64) * 1024 * 1024, progress);
        offer = format.read(std::exchange(file.bytes, {}));
        cleanImportedRows(*offer);
    });
    const QList<bool> duplicate = markDuplicates(offer->rows, readOccasions(list));
    qsizetype added = 0;
    for (const bool d : duplicate)
        added += d ? 0 : 1;
    const qint64 elapsed = clock.elapsed();

    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("rows %lld, %lld ms to the preview, longest window gap %lld ms, peak %ld MB\n",
        static_cast<long long>(added), static_cast<long long>(elapsed), static_cast<long long>(longestGap),
        usage.ru_maxrss / 1024);
    return 0;
}
