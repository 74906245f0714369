#include "nextoccurrence.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace {

const std::array<QLatin1String, 12> kMonths = { QLatin1String("Jan"), QLatin1String("Feb"), QLatin1String("Mar"),
    QLatin1String("Apr"), QLatin1String("May"), QLatin1String("Jun"), QLatin1String("Jul"), QLatin1String("Aug"),
    QLatin1String("Sep"), QLatin1String("Oct"), QLatin1String("Nov"), QLatin1String("Dec") };

struct DateParts
{
    int year = 0;
    int month = 0;
    int day = 0;
};

QString withoutLeadingBlanks(QString text)
{
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

std::optional<int> decimal(const QString& text, int minDigits, int maxDigits)
{
    if (text.size() < minDigits || text.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// "Mon/day/year": a month abbreviation, a decimal day and a full four-digit year; blanks beside a
// separator are ignored, anything else makes the text no date.
std::optional<DateParts> readDateText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return std::nullopt;
    const QString monthText = withoutTrailingBlanks(parts[0]);
    const auto month = std::find(kMonths.begin(), kMonths.end(), monthText);
    const auto day = decimal(withoutTrailingBlanks(withoutLeadingBlanks(parts[1])), 1, 2);
    const auto year = decimal(withoutLeadingBlanks(parts[2]), 4, 4);
    if (month == kMonths.end() || !day || !year)
        return std::nullopt;
    return DateParts { *year, int(month - kMonths.begin()) + 1, *day };
}

// The day the occasion falls on in `year` (see Feb29Rule); invalid when the month has no such day.
QDate observedIn(const DateParts& parts, int year)
{
    const QDate date(year, parts.month, parts.day);
    if (!date.isValid() && kFeb29Rule == Feb29Rule::ObservedOnFeb28 && parts.month == 2 && parts.day == 29)
        return QDate(year, 2, 28);
    return date;
}

} // namespace

std::optional<NextOccurrence> ComputeNextOccurrence(
    const QString& month, const QString& day, const QString& year, const QDate& today, OccurrenceTexts* texts)
{
    const QString currentYear = QString::number(today.year());
    const QString occasionDate = month + QLatin1Char('/') + day + QLatin1Char('/') + year;
    const QString thisYearsDate = month + QLatin1String(" / ") + day + QLatin1Char('/') + currentYear;
    if (texts)
        *texts = OccurrenceTexts { currentYear, occasionDate, thisYearsDate };

    const auto occasionParts = readDateText(occasionDate);
    const auto thisYearParts = readDateText(thisYearsDate);
    if (!occasionParts || !thisYearParts || !today.isValid())
        return std::nullopt;
    // The occasion's own date must have existed: 29 February only in a leap year.
    const QDate occasion(occasionParts->year, occasionParts->month, occasionParts->day);
    const QDate thisYear = observedIn(*thisYearParts, thisYearParts->year);
    if (!occasion.isValid() || !thisYear.isValid())
        return std::nullopt;

    NextOccurrence next;
    next.ordinal = today.year() - occasion.year();
    next.daysUntil = int(today.daysTo(thisYear));
    if (next.daysUntil < 0) {
        // Passed this year: the next one is the same day next year, counted in true calendar days.
        next.ordinal += 1;
        next.daysUntil = int(today.daysTo(observedIn(*thisYearParts, thisYearParts->year + 1)));
    }
    return next;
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
