/*
 * Each function works on a Connection of its own, which its destructor closes on return or throw.
 * readOccasions fills one record per row of a table snapshot, in kOccasionColumns order, and
 * addOccasions inserts every given record within one write transaction.
 */
#include "occasionbatch.h"

#include "connection.h"

#include <QStringList>
#include <QVariantList>

QList<OccasionRecord> readOccasions(const QString& path)
{
    Connection connection(path, OpenMode::ReadOnly);
    QStringList columns;
    for (const OccasionColumn column : kOccasionColumns)
        columns << columnName(column);
    auto rows = connection.openTableSnapshot(columns);
    QList<OccasionRecord> result;
    for (; !rows->isEOF(); rows->MoveNext()) {
        OccasionRecord row;
        for (const OccasionColumn column : kOccasionColumns)
            row.text(column) = rows->value(columnName(column));
        result << row;
    }
    return result;
}

void addOccasions(const QString& path, const QList<OccasionRecord>& rows)
{
    Connection connection(path);
    // IMMEDIATE takes the write lock at once, so a busy file fails here, before any row is written.
    connection.execute(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        for (const OccasionRecord& row : rows) {
            QVariantList values;
            for (const OccasionColumn column : kOccasionColumns)
                values << row.text(column);
            // The values bind to ?1 to ?6 in kOccasionColumns order, so the column list in this
            // statement has to follow that same order.
            connection.execute(QStringLiteral("INSERT INTO Calender (Name, Occasion, Month, Day, Year, \"Zuduza in\") "
                                              "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
                values);
        }
        connection.execute(QStringLiteral("COMMIT"));
    } catch (...) {
        try {
            // A failing ROLLBACK is swallowed here, so the rethrow below passes on the first
            // failure rather than this one.
            connection.execute(QStringLiteral("ROLLBACK"));
        } catch (const StoreError&) {
            // Closing the connection rolls back what is left all the same.
        }
        throw;
    }
}
