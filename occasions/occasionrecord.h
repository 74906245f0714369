#pragma once

#include <QString>
#include <array>

// The six columns of one Calender row, each held as the text a bound field shows.
enum class OccasionColumn { Name, Occasion, Month, Day, Year, ZuduzaIn };

inline constexpr std::array<OccasionColumn, 6> kOccasionColumns = { OccasionColumn::Name, OccasionColumn::Occasion,
    OccasionColumn::Month, OccasionColumn::Day, OccasionColumn::Year, OccasionColumn::ZuduzaIn };

// The column's name in the table: "Name" ... "Zuduza in".
QString columnName(OccasionColumn column);

struct OccasionRecord
{
    QString name;
    QString occasion;
    QString month;
    QString day;
    QString year;
    QString zuduzaIn;

    const QString& text(OccasionColumn column) const;
    QString& text(OccasionColumn column);
    bool operator==(const OccasionRecord& other) const;
};
