// Hostile files of a size where a reader that takes time in the square of the size needs minutes,
// and one in proportion to it well under a second. The results are checked here; the speed is
// guarded by this test's own short timeout.
#include "csvtable.h"
#include "strictwarnings.h"
#include "vcardreader.h"

#include <QDate>
#include <QTest>

namespace {

QString described(const OccasionRecord& row)
{
    return QStringList { row.name, row.occasion, row.month, row.day, row.year }.join('|');
}

} // namespace

class TestReaderScale : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void vCards_data();
    void vCards();
    void spreadsheet();
};

void TestReaderScale::vCards_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("lastRow");

    const QByteArray begin = "BEGIN:VCARD\r\nVERSION:3.0\r\n";
    const QByteArray end = "BDAY:1980-01-01\r\nEND:VCARD\r\n";
    const QString row = "Ann|Birthday|Jan|1|1980";
    QTest::newRow("a property name folded over many lines")
        << begin + "FN:Ann\r\nX-" + ("\r\n " + QByteArray(74, 'x')).repeated(200'000) + ":y\r\n" + end << 1 << row;
    QTest::newRow("parameters folded over many lines")
        << begin + "FN" + QByteArray("\r\n ;X=a").repeated(20'000) + ":Ann\r\n" + end << 1 << row;

    QByteArray dates = "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann\r\n";
    const QDate first(1900, 1, 1);
    const int days = 40'000;
    for (int day = 0; day < days; ++day)
        dates += "BDAY:" + first.addDays(day).toString(Qt::ISODate).toLatin1() + "\r\n";
    QTest::newRow("one card with many dates") << dates + "END:VCARD\r\n" << days << "Ann|Birthday|Jul|7|2009";
}

void TestReaderScale::vCards()
{
    QFETCH(QByteArray, file);
    QFETCH(int, rows);
    QFETCH(QString, lastRow);

    const VCardImport read = readVCards(file);
    QCOMPARE(read.cards, 1);
    QCOMPARE(read.skipped.unreadable, 0);
    QCOMPARE(read.rows.size(), rows);
    QCOMPARE(described(read.rows.last()), lastRow);
}

void TestReaderScale::spreadsheet()
{
    // Many fields, many blank rows, then a quote that runs to the end over many lines.
    const QByteArray file = "Name,Occasion,Month,Day,Year,Zuduza in\r\nx" + QByteArray(1'000'000, ',') + "\r\n"
        + QByteArray(",,,,,\r\n").repeated(100'000) + "\"Ann" + QByteArray("\r").repeated(500'000);
    const CsvImport read = readCsv(file);
    QVERIFY(read.hasHeader);
    QVERIFY(read.rows.isEmpty());
    QCOMPARE(read.skipped.unreadable, 2);
    QCOMPARE(read.skipped.blank, 100'000);
    QCOMPARE(read.unclosedQuoteLine, 100'003);
}

QTEST_GUILESS_MAIN(TestReaderScale)
#include "tst_readerscale.moc"
