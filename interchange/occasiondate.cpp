#include "occasiondate.h"

#include <QDate>
#include <QLocale>

namespace {

// Two-digit days and four-digit years in plain digits, as the day count takes them.
std::optional<int> digits(QStringView text, qsizetype minDigits, qsizetype maxDigits)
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

QStringView withoutTrailingBlanks(QStringView text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QStringView withoutLeadingBlanks(QStringView text)
{
    while (text.startsWith(QLatin1Char(' ')))
        text = text.mid(1);
    return text;
}

} // namespace

QString monthText(int month)
{
    return QLocale::c().monthName(month, QLocale::ShortFormat);
}

std::optional<OccasionDate> readOccasionDate(const OccasionRecord& row)
{
    // Blanks beside the "/" that joins the texts are ignored: after the month, around the day and
    // before the year.
    OccasionDate date;
    const QStringView month = withoutTrailingBlanks(row.month);
    for (int m = 1; m <= 12 && date.month == 0; ++m) {
        if (month == monthText(m))
            date.month = m;
    }
    const auto day = digits(withoutLeadingBlanks(withoutTrailingBlanks(row.day)), 1, 2);
    if (date.month == 0 || !day)
        return std::nullopt;
    date.day = *day;
    if (!row.year.isEmpty()) {
        date.year = digits(withoutLeadingBlanks(row.year), 4, 4);
        if (!date.year)
            return std::nullopt;
    }
    // A leap year stands in for an unknown one, so that 29 February stays a date.
    if (!QDate::isValid(date.year.value_or(2000), date.month, date.day))
        return std::nullopt;
    return date;
}

void setOccasionDate(OccasionRecord& row, const OccasionDate& date)
{
    row.month = monthText(date.month);
    row.day = QString::number(date.day);
    // Four digits, as the day count reads a year: 999 is written 0999.
    row.year = date.year ? QStringLiteral("%1").arg(*date.year, 4, 10, QLatin1Char('0')) : QString();
}
