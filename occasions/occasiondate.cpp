#include "occasiondate.h"

#include <QDate>
#include <algorithm>

namespace {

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

// Any leap year stands in for one not known, so that 29 February stays a date.
constexpr int kLeapYear = 2000;

} // namespace

std::optional<OccasionDate> readOccasionDateUtf8(std::string_view month, std::string_view day, std::string_view year)
{
    // The texts are read as the date text "month/day/year" they join into: a "/" inside a part would give
    // a text with too many parts.
    if (month.find('/') != std::string_view::npos || day.find('/') != std::string_view::npos)
        return std::nullopt;
    const auto monthFound = std::find(kMonthTexts.begin(), kMonthTexts.end(), withoutTrailingBlanks(month));
    const auto dayRead = decimal(withoutTrailingBlanks(withoutLeadingBlanks(day)), 1, 2);
    if (monthFound == kMonthTexts.end() || !dayRead)
        return std::nullopt;
    OccasionDate date { int(monthFound - kMonthTexts.begin()) + 1, *dayRead, std::nullopt };
    if (!year.empty()) {
        date.year = decimal(withoutLeadingBlanks(year), 4, 4);
        if (!date.year)
            return std::nullopt;
    }
    // The occasion's own date must have existed: 29 February only in a leap year.
    if (!QDate::isValid(date.year.value_or(kLeapYear), date.month, date.day))
        return std::nullopt;
    return date;
}

std::optional<OccasionDate> readOccasionDate(const OccasionRecord& row)
{
    const QByteArray month = row.month.toUtf8();
    const QByteArray day = row.day.toUtf8();
    const QByteArray year = row.year.toUtf8();
    return readOccasionDateUtf8(std::string_view(month.constData(), size_t(month.size())),
        std::string_view(day.constData(), size_t(day.size())), std::string_view(year.constData(), size_t(year.size())));
}

QString monthText(int month)
{
    if (month < 1 || month > int(kMonthTexts.size()))
        return QString();
    const std::string_view text = kMonthTexts[size_t(month - 1)];
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

void setOccasionDate(OccasionRecord& row, const OccasionDate& date)
{
    row.month = monthText(date.month);
    row.day = QString::number(date.day);
    // Four digits, as the day count reads a year: 999 is written 0999.
    row.year = date.year ? QStringLiteral("%1").arg(*date.year, 4, 10, QLatin1Char('0')) : QString();
}
