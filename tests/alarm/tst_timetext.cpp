/*
 * Checks that TimeText reads a typed time, alone or with a date, under a given locale into an
 * optional QTime, and writes a time back as the clock shows it. The data-driven rows pair a locale
 * name with a text and the time expected, where an invalid QTime means the reader must refuse the
 * text. The round-trip test ties the writer to the reader over every locale Qt knows. The last
 * test shows that asClockText rewrites readable text and hands unreadable text back as it came.
 */
#include "strictwarnings.h"
#include "timetext.h"

#include <QTest>

class TestTimeText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and again before each data row, so this setup
    // covers every row.
    void init() { failOnUnexpectedWarnings(); }
    void read_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("time"); // invalid: not readable

        // Most rows use the US locale, so the designator and date order are those of English in
        // the United States.
        const QString us = QStringLiteral("en_US");
        QTest::newRow("12-hour, lower case") << us << "2:30 pm" << QTime(14, 30);
        QTest::newRow("12-hour with seconds") << us << "2:30:45 PM" << QTime(14, 30, 45);
        QTest::newRow("the message's example") << us << "11:59 AM" << QTime(11, 59);
        QTest::newRow("mixed case, no space") << us << "7:05Pm" << QTime(19, 5);
        QTest::newRow("hour and designator only") << us << "7 am" << QTime(7, 0);
        QTest::newRow("12 AM is midnight") << us << "12:00 AM" << QTime(0, 0);
        QTest::newRow("12 PM is noon") << us << "12:15 PM" << QTime(12, 15);
        QTest::newRow("24-hour") << us << "14:30" << QTime(14, 30);
        QTest::newRow("24-hour, late") << us << "23:59" << QTime(23, 59);
        QTest::newRow("24-hour with seconds") << us << "14:30:45" << QTime(14, 30, 45);
        QTest::newRow("surrounding spaces") << us << " 14:30 " << QTime(14, 30);
        // A date with no time is accepted and reads as midnight, as do the ISO date rows below.
        QTest::newRow("short date alone is midnight") << us << "3/6/25" << QTime(0, 0);
        QTest::newRow("short date, four-digit year") << us << "3/6/2025" << QTime(0, 0);
        QTest::newRow("date and time") << us << "3/6/2025 2:30 PM" << QTime(14, 30);
        QTest::newRow("time and date") << us << "14:30 3/6/2025" << QTime(14, 30);

        QTest::newRow("blank") << us << " " << QTime();
        QTest::newRow("empty") << us << "" << QTime();
        QTest::newRow("letters") << us << "abc" << QTime();
        // A bare hour is refused, while "7 am" is accepted, so an hour needs either minutes or a
        // designator after it.
        QTest::newRow("bare number") << us << "14" << QTime();
        QTest::newRow("hour out of range") << us << "24:00" << QTime();
        QTest::newRow("13 PM") << us << "13:00 PM" << QTime();
        QTest::newRow("minutes out of range") << us << "2:60 PM" << QTime();
        QTest::newRow("unknown designator") << us << "2:30 xm" << QTime();
        // An impossible date refuses the whole text rather than reading as midnight.
        QTest::newRow("impossible date") << us << "2/30/2025" << QTime();
        QTest::newRow("ISO date alone") << us << "2025-03-06" << QTime(0, 0);
        QTest::newRow("ISO date and time") << us << "2025-03-06 2:30 PM" << QTime(14, 30);
        // Unreadable words after a good date also refuse the text, so the date alone does not
        // carry it.
        QTest::newRow("ISO date and letters") << us << "2025-03-06 abc" << QTime();

        // Regional designators, and the English ones in any locale.
        QTest::newRow("Spanish designator") << "es_ES"
                                            << "2:30 p. m." << QTime(14, 30);
        QTest::newRow("English designator in Spanish") << "es_ES"
                                                       << "2:30 pm" << QTime(14, 30);
        QTest::newRow("Korean designator first") << "ko_KR" << QString::fromUtf8("오후 2:30") << QTime(14, 30);
        QTest::newRow("German short date") << "de_DE"
                                           << "06.03.25" << QTime(0, 0);
        // The day-month order of the US date does not match the German short date, so it is
        // refused there.
        QTest::newRow("US date in Germany") << "de_DE"
                                            << "3/6/25" << QTime();
        // The locale's own separator between hours and minutes.
        QTest::newRow("Finnish 24-hour") << "fi_FI"
                                         << "14.30" << QTime(14, 30);
        QTest::newRow("Finnish with seconds") << "fi_FI"
                                              << "14.30.45" << QTime(14, 30, 45);
        QTest::newRow("Finnish date and time") << "fi_FI"
                                               << "6.3.2025 14.30" << QTime(14, 30);
        QTest::newRow("Finnish date alone") << "fi_FI"
                                            << "6.3.2025" << QTime(0, 0);
        QTest::newRow("Finnish colon too") << "fi_FI"
                                           << "14:30" << QTime(14, 30);
        // A dot between hours and minutes is read only where the locale itself uses one, as in the
        // Finnish rows.
        QTest::newRow("no dot in English") << us << "14.30" << QTime();
        // Digits of the locale's own script, and ASCII ones where the clock writes others.
        QTest::newRow("Arabic-Indic digits") << "ar_EG" << QString::fromUtf8("٢:٣٠ م") << QTime(14, 30);
        QTest::newRow("ASCII digits in Arabic") << "ar_EG" << QString::fromUtf8("2:30 م") << QTime(14, 30);
        QTest::newRow("Devanagari 24-hour") << "mr_IN" << QString::fromUtf8("१४:३०") << QTime(14, 30);
        QTest::newRow("Persian date and time") << "fa_IR" << QString::fromUtf8("۲۰۲۵/۳/۶ ۱۴:۳۰") << QTime(14, 30);
    }
    void read()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QTime, time);
        // The locale is passed in explicitly, so the rows do not depend on the locale of the
        // machine running the test.
        const std::optional<QTime> read = TimeText::read(text, QLocale(locale));
        // Presence is compared first, so an invalid expected time demands std::nullopt, and the
        // value is compared only when something was read.
        QCOMPARE(read.has_value(), time.isValid());
        if (read)
            QCOMPARE(*read, time);
    }

    void clockText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        // The seconds are dropped rather than rounded: 14:30:59 gives "2:30 PM", not "2:31 PM".
        QTest::newRow("afternoon") << "en_US" << QTime(14, 30, 59) << "2:30 PM";
        QTest::newRow("midnight") << "en_US" << QTime(0, 5) << "12:05 AM";
        QTest::newRow("noon") << "en_US" << QTime(12, 0) << "12:00 PM";
        QTest::newRow("morning, no leading zero") << "en_US" << QTime(9, 7) << "9:07 AM";
        // en_GB writes its designator in lower case, and the clock text keeps it that way.
        QTest::newRow("locale's designator as written") << "en_GB" << QTime(14, 30) << "2:30 pm";
    }
    void clockText()
    {
        QFETCH(QString, locale);
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(TimeText::clockText(time, QLocale(locale)), text);
    }

    // What the clock shows, the reader reads back: in every locale, whatever its digits and designators.
    void clockTextReadsBack()
    {
        // These times cover the hour after midnight, a one-digit hour, noon, the afternoon and the
        // last minute of the day.
        const QList<QTime> times { QTime(0, 5), QTime(9, 7), QTime(12, 0), QTime(14, 30), QTime(23, 59) };
        QStringList failed;
        // Any language, any script and any territory together list every locale Qt has.
        for (const QLocale& locale :
            QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            for (const QTime& time : times) {
                const QString text = TimeText::clockText(time, locale);
                // A std::nullopt compares unequal to the time, so text the reader refuses counts
                // as a failure too.
                if (TimeText::read(text, locale) != time)
                    failed << QStringLiteral("%1: %2").arg(locale.name(), text);
            }
        }
        // Every failing locale is gathered into a single message instead of the test stopping at
        // the first one.
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
    }

    void unreadableComesBackUnchanged()
    {
        const QLocale us(QStringLiteral("en_US"));
        // Blank and null texts come back unchanged, while a readable text is rewritten in clock
        // form, here losing its seconds and taking the US upper-case designator.
        QCOMPARE(TimeText::asClockText(QStringLiteral(" "), us), QStringLiteral(" "));
        QCOMPARE(TimeText::asClockText(QString(), us), QString());
        QCOMPARE(TimeText::asClockText(QStringLiteral("2:30:45 pm"), us), QStringLiteral("2:30 PM"));
    }
};

// No widgets are needed, so the test runs under a QCoreApplication.
QTEST_GUILESS_MAIN(TestTimeText)
#include "tst_timetext.moc"
