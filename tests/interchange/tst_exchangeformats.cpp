#include "exchangeformats.h"
#include "occasionfixture.h"
#include "strictwarnings.h"

#include <QSet>
#include <QTest>

#include <stdexcept>

// The table the File menu and the import and export commands are built from: a row that lacks what
// its menu entries and messages need, or a writer whose file its own reader cannot take back, shows
// here before it shows to a person.
class TestExchangeFormats : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void eachFormatCarriesWhatItsEntriesSay_data();
    void eachFormatCarriesWhatItsEntriesSay();
    void readsBackWhatItWrites_data();
    void readsBackWhatItWrites();
    void namesFindTheirFormat();
};

void TestExchangeFormats::eachFormatCarriesWhatItsEntriesSay_data()
{
    QTest::addColumn<QString>("name");
    for (const ExchangeFormat& format : exchangeFormats())
        QTest::newRow(qPrintable(format.name)) << format.name;
}

void TestExchangeFormats::eachFormatCarriesWhatItsEntriesSay()
{
    QFETCH(QString, name);
    const ExchangeFormat& format = exchangeFormat(name);
    QVERIFY(format.read || format.write);
    // The chooser offers files ending in the suffix a saved file is given.
    QVERIFY(!format.suffix.isEmpty());
    const QStringList patterns = format.filter.section(QLatin1Char('|'), 1, 1).split(QLatin1Char(';'));
    QVERIFY(patterns.contains(QStringLiteral("*.") + format.suffix));
    QVERIFY(format.filter.endsWith(QLatin1Char('|')));
    if (format.read) {
        QVERIFY(format.importCaption.contains(QLatin1Char('&')));
        QVERIFY(!format.importTitle.isEmpty());
        QVERIFY(!format.importFailure.isEmpty());
        QVERIFY(QByteArrayView(format.unreadable.one).startsWith("1 "));
        QVERIFY(QByteArrayView(format.unreadable.many).startsWith("%n "));
        QCOMPARE(format.unreadable.text(1), QString::fromUtf8(format.unreadable.one));
        QVERIFY(format.unreadable.text(2).startsWith(QLatin1String("2 ")));
        QVERIFY(format.refusal.isEmpty() || format.refusal.contains(QLatin1String("%1")));
    }
    if (format.write) {
        QVERIFY(format.exportCaption.contains(QLatin1Char('&')));
        QVERIFY(!format.exportFailure.isEmpty());
    }
}

void TestExchangeFormats::readsBackWhatItWrites_data()
{
    QTest::addColumn<QString>("name");
    for (const ExchangeFormat& format : exchangeFormats()) {
        if (format.read && format.write)
            QTest::newRow(qPrintable(format.name)) << format.name;
    }
}

void TestExchangeFormats::readsBackWhatItWrites()
{
    QFETCH(QString, name);
    const ExchangeFormat& format = exchangeFormat(name);
    // Real dates only, so that no format has a reason to leave a row out.
    const QList<OccasionRecord> rows = {
        occasion(),
        occasion("Leap, \"the\" one", "Birthday", "Feb", "29", "1980", ""),
        occasion("Zoë", "Name day\nand more", "Dec", "31", "", "3"),
    };
    const FormatWriting file = format.write(rows, Feb29Rule::ObservedOnMar1, QDateTime(QDate(2026, 1, 1), QTime(8, 0)));
    QCOMPARE(file.written, int(rows.size()));
    QCOMPARE(file.skipped.noRealDate, 0);

    const FormatReading back = format.read(file.bytes);
    QVERIFY(!back.refused);
    QCOMPARE(back.skipped.unreadable, 0);
    QCOMPARE(back.rows, rows);
}

void TestExchangeFormats::namesFindTheirFormat()
{
    QSet<QString> names;
    for (const ExchangeFormat& format : exchangeFormats()) {
        QCOMPARE(&exchangeFormat(format.name), &format);
        names << format.name;
    }
    QCOMPARE(names.size(), exchangeFormats().size());
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, exchangeFormat(u"Fax"));
}

QTEST_GUILESS_MAIN(TestExchangeFormats)
#include "tst_exchangeformats.moc"
