#pragma once

#include "occasionrecord.h"

#include <QString>
#include <array>
#include <optional>
#include <string_view>

// The months as the list stores them, in every language the same: "Jan" ... "Dec".
inline constexpr std::array<std::string_view, 12> kMonthTexts
    = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };

// An occasion's date as numbers, read from its Month, Day and Year texts.
struct OccasionDate
{
    int month = 0;
    int day = 0;
    std::optional<int> year; //!< none when the Year text is empty: the year is not known

    bool operator==(const OccasionDate& other) const
    {
        return month == other.month && day == other.day && year == other.year;
    }
};

// No value when the texts name no real date: an unknown month, 31 April, 29 February of a common year.
// Blanks beside the "/" that would join the texts are ignored. An empty year is one not known, and
// without a year 29 February is a real date.
std::optional<OccasionDate> readOccasionDateUtf8(std::string_view month, std::string_view day, std::string_view year);
std::optional<OccasionDate> readOccasionDate(const OccasionRecord& row);

// The texts a date is stored as: "Mar", "14", "1970" ("" without a year), as the calendar window's
// spinners write them and readOccasionDate reads them back.
QString monthText(int month); //!< 1 to 12
void setOccasionDate(OccasionRecord& row, const OccasionDate& date);
