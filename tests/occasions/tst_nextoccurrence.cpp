/*
 * Checks ComputeNextOccurrence(month, day, year, today, texts, rule). It takes a month given as a
 * capitalised three-letter name, a day and an optional year, and returns the days until the next
 * occurrence from today (0 when it is today) with the ordinal. It returns nothing when the input
 * does not parse or the date does not exist. The ordinal is the occurrence's year minus the given
 * year, so it is 0 or negative for this or a future year, and absent with no year. 29 February
 * falls on 28 February in common years unless Feb29Rule::ObservedOnMar1 is passed. The sentence
 * tests cover upcoming, today and past wording.
 */
#include "nextoccurrence.h"
#include "strictwarnings.h"

#include <QTest>
#include <limits>

namespace {

// Stands in the table for an occasion without a year, which has no ordinal.
constexpr int kNoOrdinal = std::numeric_limits<int>::min();

} // namespace

class TestNextOccurrence : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void computes_data();
    void computes();
    void feb29ObservedOnMar1_data();
    void feb29ObservedOnMar1();
    void fails_data();
    void fails();
    void keepsTheWorkingTexts();
    void sentences();
    void pastSentence_data();
    void pastSentence();
    void pastSentencesFromUtf8();
};

void TestNextOccurrence::computes_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("ordinal");
    QTest::addColumn<int>("daysUntil");

    // From 2025-03-06 to 03-14 is 8 days, and the ordinal is 2025 − 1970 = 55.
    QTest::newRow("8 days ahead") << "Mar"
                                  << "14"
                                  << "1970" << QDate(2025, 3, 6) << 55 << 8;
    QTest::newRow("today") << "Mar"
                           << "14"
                           << "1970" << QDate(2025, 3, 14) << 55 << 0;
    // The next one is on 2026-03-14, 359 real days ahead, and its ordinal is 2026 − 1970 = 56.
    QTest::newRow("passed 6 days ago: true count to next year") << "Mar"
                                                                << "14"
                                                                << "1970" << QDate(2025, 3, 20) << 56 << 359;
    QTest::newRow("yesterday") << "Mar"
                               << "14"
                               << "1970" << QDate(2025, 3, 15) << 56 << 364;
    // From 2025-12-20 to 2026-01-05 is 11 + 5 = 16 days, and the ordinal is 2026 − 2000 = 26.
    QTest::newRow("next one across the year end") << "Jan"
                                                  << "5"
                                                  << "2000" << QDate(2025, 12, 20) << 26 << 16;
    QTest::newRow("new year's eve, Jan 1 tomorrow") << "Jan"
                                                    << "1"
                                                    << "2000" << QDate(2024, 12, 31) << 25 << 1;
    QTest::newRow("Dec 31 on Jan 1") << "Dec"
                                     << "31"
                                     << "1990" << QDate(2025, 1, 1) << 35 << 364;
    // From 2023-03-02 to 2024-03-01 spans 29 February 2024, giving 365 days rather than 364.
    QTest::newRow("passed, leap day in between") << "Mar"
                                                 << "1"
                                                 << "1990" << QDate(2023, 3, 2) << 34 << 365;
    // From 2024-02-28, the days to 1 March pass over 29 February, so the count is 2.
    QTest::newRow("across Feb 29 of a leap year") << "Mar"
                                                  << "1"
                                                  << "1990" << QDate(2024, 2, 28) << 34 << 2;
    QTest::newRow("this year: ordinal 0") << "Mar"
                                          << "14"
                                          << "2025" << QDate(2025, 3, 4) << 0 << 10;
    // A year still to come does not move the date: this year's occurrence is counted, with ordinal
    // 2025 − 2028 = −3.
    QTest::newRow("future year: negative ordinal") << "Mar"
                                                   << "14"
                                                   << "2028" << QDate(2025, 3, 4) << -3 << 10;
    QTest::newRow("Feb 29 in a leap year") << "Feb"
                                           << "29"
                                           << "1980" << QDate(2024, 2, 1) << 44 << 28;
    // 2025 has no 29 February, so the date falls on 28 February: 27 days from 1 February.
    QTest::newRow("Feb 29 observed on Feb 28") << "Feb"
                                               << "29"
                                               << "1980" << QDate(2025, 2, 1) << 45 << 27;
    QTest::newRow("Feb 29 today as Feb 28") << "Feb"
                                            << "29"
                                            << "1980" << QDate(2025, 2, 28) << 45 << 0;
    // From 2025-03-01, the next date is 2026-02-28, which is 365 − 1 = 364 days away, with ordinal
    // 46.
    QTest::newRow("Feb 29 passed, next year no leap") << "Feb"
                                                      << "29"
                                                      << "1980" << QDate(2025, 3, 1) << 46 << 364;
    // From 2027-03-01, the next date is 2028-02-29, which is 366 − 1 = 365 days away, with ordinal
    // 48.
    QTest::newRow("Feb 29 passed, next year leap") << "Feb"
                                                   << "29"
                                                   << "1980" << QDate(2027, 3, 1) << 48 << 365;
    // Blanks around the month and day are trimmed before parsing.
    QTest::newRow("blanks beside separators") << "Mar "
                                              << " 14 "
                                              << "1970" << QDate(2025, 3, 6) << 55 << 8;
    QTest::newRow("day with a leading zero") << "Mar"
                                             << "04"
                                             << "1970" << QDate(2025, 3, 1) << 55 << 3;
    QTest::newRow("no year: ahead") << "Mar"
                                    << "14"
                                    << "" << QDate(2025, 3, 9) << kNoOrdinal << 5;
    QTest::newRow("no year: today") << "Mar"
                                    << "14"
                                    << "" << QDate(2025, 3, 14) << kNoOrdinal << 0;
    // Without a year, 29 February also falls on 28 February in a common year.
    QTest::newRow("no year: Feb 29 on Feb 28 of a common year") << "Feb"
                                                                << "29"
                                                                << "" << QDate(2025, 2, 28) << kNoOrdinal << 0;
}

