/*
 * Round-trips dates through an OccasionRecord: setOccasionDate must write each date as exactly the
 * month, day and year texts listed, and readOccasionDate must give the same date back. The rows
 * cover both ends of the year, a missing year written as an empty text, Feb 29 with no year, and a
 * year below 1000 padded to four digits.
 */
#include "occasiondate.h"
#include "strictwarnings.h"

#include <QTest>

class TestOccasionDate : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void readsBackWhatItWrites_data();
    void readsBackWhatItWrites();
};

void TestOccasionDate::readsBackWhatItWrites_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("year"); // 0: not known
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("Jan") << 1 << 1 << 1970 << QStringList { "Jan", "1", "1970" };
    QTest::newRow("Mar") << 3 << 14 << 1970 << QStringList { "Mar", "14", "1970" };
    QTest::newRow("Sep") << 9 << 30 << 2001 << QStringList { "Sep", "30", "2001" };
    QTest::newRow("Dec") << 12 << 31 << 1999 << QStringList { "Dec", "31", "1999" };
    QTest::newRow("no year") << 7 << 4 << 0 << QStringList { "Jul", "4", "" };
    QTest::newRow("Feb 29 without a year") << 2 << 29 << 0 << QStringList { "Feb", "29", "" };
    QTest::newRow("a year before 1000") << 5 << 5 << 999 << QStringList { "May", "5", "0999" };
}

void TestOccasionDate::readsBackWhatItWrites()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, year);
    QFETCH(QStringList, texts);
    // A year of 0 in the data stands for no year, so it becomes std::nullopt; for example, the "no
    // year" row builds {7, 4, nullopt} and expects an empty year text.
    const OccasionDate date { month, day, year ? std::optional<int>(year) : std::nullopt };

    OccasionRecord row;
    setOccasionDate(row, date);
    // The written texts are checked before reading back, so a writer and reader that agreed on a
    // wrong format would still fail.
    QCOMPARE(QStringList({ row.month, row.day, row.year }), texts);
    QCOMPARE(readOccasionDate(row), std::optional<OccasionDate>(date));
}

QTEST_GUILESS_MAIN(TestOccasionDate)
#include "tst_occasiondate.moc"
