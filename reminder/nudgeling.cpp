#include "nudgeling.h"

#include "clock.h"
#include "dialogs.h"
#include "occasionlist.h"
#include "occasionpaths.h"
#include "suitesettings.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

const QString kReminderTitle = QStringLiteral("I remembered");

// No number, however written, is this long; reading a longer text would only waste time.
constexpr qsizetype kLongestNumber = 64;

std::optional<qint16> inRange(double whole)
{
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(whole);
}

// Due when the days until the occasion are at most its reminder window; an unreadable window reminds on
// the day itself only, rather than reusing another row's window.
bool isDue(const std::optional<NextOccurrence>& next, std::optional<qint16> remindIn, int spareDays = 0)
{
    return next && next->daysUntil <= remindIn.value_or(0) + spareDays;
}

} // namespace

std::optional<qint16> readRemindIn(const QString& text)
{
    if (text.size() > kLongestNumber)
        return std::nullopt;
    // The user's own number format first, then the plain C form that the spinner writes.
    bool ok = false;
    double value = QLocale::system().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return inRange(std::nearbyint(value)); // the default rounding mode: a half to the even number
}

std::optional<qint16> readRemindIn(std::string_view utf8)
{
    // A character takes at most three bytes: more bytes than that are more characters than any number.
    if (qsizetype(utf8.size()) > 3 * kLongestNumber)
        return std::nullopt;
    // Plain digits, as the spinner writes them, need no number reading; anything else takes the long way.
    const bool negative = !utf8.empty() && utf8.front() == '-';
    const std::string_view digits = utf8.substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > 6
        || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return readRemindIn(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return inRange(negative ? -value : value);
}

Nudgeling::Nudgeling(IClock& clock, IDialogs& dialogs, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_dialogs(dialogs)
    , Data1(OpenMode::ReadOnly)
{
    setObjectName(QStringLiteral("Nudgeling"));
}

Nudgeling::~Nudgeling() = default;

Nudgeling::Result Nudgeling::load()
{
    Data1.setDatabaseName(OccasionPaths::currentDirectoryPath());
    m_feb29 = SuiteSettings::feb29Rule();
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
    close();
    if (failure) {
        reportFailure(*failure);
        return Result::Failed;
    }
    return Result::Finished;
}

void Nudgeling::findDueRows()
{
    const QDate today = m_clock.today();
    m_due.clear();
    Data1.scan({ OccasionColumn::Month, OccasionColumn::Day, OccasionColumn::Year, OccasionColumn::ZuduzaIn },
        [&](qint64 key, const std::vector<std::string>& texts) {
            if (isDue(
                    ComputeNextOccurrenceUtf8(texts[0], texts[1], texts[2], today, m_feb29), readRemindIn(texts[3]), 1))
                m_due.push_back(key);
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
    MessageRequest message;
    message.text = next->daysUntil == 0 ? todaySentence(row) : inDaysSentence(row, *next);
    message.title = kReminderTitle;
    message.buttons = MessageButtons::Ok;
    message.icon = MessageIcon::None;
    m_dialogs.message(message);
}

void Nudgeling::reportFailure(const StoreError& error)
{
    std::fprintf(stderr, "Nudgeling: %s\n", qUtf8Printable(error.description()));
    std::fflush(stderr);
    MessageRequest message;
    message.text = error.description();
    message.icon = MessageIcon::Critical;
    m_dialogs.message(message);
}

void Nudgeling::close()
{
    CloseAllDatabaseObjects();
}
