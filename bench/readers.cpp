// Reads a contacts (.vcf) or spreadsheet (.csv) file RUNS times with the suite's reader and prints
// the fastest reading in milliseconds and the rows it offers:
//   bench_readers FILE [RUNS]
// The file is read into memory first; only the reader is timed.
#include "csvtable.h"
#include "vcardreader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <limits>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    const bool spreadsheet = path.endsWith(QLatin1String(".csv"));
    qint64 fastest = std::numeric_limits<qint64>::max();
    qsizetype rows = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        rows = spreadsheet ? readCsv(bytes).rows.size() : readVCards(bytes).rows.size();
        fastest = std::min(fastest, timer.elapsed());
    }
    QTextStream(stdout) << fastest << ' ' << rows << '\n';
    return 0;
}
