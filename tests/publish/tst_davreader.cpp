#include "davreader.h"
#include "strictwarnings.h"

#include <QFile>
#include <QTest>

namespace {

// The fuzz harness's seeds are answers as servers send them: read here for what they say.
QByteArray answer(const char* name)
{
    QFile file(qEnvironmentVariable("ZUDUZA_DAV_ANSWERS") + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return file.readAll();
}

const QUrl kCollection(QStringLiteral("https://example.org/dav/calendars/alice/zuduza/"));
const QString kOwn = QStringLiteral("zuduza-0123456789abcdef0123456789abcdef.ics");

} // namespace

// What a server's XML says, read with no server: the items of a listing, the way to the collection, a
// stale token.
class TestDavReader : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnUnexpectedWarnings(); }

    // Only the items directly in the collection are listed, by the last segment of their decoded path,
    // with their ETags as sent and whether a sync report says they are gone; the collection itself, a
    // subcollection, what lies below it and what lies elsewhere are not. Whatever prefix the server
    // chose, the namespace decides.
    void listingNamesTheCollectionsItems_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("items"); // name etag, "gone" when gone
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<bool>("readable");
        QTest::newRow("whole, default namespace")
            << "sync-first" << QStringList { kOwn + " \"a1\"", "someone-else.ics W/\"weak\"" }
            << QByteArray("http://example.org/ns/sync/1234") << true;
        QTest::newRow("changes since a token")
            << "sync-changes" << QStringList { kOwn + "  gone", "zuduza-fedcba9876543210fedcba9876543210-2.ics \"b7\"" }
            << QByteArray("data:,5") << true;
        QTest::newRow("PROPFIND, others' properties and places")
            << "propfind-depth1"
            << QStringList { QStringLiteral("Jo\u00ebl birthday.ics \"e\""),
                   "zuduza-00000000000000000000000000000000.ics " }
            << QByteArray() << true;
        QTest::newRow("cut short") << "cut-short" << QStringList { kOwn + " \"a1\"" } << QByteArray() << false;
        QTest::newRow("an HTML page") << "not-xml" << QStringList() << QByteArray() << false;
        // A CR LF in an ETag would inject a header into the request that sends it back.
        QTest::newRow("an ETag with control characters")
            << "etag-control" << QStringList { kOwn + " \"a1\"" } << QByteArray() << false;
    }
    void listingNamesTheCollectionsItems()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, items);
        QFETCH(QByteArray, token);
        QFETCH(bool, readable);
        const DavReader::Listing listing = DavReader::readListing(answer(qPrintable(file)), kCollection);
        QStringList read;
        for (const ICalendarServer::Item& item : listing.items)
            read << item.name + QLatin1Char(' ') + QString::fromUtf8(item.etag) + (item.gone ? " gone" : "");
        QCOMPARE(read, items);
        QCOMPARE(listing.token, token);
        QCOMPARE(listing.readable, readable);
        QCOMPARE(listing.error.isEmpty(), readable);
    }

    // A Depth 0 answer: whether the URL is a calendar or is missing, else the user's principal and the
    // first calendar home, as the way to the suite's collection.
    void resourceLeadsToTheCollection_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("calendar");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("principal");
        QTest::addColumn<QString>("home");
        QTest::newRow("a calendar") << "discovery-calendar" << true << false << "/dav/principals/alice/"
                                    << "";
        QTest::newRow("the principal") << "discovery-principal" << false << false << "/dav/principals/alice/"
                                       << "";
        QTest::newRow("two homes") << "discovery-homes" << false << false << ""
                                   << "/dav/calendars/alice/";
        QTest::newRow("missing, in a 207") << "missing-in-207" << false << true << ""
                                           << "";
        QTest::newRow("a listing") << "sync-first" << true << false << ""
                                   << "";
    }
    void resourceLeadsToTheCollection()
    {
        QFETCH(QString, file);
        QFETCH(bool, calendar);
        QFETCH(bool, missing);
        QFETCH(QString, principal);
        QFETCH(QString, home);
        const DavReader::Resource resource = DavReader::readResource(answer(qPrintable(file)));
        QCOMPARE(resource.calendar, calendar);
        QCOMPARE(resource.missing, missing);
        QCOMPARE(resource.principal, principal);
        QCOMPARE(resource.home, home);
    }

    // A 403 or 409 whose body names valid-sync-token: the token is stale.
    void staleTokenIsNamed()
    {
        const QString name = QStringLiteral("valid-sync-token");
        QVERIFY(DavReader::namesElement(answer("stale-token"), name));
        QVERIFY(!DavReader::namesElement(answer("sync-first"), name));
        QVERIFY(!DavReader::namesElement(QByteArray("<error xmlns=\"urn:other\"><valid-sync-token/></error>"), name));
    }
};

QTEST_GUILESS_MAIN(TestDavReader)
#include "tst_davreader.moc"
