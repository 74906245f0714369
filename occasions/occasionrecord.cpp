/*
 * Maps each of the six columns to its table name and to the record field that holds it, so loops
 * over kOccasionColumns reach every field without naming them.
 */
#include "occasionrecord.h"

QString columnName(OccasionColumn column)
{
    switch (column) {
    case OccasionColumn::Name:
        return QStringLiteral("Name");
    case OccasionColumn::Occasion:
        return QStringLiteral("Occasion");
    case OccasionColumn::Month:
        return QStringLiteral("Month");
    case OccasionColumn::Day:
        return QStringLiteral("Day");
    case OccasionColumn::Year:
        return QStringLiteral("Year");
    case OccasionColumn::ZuduzaIn:
        // ZuduzaIn breaks out to the return after the switch, which also catches any value outside
        // the enum.
        break;
    }
    return QStringLiteral("Zuduza in");
}

const QString& OccasionRecord::text(OccasionColumn column) const
{
    switch (column) {
    case OccasionColumn::Name:
        return name;
    case OccasionColumn::Occasion:
        return occasion;
    case OccasionColumn::Month:
        return month;
    case OccasionColumn::Day:
        return day;
    case OccasionColumn::Year:
        return year;
    case OccasionColumn::ZuduzaIn:
        break;
    }
    return zuduzaIn;
}

QString& OccasionRecord::text(OccasionColumn column)
{
    // Reuses the const switch; removing const is sound because this overload only runs on a
    // non-const record.
    return const_cast<QString&>(static_cast<const OccasionRecord*>(this)->text(column));
}

bool OccasionRecord::operator==(const OccasionRecord& other) const
{
    return name == other.name && occasion == other.occasion && month == other.month && day == other.day
        && year == other.year && zuduzaIn == other.zuduzaIn;
}
