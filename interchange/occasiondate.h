#pragma once

#include "nextoccurrence.h"
#include "occasionrecord.h"

#include <QString>

// The texts the calendar window's spinners write: "Mar", "14", "1970" ("" without a year). What they
// write, readOccasionDate reads back.
QString monthText(int month);
void setOccasionDate(OccasionRecord& row, const OccasionDate& date);