void TestNextOccurrence::computes()
{
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, year);
    QFETCH(QDate, today);

    // today is passed in, so the results never depend on the clock.
    const auto next = ComputeNextOccurrence(month, day, year, today);
    QVERIFY(next.has_value());
    // value_or maps a missing ordinal to the sentinel, so one column covers both cases.
    QTEST(next->ordinal.value_or(kNoOrdinal), "ordinal");
    QTEST(next->daysUntil, "daysUntil");
}

// The other rule for 29 February, beside the default's answer on the same day: only common years differ.
void TestNextOccurrence::feb29ObservedOnMar1_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("ordinal");
    QTest::addColumn<int>("daysUntil");
    QTest::addColumn<int>("feb28Ordinal");
    QTest::addColumn<int>("feb28DaysUntil");

    // In a common year, 28 February is the day before 1 March under ObservedOnMar1 but the day
    // itself by default. Each row pairs the two answers for the same today.
    QTest::newRow("common year, Feb 28: tomorrow") << QDate(2025, 2, 28) << 45 << 1 << 45 << 0;
    QTest::newRow("common year, Mar 1: today") << QDate(2025, 3, 1) << 45 << 0 << 46 << 364;
    QTest::newRow("leap year, Feb 28: Feb 29 tomorrow") << QDate(2024, 2, 28) << 44 << 1 << 44 << 1;
    // From 2024-03-01, ObservedOnMar1 waits until 2025-03-01, 365 days away, while the default's
    // 2025-02-28 is 364 days away; both give ordinal 45.
    QTest::newRow("leap year, Mar 1: next on Mar 1") << QDate(2024, 3, 1) << 45 << 365 << 45 << 364;
}

