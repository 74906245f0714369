// Writes to an occasion list as fast as it can, until it is killed, for the crash-safety and
// concurrency runs:
//   listwriter add PATH    adds occasions the way the calendar window does (AddNew, fields, Update),
//                          each tenth due today, and edits earlier ones; prints each occasion's name
//                          once its save has returned
//   listwriter churn PATH  adds, changes and removes occasions that are never due, one save each;
//                          prints how many rounds it has made every hundred rounds
#include "connection.h"
#include "occasiondate.h"
#include "recordsource.h"

#include <QCoreApplication>
#include <QDate>
#include <cstdio>
#include <cstring>

namespace {

int add(const QString& path)
{
    RecordSource source;
    source.setDatabaseName(path);
    source.Refresh();
    const QDate today = QDate::currentDate();
    const QString month = monthText(today.month());
    std::vector<qint64> keys;
    for (int n = 0;; ++n) {
        source.AddNew();
        const bool due = n % 10 == 0;
        const QString name = QStringLiteral("Writer %1 %2").arg(QCoreApplication::applicationPid()).arg(n);
        source.setField(OccasionColumn::Name, name);
        source.setField(OccasionColumn::Occasion, QStringLiteral("Birthday"));
        source.setField(OccasionColumn::Month, due ? month : QStringLiteral("Jan"));
        source.setField(OccasionColumn::Day, due ? QString::number(today.day()) : QStringLiteral("1"));
        source.setField(OccasionColumn::Year, QStringLiteral("1970"));
        source.setField(OccasionColumn::ZuduzaIn, due ? QStringLiteral("0") : QStringLiteral("-1"));
        source.Update();
        keys.push_back(*source.currentKey());
        std::printf("%s\n", qPrintable(name));
        std::fflush(stdout);
        // And an edit of an earlier occasion, its Occasion only, so that due stays due.
        if (source.MoveToKey(keys[size_t(n) / 2])) {
            source.setField(OccasionColumn::Occasion, n % 2 ? QStringLiteral("Birthday") : QStringLiteral("Name day"));
            source.Update();
        }
    }
}

int churn(const QString& path)
{
    Connection connection(path);
    for (int n = 0;; ++n) {
        connection.execute(QStringLiteral("INSERT INTO Calender (Name, Occasion, Month, Day, Year, \"Zuduza in\") "
                                          "VALUES (?, 'Churn', 'Jan', '1', '1970', '-1')"),
            { QStringLiteral("Churn %1").arg(n) });
        connection.execute(QStringLiteral("UPDATE Calender SET Year = ? WHERE Occasion = 'Churn'"), { 1900 + n % 100 });
        if (n >= 50) // some fifty stay, so each change of them all is a sizeable write
            connection.execute(QStringLiteral("DELETE FROM Calender WHERE rowid = (SELECT min(rowid) FROM Calender "
                                              "WHERE Occasion = 'Churn')"));
        if (n % 100 == 0) {
            std::printf("%d\n", n);
            std::fflush(stdout);
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3 || (std::strcmp(argv[1], "add") != 0 && std::strcmp(argv[1], "churn") != 0)) {
        std::fprintf(stderr, "usage: listwriter add|churn PATH\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[2]);
    try {
        return std::strcmp(argv[1], "add") == 0 ? add(path) : churn(path);
    } catch (const StoreError& error) {
        std::fprintf(stderr, "listwriter: %s\n", qPrintable(error.description()));
        return 1;
    }
}
