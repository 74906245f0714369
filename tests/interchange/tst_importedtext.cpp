/*
 * Checks that imported text is cleaned before use. withoutControls drops C0, DEL, C1 and bidi
 * control characters and turns each line break or tab into one space. cleanImportedRows drops any
 * row whose name or occasion is longer than 255 characters after that cleaning, and adds each
 * dropped card or row once to skipped.tooLong. Each long-text case reads its file through
 * exchangeFormat(format).read and requires that nothing was unreadable, so length alone explains
 * what is dropped. It then compares the kept names in order.
 */
#include "exchangeformats.h"
#include "importedtext.h"
#include "strictwarnings.h"

#include <QTest>

// Imported texts hold only what a typed text can: no control or bidi characters, and no field longer
// than a list's texts are meant to be.
class TestImportedText : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init before every test function, so a warning logged by the code under test
    // fails that row.
    void init() { failOnUnexpectedWarnings(); }

    void controlsAreRemoved_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clean");
        QTest::newRow("plain") << QStringLiteral("Zoë Ann") << QStringLiteral("Zoë Ann");
        QTest::newRow("C0 and DEL") << QStringLiteral("A\u0000n\u001b[2Jn\u0007\u0008\u007f")
                                    << QStringLiteral("An[2Jn");
        // C1 characters go the same way, and the "1m" after the second one is kept.
        QTest::newRow("C1") << QStringLiteral("A\u0085n\u009b1mn") << QStringLiteral("An1mn");
        // Bidi characters are removed wherever they stand, the first one included.
        QTest::newRow("bidi") << QStringLiteral("\u202eAnn\u202a\u202c\u2066x\u2069") << QStringLiteral("Annx");
        // A CR LF pair becomes a single space, not two, and a lone CR, LF or tab each become one
        // space.
        QTest::newRow("line breaks and tabs")
            << QStringLiteral("Name day\r\nand\rmore\nor\tless") << QStringLiteral("Name day and more or less");
    }
    void controlsAreRemoved()
    {
        QFETCH(QString, text);
        QFETCH(QString, clean);
        QCOMPARE(withoutControls(text), clean);
    }

    // A text over 255 characters, counted after cleaning, leaves out its whole card or row.
    void longTextsLeaveOutTheirItem_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("tooLong");
        // 255 is the longest length kept, so over, at 256, is the shortest length dropped.
        const QByteArray longest(255, 'a');
        const QByteArray over = longest + 'a';
        // Each card has a name and two dates, so it yields two rows and its name is expected twice
        // in the kept list.
        const QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:%1\r\nBDAY:1970-03-14\r\n"
                                "X-ANNIVERSARY:2000-06-02\r\nEND:VCARD\r\n";
        QTest::newRow("card at the limit")
            << "Contacts" << QByteArray(card).replace("%1", longest) << QStringList(2, QString(longest)) << 0;
        // Both of the card's rows go, and it counts once.
        QTest::newRow("card over it") << "Contacts"
                                      << QByteArray(card).replace("%1", "Bob") + QByteArray(card).replace("%1", over)
                + QByteArray(card).replace("%1", "Cy")
                                      << QStringList { "Bob", "Bob", "Cy", "Cy" } << 1;
        // The escape and bell make the raw name 257 characters, but they are removed before
        // counting, so 255 remain and both rows stay.
        QTest::newRow("controls do not count") << "Contacts" << QByteArray(card).replace("%1", longest + "\x1b\x07")
                                               << QStringList(2, QString(longest)) << 0;
        const QByteArray header = "Name,Occasion,Month,Day,Year,Zuduza in\r\n";
        // The second row has an over-long name and the third an over-long occasion. Both rows go
        // and each counts once, so tooLong is 2 and only the first and last names are kept.
        QTest::newRow("rows") << "Spreadsheet"
                              << header + "Ann,Birthday,Mar,14,,\r\n" + over + ",Birthday,Mar,14,,\r\n" + "Bob," + over
                + ",Mar,14,,\r\nCy,Birthday,Mar,14,,\r\n"
                              << QStringList { "Ann", "Cy" } << 2;
    }
    void longTextsLeaveOutTheirItem()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, names);
        QFETCH(int, tooLong);
        FormatReading reading = exchangeFormat(format).read(file);
        QCOMPARE(reading.skipped.unreadable, 0);

        // Cleaning works on reading in place, changing both its rows and its skipped.tooLong
        // count.
        cleanImportedRows(reading);

        QStringList kept;
        for (const OccasionRecord& row : reading.rows)
            kept << row.name;
        QCOMPARE(kept, names);
        QCOMPARE(reading.skipped.tooLong, tooLong);
    }
};

QTEST_GUILESS_MAIN(TestImportedText)
#include "tst_importedtext.moc"
