#include "nextoccurrence.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, 12> kMonths
    = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };

struct MonthDay
{
    int month = 0;
    int day = 0;
};

std::string_view withoutLeadingBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

std::string_view withoutTrailingBlanks(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::optional<int> decimal(std::string_view text, size_t minDigits, size_t maxDigits)
{
    if (text.size() < minDigits || text.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The occasion's date text is "month/day/year" and this year's "month / day/current year": read as
// a month abbreviation, a decimal day and a full four-digit year, blanks beside a separator ignored.
// Both are read here from the three parts at once, since they share the month and the day; a "/"
// inside a part would give a text with too many parts.
std::optional<MonthDay> readMonthDay(std::string_view monthText, std::string_view dayText)
{
    if (monthText.find('/') != std::string_view::npos || dayText.find('/') != std::string_view::npos)
        return std::nullopt;
    const auto month = std::find(kMonths.begin(), kMonths.end(), withoutTrailingBlanks(monthText));
    const auto day = decimal(withoutTrailingBlanks(withoutLeadingBlanks(dayText)), 1, 2);
    if (month == kMonths.end() || !day)
        return std::nullopt;
    return MonthDay { int(month - kMonths.begin()) + 1, *day };
}

std::optional<int> readYear(std::string_view yearText)
{
    return decimal(withoutLeadingBlanks(yearText), 4, 4);
}

// The day the occasion falls on in `year` (see Feb29Rule); invalid when the month has no such day.
QDate observedIn(const MonthDay& date, int year)
{
    const QDate exact(year, date.month, date.day);
    if (!exact.isValid() && kFeb29Rule == Feb29Rule::ObservedOnFeb28 && date.month == 2 && date.day == 29)
        return QDate(year, 2, 28);
    return exact;
}

} // namespace

std::optional<NextOccurrence> ComputeNextOccurrenceUtf8(
    std::string_view month, std::string_view day, std::string_view year, const QDate& today)
{
    const auto monthDay = readMonthDay(month, day);
    const auto occasionYear = readYear(year);
    const int currentYear = today.year();
    if (!monthDay || !occasionYear || currentYear < 1000 || currentYear > 9999)
        return std::nullopt;
    // The occasion's own date must have existed: 29 February only in a leap year.
    const QDate thisYear = observedIn(*monthDay, currentYear);
    if (!QDate::isValid(*occasionYear, monthDay->month, monthDay->day) || !thisYear.isValid())
        return std::nullopt;

    NextOccurrence next;
    next.ordinal = currentYear - *occasionYear;
    next.daysUntil = int(today.daysTo(thisYear));
    if (next.daysUntil < 0) {
        // Passed this year: the next one is the same day next year, counted in true calendar days.
        next.ordinal += 1;
        next.daysUntil = int(today.daysTo(observedIn(*monthDay, currentYear + 1)));
    }
    return next;
}

std::optional<NextOccurrence> ComputeNextOccurrence(
    const QString& month, const QString& day, const QString& year, const QDate& today, OccurrenceTexts* texts)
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
        std::string_view(yearUtf8.constData(), size_t(yearUtf8.size())), today);
}

QString inDaysSentence(const OccasionRecord& record, const NextOccurrence& next)
{
    return record.name + QLatin1String("'s ") + QString::number(next.ordinal) + QLatin1Char(' ') + record.occasion
        + QLatin1String(" in ") + QString::number(next.daysUntil) + QLatin1String(" Days");
}

QString todaySentence(const OccasionRecord& record)
{
    return record.name + QLatin1String("'s ") + record.occasion + QLatin1String(" is Today!");
}
