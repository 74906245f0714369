#include "nudgeling.h"

#include "clock.h"
#include "occasiondate.h"
#include "occasionlist.h"
#include "occasionpaths.h"
#include "occasionsettings.h"
#include "passrecord.h"
#include "reminderchannel.h"
#include "remindersettings.h"
#include "remindin.h"
#include "shownrecord.h"
#include "terminaltext.h"
#include "translations.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

namespace {

// How far back missed occasions are looked for.
constexpr qint64 kMostDaysMissed = 60;
// Room for missed rows is made up front for lists of at most this many rows; larger ones make room as
// they go.
constexpr qint64 kMostRowsRoomedFor = 1 << 18;
static_assert(kMostDaysMissed <= std::numeric_limits<std::uint8_t>::max(), "a missed row keeps its day in a byte");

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

// The skipped day the occasion fell on, counted from the first, given its next occurrence as seen from the
// first skipped day. The skipped days span less than a year, so it falls on one of them at the most.
std::optional<NextOccurrence> fellOn(const std::optional<NextOccurrence>& fromFirst, const Nudgeling::SkippedDays& days)
{
    if (!fromFirst || fromFirst->daysUntil > days.first.daysTo(days.last))
        return std::nullopt;
    return fromFirst;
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
    m_feb29 = OccasionSettings::feb29Rule();
    m_oncePerDay = !ReminderSettings::dailyAt().isEmpty();
    // Passes are remembered only for a person who asked for missed occasions.
    const bool missedWanted = ReminderSettings::missedOccasions();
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
    const bool missedTold = remindOfMissed();
    close();
    if (failure) {
        reportFailure(*failure);
        return Result::Failed;
    }
    // Only a pass that read the whole list, and told a person what was missed, counts: after a failed one,
    // or one without a screen, the same days are listed again.
    if (missedWanted && missedTold)
        recordPass(passDay);
    return Result::Finished;
}

void Nudgeling::findDueRows()
{
    const QDate today = m_clock.today();
    m_due.clear();
    m_missed.clear();
    m_missedNames.clear();
    if (m_skipped)
        makeRoomForMissed();
    Data1.scan({ OccasionColumn::Month, OccasionColumn::Day, OccasionColumn::Year, OccasionColumn::ZuduzaIn,
                   OccasionColumn::Name, OccasionColumn::Occasion },
        [&](qint64 key, const ScanRow& row) {
            const auto date = readOccasionDateUtf8(row.text(0), row.text(1), row.text(2));
            if (!date)
                return;
            if (isDue(nextOccurrence(*date, today, m_feb29), readRemindIn(row.text(3)), 1))
                m_due.push_back(key);
            if (!m_skipped)
                return;
            // The names are read only for the few rows that need a sentence.
            if (const auto past = fellOn(nextOccurrence(*date, m_skipped->first, m_feb29), *m_skipped))
                noteMissed(key, past->daysUntil, past->ordinal, row.text(4), row.text(5));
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
    const Reminder reminder { next->daysUntil == 0 ? todaySentence(row) : inDaysSentence(row, *next) };
    if (!m_oncePerDay) {
        m_channel.remind(reminder);
        return;
    }
    // Claimed before it shows: a pass started while this reminder is still up does not show it again.
    const QString list = Data1.DatabaseName();
    const QDate today = m_clock.today();
    const QString shownKey = ShownRecord::reminderKey(key, reminder.sentence);
    QString error;
    if (!ShownRecord::claim(list, today, shownKey, &error))
        return;
    const bool claimed = error.isEmpty();
    if (!claimed)
        noteNotKept(error);
    // Written only on the terminal: the day's pass with a screen shows it.
    if (!m_channel.remind(reminder) && claimed && !ShownRecord::release(list, today, shownKey, &error))
        noteNotKept(error);
}

void Nudgeling::noteNotKept(const QString& error)
{
    //: on the terminal; %1 why
    writeStderrLine(Translations::text(
        "Terminal", QT_TRANSLATE_NOOP("Terminal", "Nudgeling: a shown reminder could not be kept: %1"))
                        .arg(error));
}

bool Nudgeling::remindOfMissed()
{
    if (!m_skipped)
        return true;
    // Reminders came first: read the rows again, as the reminders read theirs, since Brightdate may have
    // changed them while one was up. Without reminders the walk has just read them.
    if (!m_due.empty())
        readMissedAgain();
    if (m_missed.empty())
        return true;
    // Oldest first; rows of one day in the table's order. Counted out by day into an order of the rows,
    // which leaves the rows where they are.
    std::array<std::uint32_t, kMostDaysMissed + 1> dayStarts {};
    for (const MissedRow& row : m_missed)
        ++dayStarts[row.dayOffset + 1];
    std::partial_sum(dayStarts.begin(), dayStarts.end(), dayStarts.begin());
    std::vector<std::uint32_t> order(m_missed.size());
    for (std::uint32_t at = 0; at < m_missed.size(); ++at)
        order[dayStarts[m_missed[at].dayOffset]++] = at;
    // Once for the whole list: each reading of the clock asks the system for the time zone.
    const qint64 firstDaysAgo = m_skipped->first.daysTo(m_clock.today());
    MissedOccasions missed;
    PastSentences sentences;
    // Room for the whole text at once, as for the rows: the names as read give its greatest length.
    missed.text.reserve(qsizetype(m_missedNames.size()) + qsizetype(m_missed.size()) * (kPastSentenceMostWords + 1));
    for (const std::uint32_t at : order) {
        const MissedRow& past = m_missed[at];
        const std::string_view names = missedNames(at);
        if (!missed.text.isEmpty())
            missed.text += QLatin1Char('\n');
        sentences.append(missed.text, names.substr(0, past.nameSize), names.substr(past.nameSize),
            past.hasOrdinal ? std::optional<int>(past.ordinal) : std::nullopt, int(firstDaysAgo - past.dayOffset));
    }
    return m_channel.remindOfMissed(missed);
}

void Nudgeling::readMissedAgain()
{
    std::vector<qint64> keys;
    keys.reserve(m_missed.size());
    for (const MissedRow& row : m_missed)
        keys.push_back(row.key);
    m_missed.clear();
    m_missedNames.clear();
    try {
        Data1.scan(keys,
            { OccasionColumn::Month, OccasionColumn::Day, OccasionColumn::Year, OccasionColumn::Name,
                OccasionColumn::Occasion },
            [&](qint64 key, const ScanRow& row) {
                const auto past = fellOn(
                    ComputeNextOccurrenceUtf8(row.text(0), row.text(1), row.text(2), m_skipped->first, m_feb29),
                    *m_skipped);
                if (past)
                    noteMissed(key, past->daysUntil, past->ordinal, row.text(3), row.text(4));
            });
    } catch (const StoreError&) {
        // Rows that cannot be read again are left out, like bad dates; those read before still count.
    }
}

void Nudgeling::makeRoomForMissed()
{
    // About the skipped days' share of the rows fall on them; room for twice that, and for names and
    // occasions of 32 bytes together, so that the lists are hardly ever copied as they grow. Every copy is
    // fresh memory to a program that runs once, and room never written to costs nothing.
    const qint64 rows = std::min(Data1.greatestKey(), kMostRowsRoomedFor);
    const qint64 days = m_skipped->first.daysTo(m_skipped->last) + 1;
    const auto room = size_t(std::max<qint64>(16, 2 * rows * days / 365));
    m_missed.reserve(room);
    m_missedNames.reserve(room * 32);
}

void Nudgeling::noteMissed(
    qint64 key, qint64 dayOffset, std::optional<int> ordinal, std::string_view name, std::string_view occasion)
{
    m_missed.push_back({ key, m_missedNames.size(), std::uint32_t(name.size()), qint16(ordinal.value_or(0)),
        ordinal.has_value(), std::uint8_t(dayOffset) });
    m_missedNames.append(name).append(occasion);
}

std::string_view Nudgeling::missedNames(size_t row) const
{
    const size_t end = row + 1 < m_missed.size() ? m_missed[row + 1].namesAt : m_missedNames.size();
    return std::string_view(m_missedNames).substr(m_missed[row].namesAt, end - m_missed[row].namesAt);
}

void Nudgeling::recordPass(const QDate& day)
{
    QString error;
    if (PassRecord::setLastPass(Data1.DatabaseName(), day, &error))
        return;
    // Nothing for a window at login: the next pass lists a few days more, that is all.
    //: on the terminal; %1 why
    writeStderrLine(Translations::text(
        "Terminal", QT_TRANSLATE_NOOP("Terminal", "Nudgeling: the day of this pass could not be kept: %1"))
                        .arg(error));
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
