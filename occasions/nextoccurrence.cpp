#include "nextoccurrence.h"

#include "occasiondate.h"

#include <QStringBuilder>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace {

struct MonthDay
{
    int month = 0;
    int day = 0;
};

// The day the occasion falls on in `year`; invalid when the month has no such day.
QDate observedIn(const MonthDay& date, int year, Feb29Rule feb29)
{
    const QDate exact(year, date.month, date.day);
    if (exact.isValid() || date.month != 2 || date.day != 29)
        return exact;
    switch (feb29) {
    case Feb29Rule::ObservedOnFeb28:
        return QDate(year, 2, 28);
    case Feb29Rule::ObservedOnMar1:
        return QDate(year, 3, 1);
    }
    return exact;
}

// How far ahead each month and day lies from one given day: a pass over many rows asks the same few
// hundred questions, so they are answered once per day and rule.
struct Ahead
{
    int daysUntil = -1; //!< to this year's date if still ahead or today, else to next year's; -1: no such day
    bool nextYear = false;
};

struct YearAhead
{
    qint64 julianDay = std::numeric_limits<qint64>::min();
    Feb29Rule feb29 = Feb29Rule::ObservedOnFeb28;
    bool valid = false; //!< the current year is one that a date text can name
    int year = 0;
    std::array<std::array<Ahead, 32>, 13> days {}; //!< [month][day]
};

const YearAhead& yearAhead(const QDate& today, Feb29Rule feb29)
{
    // Two days at once: Nudgeling asks about today and about the first day it missed, row after row.
    static thread_local std::array<YearAhead, 2> tables;
    static thread_local size_t lastUsed = 0;
    for (size_t i = 0; i < tables.size(); ++i) {
        if (tables[i].julianDay == today.toJulianDay() && tables[i].feb29 == feb29) {
            lastUsed = i;
            return tables[i];
        }
    }
    lastUsed = 1 - lastUsed;
    YearAhead& table = tables[lastUsed];
    table.julianDay = today.toJulianDay();
    table.feb29 = feb29;
    table.year = today.year();
    table.valid = today.isValid() && table.year >= 1000 && table.year <= 9999;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            Ahead& entry = table.days[size_t(month)][size_t(day)];
            entry = Ahead();
            const QDate thisYear = observedIn(MonthDay { month, day }, table.year, feb29);
            if (!table.valid || !thisYear.isValid())
                continue;
            entry.daysUntil = int(today.daysTo(thisYear));
            if (entry.daysUntil < 0) {
                // Passed this year: the same day next year, counted in true calendar days.
                entry.nextYear = true;
                entry.daysUntil = int(today.daysTo(observedIn(MonthDay { month, day }, table.year + 1, feb29)));
            }
        }
    }
    return table;
}

// The English ending of an ordinal: 1st, 2nd, 3rd, 4th, but 11th, 12th, 13th; none for 0 and below.
QLatin1String ordinalEnding(int ordinal)
{
    if (ordinal <= 0)
        return QLatin1String();
    const int lastTwo = ordinal % 100;
    if (lastTwo >= 11 && lastTwo <= 13)
        return QLatin1String("th");
    switch (ordinal % 10) {
    case 1:
        return QLatin1String("st");
    case 2:
        return QLatin1String("nd");
    case 3:
        return QLatin1String("rd");
    default:
        return QLatin1String("th");
    }
}

// An int's decimal text, as QString::number writes it, without an allocation of its own.
class DecimalText
{
public:
    explicit DecimalText(int value)
        : m_size(size_t(std::to_chars(m_digits.data(), m_digits.data() + m_digits.size(), value).ptr - m_digits.data()))
    {
    }
    QLatin1String text() const { return QLatin1String(m_digits.data(), qsizetype(m_size)); }

private:
    std::array<char, 12> m_digits {};
    size_t m_size;
};

} // namespace

