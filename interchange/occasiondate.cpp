#include "occasiondate.h"

#include <QLocale>

QString monthText(int month)
{
    return QLocale::c().monthName(month, QLocale::ShortFormat);
}

void setOccasionDate(OccasionRecord& row, const OccasionDate& date)
{
    row.month = monthText(date.month);
    row.day = QString::number(date.day);
    // Four digits, as the day count reads a year: 999 is written 0999.
    row.year = date.year ? QStringLiteral("%1").arg(*date.year, 4, 10, QLatin1Char('0')) : QString();
}
