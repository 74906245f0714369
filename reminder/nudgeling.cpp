#include "nudgeling.h"

#include "clock.h"
#include "dialogs.h"
#include "occasionlist.h"
#include "occasionpaths.h"

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

const QString kReminderTitle = QStringLiteral("I remembered");

std::optional<qint16> inRange(double whole)
{
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(whole);
}

} // namespace

std::optional<qint16> readRemindIn(const QString& text)
{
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
    try {
        Data1.Refresh();
        while (!Data1.isEOF()) {
            try {
                lookAtCurrentRow();
            } catch (const StoreError&) {
                // A row that cannot be read (removed by Brightdate meanwhile) is skipped like a bad date.
            }
            Data1.MoveNext();
        }
    } catch (const StoreError& error) {
        // Nothing can be walked once the list cannot be read: say so, and end without a reminder.
        reportFailure(error);
        close();
        return Result::Failed;
    }
    close();
    return Result::Finished;
}

void Nudgeling::lookAtCurrentRow()
{
    // An unreadable count reminds on the day itself only, rather than reusing another row's count.
    m_remindIn = readRemindIn(Data1.storedUtf8(OccasionColumn::ZuduzaIn)).value_or(0);
    m_next = ComputeNextOccurrenceUtf8(Data1.storedUtf8(OccasionColumn::Month), Data1.storedUtf8(OccasionColumn::Day),
        Data1.storedUtf8(OccasionColumn::Year), today());
    // A row whose date is no real date has no next occurrence, so it shows nothing.
    if (!m_next || m_remindIn < m_next->daysUntil)
        return;
    const OccasionRecord row = Data1.record();
    MessageRequest message;
    message.text = m_next->daysUntil == 0 ? todaySentence(row) : inDaysSentence(row, *m_next);
    message.title = kReminderTitle;
    message.buttons = MessageButtons::Ok;
    message.icon = MessageIcon::None;
    m_dialogs.message(message);
    // The user may have kept it up past midnight.
    m_todayUntil = QDeadlineTimer(0);
    m_rowsBeforeClock = 0;
}

QDate Nudgeling::today()
{
    // Even reading the monotonic clock costs more than a row: look at it every so many rows.
    if (m_rowsBeforeClock-- > 0)
        return m_today;
    m_rowsBeforeClock = kRowsPerClockLook;
    if (m_todayUntil.hasExpired()) {
        const QDateTime now = m_clock.now();
        m_today = now.date();
        m_todayUntil = QDeadlineTimer(now.msecsTo(QDateTime(m_today.addDays(1), QTime(0, 0))), Qt::PreciseTimer);
    }
    return m_today;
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