void TestNextOccurrence::feb29ObservedOnMar1()
{
    QFETCH(QDate, today);

    const auto byDefault = ComputeNextOccurrence("Feb", "29", "1980", today);
    QVERIFY(byDefault.has_value());
    QTEST(byDefault->ordinal.value(), "feb28Ordinal");
    QTEST(byDefault->daysUntil, "feb28DaysUntil");

    // nullptr means no working texts are wanted.
    const auto next = ComputeNextOccurrence("Feb", "29", "1980", today, nullptr, Feb29Rule::ObservedOnMar1);
    QVERIFY(next.has_value());
    QTEST(next->ordinal.value(), "ordinal");
    QTEST(next->daysUntil, "daysUntil");
}

void TestNextOccurrence::fails_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("year");

    // 29 February fails when the given year has none, though it is accepted with no year.
    QTest::newRow("Feb 29 of a year without it") << "Feb"
                                                 << "29"
                                                 << "1981";
    QTest::newRow("Apr 31") << "Apr"
                            << "31"
                            << "1970";
    QTest::newRow("empty month") << ""
                                 << "14"
                                 << "1970";
    // The month must match exactly: lower case, a full name and a number all fail.
    QTest::newRow("lower-case month") << "mar"
                                      << "14"
                                      << "1970";
    QTest::newRow("full month name") << "March"
                                     << "14"
                                     << "1970";
    QTest::newRow("month number") << "3"
                                  << "14"
                                  << "1970";
    QTest::newRow("empty day") << "Mar"
                               << ""
                               << "1970";
    QTest::newRow("day 0") << "Mar"
                           << "0"
                           << "1970";
    QTest::newRow("day not a number") << "Mar"
                                      << "x"
                                      << "1970";
    // Only whole digits count as a day, so "14.0" fails.
    QTest::newRow("fractional day") << "Mar"
                                    << "14.0"
                                    << "1970";
    QTest::newRow("two-digit year") << "Mar"
                                    << "14"
                                    << "70";
    // A year of only a blank is not treated as empty, and fails.
    QTest::newRow("blank year") << "Mar"
                                << "14"
                                << " ";
    QTest::newRow("no year, no such day") << "Feb"
                                          << "30"
                                          << "";
    QTest::newRow("extra separator") << "Mar"
                                     << "14/1"
                                     << "1970";
    // A day too large for any integer fails instead of wrapping.
    QTest::newRow("huge day") << "Mar"
                              << "99999999999999999999"
                              << "1970";
}

void TestNextOccurrence::fails()
{
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, year);
    QVERIFY(!ComputeNextOccurrence(month, day, year, QDate(2025, 3, 6)).has_value());
}

void TestNextOccurrence::keepsTheWorkingTexts()
{
    // ComputeNextOccurrence fills the texts through the pointer passed to it.
    OccurrenceTexts texts;
    QVERIFY(ComputeNextOccurrence("Mar", "14", "1970", QDate(2025, 3, 6), &texts));
    QCOMPARE(texts.currentYear, "2025");
    QCOMPARE(texts.occasionDate, "Mar/14/1970");
    // This exact spacing, " / " after the month and none before the year, is what the comparison
    // expects.
    QCOMPARE(texts.thisYearsDate, "Mar / 14/2025");

    // Also a failed computation leaves the texts it was given.
    QVERIFY(!ComputeNextOccurrence("Apr", "31", "1970", QDate(2025, 3, 6), &texts));
    QCOMPARE(texts.occasionDate, "Apr/31/1970");
}

