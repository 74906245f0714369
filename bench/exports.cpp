// Writes a list of COUNT occasions with every writer of the exchange-format table, RUNS times each, and
// prints one line per format: its name, the fastest writing in milliseconds, the occasions written and
// the file's size in bytes:
//   bench_exports [COUNT] [RUNS]
// The list is made in memory first; only the writer is timed, as the import's reader is in readers.sh.
#include "exchangeformats.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QTextStream>
#include <algorithm>
#include <limits>

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 100'000;
    const int runs = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 3;
    const QLocale c = QLocale::c();
    QList<OccasionRecord> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Every month and day 1-28, some 29 Februaries, and a reminder on most rows (an alarm in the calendar).
        rows << OccasionRecord { QStringLiteral("Given%1 Family%1").arg(i),
            i % 3 == 0 ? QStringLiteral("Wedding Anniversary") : QStringLiteral("Birthday"),
            c.monthName(i % 12 + 1, QLocale::ShortFormat), QString::number(i % 28 + 1 + (i % 12 == 1 && i % 29 == 0)),
            QString::number(1940 + i % 80), QString::number(i % 4 == 0 ? 0 : 7) };
    }
    const QDateTime now = QDateTime::currentDateTime();
    QTextStream out(stdout);
    for (const ExchangeFormat& format : exchangeFormats()) {
        if (!format.write)
            continue;
        qint64 fastest = std::numeric_limits<qint64>::max();
        FormatWriting written;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            written = format.write(rows, Feb29Rule::ObservedOnFeb28, now);
            fastest = std::min(fastest, timer.elapsed());
        }
        out << format.name << ' ' << fastest << ' ' << written.written << ' ' << written.bytes.size() << '\n';
    }
    return 0;
}
