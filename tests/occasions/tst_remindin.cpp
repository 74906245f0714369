/*
 * Checks readRemindIn, which turns a "Zuduza in" text into a whole number or into nothing, under
 * an English and a German locale. Each data row gives a text and the value expected in each
 * locale, with kUnreadable marking no value. reads runs both locales, then checks that the
 * one-argument form matches the system locale and that the UTF-8 string_view form agrees with the
 * QString form.
 */
#include "remindin.h"
#include "strictwarnings.h"

#include <QLocale>
#include <QTest>

namespace {

// A marker outside the accepted range of -32768 to 32767, so no real result can equal it.
constexpr int kUnreadable = -99999;

} // namespace

class TestRemindIn : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void reads_data();
    void reads();
};

// What an English and a German user's "Zuduza in" means: their own number format first, then the C form.
void TestRemindIn::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("english");
    QTest::addColumn<int>("german");

    QTest::newRow("whole") << "10" << 10 << 10;
    QTest::newRow("zero") << "0" << 0 << 0;
    QTest::newRow("negative") << "-1" << -1 << -1;
    QTest::newRow("blanks around") << " 7 " << 7 << 7;
    QTest::newRow("leading zeros") << "007" << 7 << 7;
    // Halves round to even: 10.5 gives 10, 11.5 gives 12, and -2.5 gives -2.
    QTest::newRow("half to even, down") << "10.5" << 10 << 10;
    QTest::newRow("half to even, up") << "11.5" << 12 << 12;
    QTest::newRow("negative half") << "-2.5" << -2 << -2;
    QTest::newRow("below a half") << "2.49" << 2 << 2;
    QTest::newRow("a German half") << "2,5" << kUnreadable << 2;
    QTest::newRow("exponent") << "1e2" << 100 << 100;
    // A group separator counts only in the locale that uses it. English reads "1.000" as the
    // decimal 1.000, giving 1, and German reads "1,000" as 1,000 decimal, also giving 1. "1,000.5"
    // is 1000.5 in either locale, which rounds to even as 1000.
    QTest::newRow("English thousands") << "1,000" << 1000 << 1;
    QTest::newRow("German thousands") << "1.000" << 1 << 1000;
    QTest::newRow("thousands and a fraction") << "1,000.5" << 1000 << 1000;
    QTest::newRow("largest") << "32767" << 32767 << 32767;
    QTest::newRow("smallest") << "-32768" << -32768 << -32768;
    QTest::newRow("past the largest") << "32768" << kUnreadable << kUnreadable;
    QTest::newRow("past the smallest") << "-32769" << kUnreadable << kUnreadable;
    // Rounding comes before the range check: 32767.5 rounds to the even 32768, which is out of
    // range.
    QTest::newRow("rounds past the largest") << "32767.5" << kUnreadable << kUnreadable;
    QTest::newRow("more digits than the fast path takes") << "1234567" << kUnreadable << kUnreadable;
    QTest::newRow("empty") << "" << kUnreadable << kUnreadable;
    QTest::newRow("one blank") << " " << kUnreadable << kUnreadable;
    QTest::newRow("a lone minus") << "-" << kUnreadable << kUnreadable;
    QTest::newRow("words") << "ten" << kUnreadable << kUnreadable;
    QTest::newRow("a number and words") << "10 days" << kUnreadable << kUnreadable;
    QTest::newRow("not a number") << "nan" << kUnreadable << kUnreadable;
    QTest::newRow("infinite") << "inf" << kUnreadable << kUnreadable;
    // Megabytes of text are no number, even where blanks surround one: turned down before any reading.
    QTest::newRow("a number in a megabyte of blanks") << "5" + QString(1 << 20, ' ') << kUnreadable << kUnreadable;
}

void TestRemindIn::reads()
{
    QFETCH(QString, text);
    QFETCH(int, english);
    QFETCH(int, german);
    for (const auto& [locale, expected] : { std::pair { QLocale::English, english }, { QLocale::German, german } }) {
        const auto read = readRemindIn(text, QLocale(locale));
        // A value must be present exactly when the row expects a number.
        QCOMPARE(read.has_value(), expected != kUnreadable);
        if (read)
            QCOMPARE(int(*read), expected);
    }
    // Without a locale, the system's; the stored UTF-8 reads as the window's text does.
    const QByteArray utf8 = text.toUtf8();
    const auto bySystem = readRemindIn(text, QLocale::system());
    QCOMPARE(readRemindIn(text), bySystem);
    // The string_view is built from the UTF-8 bytes with an explicit size, so the text need not
    // end in a null byte.
    QCOMPARE(readRemindIn(std::string_view(utf8.constData(), utf8.size())), bySystem);
}

QTEST_GUILESS_MAIN(TestRemindIn)
#include "tst_remindin.moc"
