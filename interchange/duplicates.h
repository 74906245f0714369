#pragma once

#include "occasionrecord.h"

#include <QList>

// Marks each offered row that the list already holds, or that an earlier offered row repeats: the
// same Name, Occasion, Month and Day. The year and "Zuduza in" do not count; blanks around a text
// do not, and neither does how the month and day are written ("Mar " and "Mar", "04" and "4").
QList<bool> markDuplicates(const QList<OccasionRecord>& offered, const QList<OccasionRecord>& existing);