void TestNextOccurrence::sentences()
{
    const OccasionRecord ann { "Ann", "Birthday", "Mar", "14", "1970", "10" };
    // The ordinal is printed bare and may be 0 or negative. "Days" is used for every count, and a
    // missing ordinal drops the number and its blank.
    QCOMPARE(inDaysSentence(ann, NextOccurrence { 55, 8 }), "Ann's 55 Birthday in 8 Days");
    QCOMPARE(inDaysSentence(ann, NextOccurrence { 55, 0 }), "Ann's 55 Birthday in 0 Days");
    QCOMPARE(inDaysSentence(ann, NextOccurrence { -3, 1 }), "Ann's -3 Birthday in 1 Days");
    QCOMPARE(inDaysSentence(ann, NextOccurrence { std::nullopt, 5 }), "Ann's Birthday in 5 Days");
    QCOMPARE(todaySentence(ann), "Ann's Birthday is Today!");
    const OccasionRecord empty;
    // Empty fields keep the punctuation and leave two blanks around the empty occasion.
    QCOMPARE(todaySentence(empty), "'s  is Today!");
}

void TestNextOccurrence::pastSentence_data()
{
    QTest::addColumn<int>("ordinal");
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<QString>("text");
    // Suffixes follow the last digit (1st, 2nd, 3rd), except for 11 to 13 and 111, which take th.
    // 0 and negative numbers get no suffix.
    QTest::newRow("55th") << 55 << 3 << "Ann's 55th Birthday was 3 Days ago";
    QTest::newRow("1st, Days for one") << 1 << 1 << "Ann's 1st Birthday was 1 Days ago";
    QTest::newRow("2nd") << 2 << 60 << "Ann's 2nd Birthday was 60 Days ago";
    QTest::newRow("3rd") << 3 << 2 << "Ann's 3rd Birthday was 2 Days ago";
    QTest::newRow("4th") << 4 << 2 << "Ann's 4th Birthday was 2 Days ago";
    QTest::newRow("11th") << 11 << 2 << "Ann's 11th Birthday was 2 Days ago";
    QTest::newRow("12th") << 12 << 2 << "Ann's 12th Birthday was 2 Days ago";
    QTest::newRow("13th") << 13 << 2 << "Ann's 13th Birthday was 2 Days ago";
    QTest::newRow("21st") << 21 << 2 << "Ann's 21st Birthday was 2 Days ago";
    QTest::newRow("22nd") << 22 << 2 << "Ann's 22nd Birthday was 2 Days ago";
    QTest::newRow("111th") << 111 << 2 << "Ann's 111th Birthday was 2 Days ago";
    QTest::newRow("0 stands bare") << 0 << 2 << "Ann's 0 Birthday was 2 Days ago";
    QTest::newRow("negative stands bare") << -3 << 2 << "Ann's -3 Birthday was 2 Days ago";
}

void TestNextOccurrence::pastSentence()
{
    QFETCH(int, ordinal);
    QFETCH(int, daysAgo);
    const OccasionRecord ann { "Ann", "Birthday", "Mar", "14", "1970", "10" };
    // The qualifier reaches the free function, which the slot of the same name hides inside the
    // class.
    QTEST(::pastSentence(ann, ordinal, daysAgo), "text");
}

// The missed list appends its sentences to one text from the names as stored: letters beyond ASCII take
// fewer units than bytes there, and the text before stays as it was.
void TestNextOccurrence::pastSentencesFromUtf8()
{
    QString text = "Ann's 55th Birthday was 3 Days ago\n";
    // The names come in as UTF-8 bytes: the ë takes 2 bytes but 1 unit, and the cake emoji takes 4
    // bytes but 2 units.
    appendPastSentence(text, "Zo\u00eb", "Geburtstag \U0001F382", 7, 12);
    text += '\n';
    // With no ordinal and an empty occasion, only the two blanks between "'s" and "was" are left.
    appendPastSentence(text, "\u0645\u0631\u064a\u0645", "", std::nullopt, 1);
    QCOMPARE(text,
        QString("Ann's 55th Birthday was 3 Days ago\nZo\u00eb's 7th Geburtstag \U0001F382 was 12 Days ago\n"
                "\u0645\u0631\u064a\u0645's  was 1 Days ago"));
}

QTEST_GUILESS_MAIN(TestNextOccurrence)
#include "tst_nextoccurrence.moc"
