#pragma once

#include "occasionrecord.h"

#include <QString>
#include <optional>

// The date of an occasion as numbers, read from a row's Month, Day and Year texts the way the day
// count reads them. An empty Year means the year is not known.
struct OccasionDate
{
    int month = 0;
    int day = 0;
    std::optional<int> year;

    bool operator==(const OccasionDate& other) const
    {
        return month == other.month && day == other.day && year == other.year;
    }
};

// No value when the texts name no real date: an unknown month, 31 April, 29 February of a common
// year. Without a year, 29 February is a real date.
std::optional<OccasionDate> readOccasionDate(const OccasionRecord& row);

// The texts the calendar window's spinners write: "Mar", "14", "1970" ("" without a year).
QString monthText(int month);
void setOccasionDate(OccasionRecord& row, const OccasionDate& date);