std::optional<NextOccurrence> nextOccurrence(const OccasionDate& date, const QDate& today, Feb29Rule feb29)
{
    const YearAhead& ahead = yearAhead(today, feb29);
    const Ahead& next = ahead.days[size_t(date.month)][size_t(date.day)];
    if (!ahead.valid || next.daysUntil < 0)
        return std::nullopt;
    NextOccurrence result;
    result.daysUntil = next.daysUntil;
    // The ordinal gains one when this year's date has passed and the next one is next year's.
    if (date.year)
        result.ordinal = ahead.year - *date.year + (next.nextYear ? 1 : 0);
    return result;
}

std::optional<NextOccurrence> ComputeNextOccurrenceUtf8(
    std::string_view month, std::string_view day, std::string_view year, const QDate& today, Feb29Rule feb29)
{
    const auto date = readOccasionDateUtf8(month, day, year);
    if (!date)
        return std::nullopt;
    return nextOccurrence(*date, today, feb29);
}

std::optional<NextOccurrence> ComputeNextOccurrence(const QString& month,
    const QString& day,
    const QString& year,
    const QDate& today,
    OccurrenceTexts* texts,
    Feb29Rule feb29)
{
    if (texts) {
        texts->currentYear = QString::number(today.year());
        texts->occasionDate = month + QLatin1Char('/') + day + QLatin1Char('/') + year;
        texts->thisYearsDate = month + QLatin1String(" / ") + day + QLatin1Char('/') + texts->currentYear;
    }
    const QByteArray monthUtf8 = month.toUtf8();
    const QByteArray dayUtf8 = day.toUtf8();
    const QByteArray yearUtf8 = year.toUtf8();
    return ComputeNextOccurrenceUtf8(std::string_view(monthUtf8.constData(), size_t(monthUtf8.size())),
        std::string_view(dayUtf8.constData(), size_t(dayUtf8.size())),
        std::string_view(yearUtf8.constData(), size_t(yearUtf8.size())), today, feb29);
}

// QStringBuilder joins each sentence in one allocation: the missed-occasions list may hold thousands.
QString inDaysSentence(const OccasionRecord& record, const NextOccurrence& next)
{
    const QString ordinal = next.ordinal ? QString::number(*next.ordinal) % QLatin1Char(' ') : QString();
    return record.name % QLatin1String("'s ") % ordinal % record.occasion % QLatin1String(" in ")
        % QString::number(next.daysUntil) % QLatin1String(" Days");
}

QString todaySentence(const OccasionRecord& record)
{
    return record.name % QLatin1String("'s ") % record.occasion % QLatin1String(" is Today!");
}

namespace {

// Appends with += only: a whole expression converted to a QString keeps the UTF-8 texts' byte counts as
// its length, while += trims to the units written.
template <typename Text>
void appendPast(QString& text, const Text& name, const Text& occasion, const std::optional<int>& ordinal, int daysAgo)
{
    // The numbers are written in place: the missed-occasions list makes thousands of these at once.
    const DecimalText ordinalDigits(ordinal.value_or(0));
    const bool withOrdinal = ordinal.has_value();
    text += name % QLatin1String("'s ") % (withOrdinal ? ordinalDigits.text() : QLatin1String())
        % (withOrdinal ? ordinalEnding(*ordinal) : QLatin1String()) % QLatin1String(withOrdinal ? " " : "") % occasion
        % QLatin1String(" was ") % DecimalText(daysAgo).text() % QLatin1String(" Days ago");
}

} // namespace

QString pastSentence(const OccasionRecord& record, const std::optional<int>& ordinal, int daysAgo)
{
    QString text;
    appendPast(text, record.name, record.occasion, ordinal, daysAgo);
    return text;
}

void appendPastSentence(
    QString& text, std::string_view name, std::string_view occasion, const std::optional<int>& ordinal, int daysAgo)
{
    appendPast(text, QByteArrayView(name.data(), qsizetype(name.size())),
        QByteArrayView(occasion.data(), qsizetype(occasion.size())), ordinal, daysAgo);
}
