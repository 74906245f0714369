/*
 * Keys each row by its trimmed name and occasion plus its month and day as numbers when they read,
 * then flags each offered row whose key an existing row or an earlier offered row already gave.
 */
#include "duplicates.h"

#include "occasiondate.h"

#include <QSet>

namespace {

QString occasionKey(const OccasionRecord& row)
{
    OccasionRecord date = row;
    // With the year cleared, a row's month and day read the same whatever year it holds.
    date.year.clear();
    QString month = row.month.trimmed();
    QString day = row.day.trimmed();
    if (const auto read = readOccasionDate(date)) {
        month = QString::number(read->month);
        day = QString::number(read->day);
    }
    const QChar separator(0x1f);
    return row.name.trimmed() + separator + row.occasion.trimmed() + separator + month + separator + day;
}

} // namespace

QList<bool> markDuplicates(const QList<OccasionRecord>& offered, const QList<OccasionRecord>& existing)
{
    QSet<QString> seen;
    for (const OccasionRecord& row : existing)
        seen.insert(occasionKey(row));
    QList<bool> duplicate;
    duplicate.reserve(offered.size());
    for (const OccasionRecord& row : offered) {
        const QString key = occasionKey(row);
        duplicate.append(seen.contains(key));
        // Inserting after the check leaves the first of repeated offered rows unmarked.
        seen.insert(key);
    }
    return duplicate;
}
