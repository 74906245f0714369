// Nudgeling's pass over a list of occasions spread over the whole year, none due, with missed occasions
// off and then on after a 60-day gap (about a sixth of the rows fall on the skipped days). Prints the
// median time of each pass and their ratio; the channel takes the deliveries and does nothing with them.
//   bench_nudgeling_missed FOLDER [OCCASIONS] [RUNS]
#include "clock.h"
#include "nudgeling.h"
#include "occasionbatch.h"
#include "occasiondate.h"
#include "occasionlist.h"
#include "occasionpaths.h"
#include "passrecord.h"
#include "reminderchannel.h"
#include "remindersettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <vector>

namespace {

const QDate kToday(2025, 6, 15);
constexpr int kGapDays = 61; // the last pass: the 60 days before today were skipped

class FixedClock final : public IClock
{
public:
    QDateTime now() const override { return QDateTime(kToday, QTime(8, 0)); }
    qint64 monotonicMs() const override { return 0; }
};

class CountingChannel final : public IReminderChannel
{
public:
    qsizetype reminders = 0;
    qsizetype missed = 0;
    bool remind(const Reminder& /*reminder*/) override
    {
        ++reminders;
        return true;
    }
    bool remindOfMissed(const MissedOccasions& occasions) override
    {
        missed += occasions.text.count(QLatin1Char('\n')) + 1;
        return true;
    }
    void reportFailure(const QString& description) override
    {
        std::fprintf(stderr, "failure: %s\n", qPrintable(description));
        std::exit(1);
    }
};

// The time this thread spent on the processor, which other work on a shared machine hardly moves.
double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Fresh pages the process was given: dear on a virtual machine, and a program that runs once gets
// every page it touches fresh.
long minorFaults()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

struct Times
{
    double wallMs = 0;
    double cpuMs = 0;
    double faults = 0;
};

// Runs the pass `runs` times; with missed occasions on, the last pass lies kGapDays back before each.
Times timePasses(bool missedOn, int runs, CountingChannel& channel)
{
    const QString list = OccasionPaths::currentDirectoryPath();
    QString error;
    if (!ReminderSettings::setMissedOccasions(missedOn, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::exit(1);
    }
    FixedClock clock;
    std::vector<double> times;
    std::vector<double> cpuTimes;
    std::vector<double> faults;
    for (int run = 0; run < runs; ++run) {
        if (missedOn && !PassRecord::setLastPass(list, kToday.addDays(-kGapDays), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::exit(1);
        }
        channel = CountingChannel();
        Nudgeling pass(clock, channel);
        QElapsedTimer timer;
        const double cpuStart = threadCpuMs();
        const long faultsBefore = minorFaults();
        timer.start();
        if (pass.load() != Nudgeling::Result::Finished)
            std::exit(1);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        cpuTimes.push_back(threadCpuMs() - cpuStart);
        faults.push_back(double(minorFaults() - faultsBefore));
    }
    return { median(times), median(cpuTimes), median(faults) };
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const int count = argc > 2 ? std::atoi(argv[2]) : 100000;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 11;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("config"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(folder.filePath(QStringLiteral("state"))));
    QDir::setCurrent(folder.path());

    // Every day of the year but today and tomorrow, none due: the reminder window is 0.
    QList<OccasionRecord> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QDate day = kToday.addDays(2 + i % 363);
        OccasionRecord row;
        row.name = QStringLiteral("Person %1").arg(i);
        row.occasion = QStringLiteral("Birthday");
        setOccasionDate(row, OccasionDate { day.month(), day.day(), 1930 + i % 90 });
        row.zuduzaIn = QStringLiteral("0");
        rows.append(row);
    }
    const QString list = OccasionPaths::currentDirectoryPath();
    QFile::remove(list);
    createOccasionList(list);
    addOccasions(list, rows);
    CloseAllDatabaseObjects();

    CountingChannel channel;
    const Times off = timePasses(false, runs, channel);
    const Times on = timePasses(true, runs, channel);
    std::printf("%d occasions, %d runs each: missed off %.1f ms, missed on (60-day gap, %lld missed) %.1f ms, "
                "ratio %.2f; processor time %.1f ms against %.1f ms, ratio %.2f; fresh pages %.0f against %.0f\n",
        count, runs, off.wallMs, qlonglong(channel.missed), on.wallMs, on.wallMs / off.wallMs, off.cpuMs, on.cpuMs,
        on.cpuMs / off.cpuMs, off.faults, on.faults);
    return 0;
}
