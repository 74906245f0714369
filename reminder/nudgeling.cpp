#include "nudgeling.h"

#include "clock.h"
#include "occasionlist.h"
#include "occasionpaths.h"
#include "passrecord.h"
#include "reminderchannel.h"
#include "remindin.h"
#include "suitesettings.h"
#include "terminaltext.h"

#include <QStringList>
#include <algorithm>

namespace {

// How far back missed occasions are looked for.
constexpr qint64 kMostDaysMissed = 60;

// Due when the days until the occasion are at most its reminder window; an unreadable window reminds on
// the day itself only, rather than reusing another row's window.
bool isDue(const std::optional<NextOccurrence>& next, std::optional<qint16> remindIn, int spareDays = 0)
{
    return next && next->daysUntil <= remindIn.value_or(0) + spareDays;
}

std::optional<Nudgeling::SkippedDays> skippedSince(const std::optional<QDate>& lastPass, const QDate& today)
{
    if (!lastPass)
        return std::nullopt; // a first pass has nothing to catch up on
    const Nudgeling::SkippedDays days { std::max(lastPass->addDays(1), today.addDays(-kMostDaysMissed)),
        today.addDays(-1) };
    if (days.first > days.last)
        return std::nullopt;
    return days;
}

struct PastOccurrence
{
    std::optional<int> ordinal;
    QDate day;
};

// The skipped day the occasion fell on, given its next occurrence as seen from the first skipped day.
// The skipped days span less than a year, so it falls on one of them at the most.
std::optional<PastOccurrence> fellOn(const std::optional<NextOccurrence>& fromFirst, const Nudgeling::SkippedDays& days)
{
    if (!fromFirst)
        return std::nullopt;
    const QDate day = days.first.addDays(fromFirst->daysUntil);
    if (day > days.last)
        return std::nullopt;
    return PastOccurrence { fromFirst->ordinal, day };
}

} // namespace

Nudgeling::Nudgeling(IClock& clock, IReminderChannel& channel, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_channel(channel)
    , Data1(OpenMode::ReadOnly)
{
    setObjectName(QStringLiteral("Nudgeling"));
}

Nudgeling::~Nudgeling() = default;

Nudgeling::Result Nudgeling::load()
{
    Data1.setDatabaseName(OccasionPaths::currentDirectoryPath());
    m_feb29 = SuiteSettings::feb29Rule();
    // Passes are remembered only for a person who asked for missed occasions.
    const bool missedWanted = SuiteSettings::missedOccasions();
    const QDate passDay = m_clock.today();
    m_skipped = std::nullopt;
    if (missedWanted) {
        QString damage;
        m_skipped = skippedSince(PassRecord::lastPass(Data1.DatabaseName(), &damage), passDay);
        // Nothing for a window at login: this pass lists no missed days, and the next one is whole again.
        if (!damage.isEmpty())
            writeStderrLine(QStringLiteral("Nudgeling: ") + damage);
    }
    std::optional<StoreError> failure;
    try {
        Data1.Refresh();
        findDueRows();
    } catch (const StoreError& error) {
        // A list that cannot be read to its end still gives the reminders found before the point
        // where reading stopped; then the failure is told.
        failure = error;
    }
    for (const qint64 key : m_due) {
        try {
            remindOf(key);
        } catch (const StoreError&) {
            // A row that cannot be read again is skipped like a bad date.
        }
    }
    remindOfMissed();
    close();
    if (failure) {
        reportFailure(*failure);
        return Result::Failed;
    }
    // Only a pass that read the whole list counts: after a failed one the same days are listed again.
    if (missedWanted)
        recordPass(passDay);
    return Result::Finished;
}

void Nudgeling::findDueRows()
{
    const QDate today = m_clock.today();
    m_due.clear();
    m_missed.clear();
    Data1.scan({ OccasionColumn::Month, OccasionColumn::Day, OccasionColumn::Year, OccasionColumn::ZuduzaIn },
        [&](qint64 key, const std::vector<std::string>& texts) {
            if (isDue(
                    ComputeNextOccurrenceUtf8(texts[0], texts[1], texts[2], today, m_feb29), readRemindIn(texts[3]), 1))
                m_due.push_back(key);
            if (m_skipped
                && fellOn(
                    ComputeNextOccurrenceUtf8(texts[0], texts[1], texts[2], m_skipped->first, m_feb29), *m_skipped))
                m_missed.push_back(key);
        });
}

void Nudgeling::remindOf(qint64 key)
{
    // Read again: Brightdate may have changed or removed the row while an earlier message was up.
    if (!Data1.MoveToKey(key))
        return;
    const OccasionRecord row = Data1.record();
    // Today's date afresh for each row: the user may have kept a message up past midnight.
    const std::optional<NextOccurrence> next
        = ComputeNextOccurrence(row.month, row.day, row.year, m_clock.today(), nullptr, m_feb29);
    // A row whose date is no real date has no next occurrence, so it shows nothing.
    if (!isDue(next, readRemindIn(row.zuduzaIn)))
        return;
    m_channel.remind({ next->daysUntil == 0 ? todaySentence(row) : inDaysSentence(row, *next) });
}

void Nudgeling::remindOfMissed()
{
    if (!m_skipped)
        return;
    std::vector<std::pair<QDate, QString>> lines;
    // Once for the whole list: nothing waits for the person while it is made, and each reading of the
    // clock asks the system for the time zone.
    const QDate today = m_clock.today();
    try {
        // Read again in one go, as the reminders read theirs: Brightdate may have changed the rows meanwhile.
        Data1.scan(m_missed, { kOccasionColumns.begin(), kOccasionColumns.end() },
            [&](qint64 /*key*/, const std::vector<std::string>& texts) {
                const auto past = fellOn(
                    ComputeNextOccurrenceUtf8(texts[2], texts[3], texts[4], m_skipped->first, m_feb29), *m_skipped);
                if (!past)
                    return;
                OccasionRecord row;
                for (size_t i = 0; i < texts.size(); ++i)
                    row.text(kOccasionColumns[i]) = QString::fromStdString(texts[i]);
                lines.emplace_back(past->day, pastSentence(row, past->ordinal, int(past->day.daysTo(today))));
            });
    } catch (const StoreError&) {
        // Rows that cannot be read again are left out, like bad dates; those read before still count.
    }
    if (lines.empty())
        return;
    // Oldest first; rows of one day in the table's order.
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    MissedOccasions missed;
    for (const auto& line : lines)
        missed.sentences << line.second;
    m_channel.remindOfMissed(missed);
}

void Nudgeling::recordPass(const QDate& day)
{
    QString error;
    if (PassRecord::setLastPass(Data1.DatabaseName(), day, &error))
        return;
    // Nothing for a window at login: the next pass lists a few days more, that is all.
    writeStderrLine(QStringLiteral("Nudgeling: the day of this pass could not be kept: ") + error);
}

void Nudgeling::reportFailure(const StoreError& error)
{
    writeStderrLine(QStringLiteral("Nudgeling: ") + error.description());
    m_channel.reportFailure(error.description());
}

void Nudgeling::close()
{
    CloseAllDatabaseObjects();
}
