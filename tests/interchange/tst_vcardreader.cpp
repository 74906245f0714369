/*
 * Checks readVCards against vCard text written by hand, and markDuplicates against existing
 * occasions. Each reads row builds its file with card(), which wraps property lines in BEGIN,
 * VERSION and END with CRLF endings. The result is checked three ways: its rows as
 * Name|Occasion|Month|Day|Year|Zuduza in lines, its count of cards, and skipped.unreadable. The
 * rows cover date forms, anniversary properties under several names, the fallback from FN to N,
 * folding, escapes, charsets per version, and malformed cards. The expected counts show that an
 * unreadable card is not counted in cards, while a readable card with no date counts but adds no
 * row.
 */
#include "duplicates.h"
#include "occasionfixture.h"
#include "strictwarnings.h"
#include "vcardreader.h"

#include <QStringEncoder>
#include <QTest>

namespace {

// One card around the given property lines, CRLF-ended as the files are.
QByteArray card(const QByteArray& version, const QList<QByteArray>& lines)
{
    // The version matters, since the rows show that it changes folding and charset handling.
    QByteArray text = "BEGIN:VCARD\r\nVERSION:" + version + "\r\n";
    for (const QByteArray& line : lines)
        text += line + "\r\n";
    return text + "END:VCARD\r\n";
}

// The UTF-8 test text is re-encoded as UTF-16 little-endian with a byte order mark, so the reader
// is given a whole file in that encoding.
QByteArray utf16(const QByteArray& utf8)
{
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return encoder(QString::fromUtf8(utf8));
}

// Each expected row ends with an empty Zuduza in field, since no card here supplies one.
QStringList described(const QList<OccasionRecord>& rows)
{
    QStringList lines;
    for (const OccasionRecord& row : rows)
        lines.append(QStringList { row.name, row.occasion, row.month, row.day, row.year, row.zuduzaIn }.join('|'));
    return lines;
}

} // namespace

class TestVCardReader : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void reads_data();
    void reads();
    void marksDuplicates();
};

void TestVCardReader::reads_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("rows"); // Name|Occasion|Month|Day|Year|Zuduza in
    QTest::addColumn<int>("cards");
    // Compared with skipped.unreadable, the count of cards or properties that could not be read.
    QTest::addColumn<int>("malformed");

    QTest::newRow("YYYY-MM-DD") << card("3.0", { "FN:Ann Smith", "BDAY:1970-03-14" })
                                << QStringList { "Ann Smith|Birthday|Mar|14|1970|" } << 1 << 0;
    QTest::newRow("YYYYMMDD, LF line ends")
        << QByteArray("BEGIN:VCARD\nVERSION:4.0\nFN:Ann\nBDAY:19700304\nEND:VCARD\n")
        << QStringList { "Ann|Birthday|Mar|4|1970|" } << 1 << 0;
    // Only the date part is kept. The +02:00 anniversary stays on 20 June and is not shifted by
    // its zone.
    QTest::newRow("date-times") << card(
        "4.0", { "FN:Ann", "BDAY:19700314T120000Z", "ANNIVERSARY;VALUE=date-and-or-time:1998-06-20T10:00:00+02:00" })
                                << QStringList { "Ann|Birthday|Mar|14|1970|", "Ann|Wedding Anniversary|Jun|20|1998|" }
                                << 1 << 0;
    // Year-less forms give an empty year, so 29 February is accepted without one.
    QTest::newRow("year-less --MM-DD and --MMDD")
        << card("4.0", { "FN:Ann", "BDAY:--02-29", "ANNIVERSARY:--1231" })
        << QStringList { "Ann|Birthday|Feb|29||", "Ann|Wedding Anniversary|Dec|31||" } << 1 << 0;
    // When X-APPLE-OMIT-YEAR equals the date's year, the year is dropped. Without that parameter,
    // 1604 is kept as a real year.
    QTest::newRow("omit-year marker") << card("3.0", { "FN:Ann", "BDAY;X-APPLE-OMIT-YEAR=1604:1604-03-14" })
            + card("3.0", { "FN:Ben", "BDAY:1604-03-14" })
                                      << QStringList { "Ann|Birthday|Mar|14||", "Ben|Birthday|Mar|14|1604|" } << 2 << 0;
    // Year 999 is written with four digits, as "0999".
    QTest::newRow("a year below 1000 keeps four digits")
        << card("4.0", { "FN:Ann", "BDAY:09990314" }) << QStringList { "Ann|Birthday|Mar|14|0999|" } << 1 << 0;
    // The same date under two property names gives one row; a different date gives its own row, so
    // three properties make two rows.
    QTest::newRow("every anniversary name, one row per date")
        << card("3.0",
               { "FN:Ben", "X-EVOLUTION-ANNIVERSARY:1998-06-20", "X-ANNIVERSARY:1998-06-20", "ANNIVERSARY:2001-09-01" })
        << QStringList { "Ben|Wedding Anniversary|Jun|20|1998|", "Ben|Wedding Anniversary|Sep|1|2001|" } << 1 << 0;
    QTest::newRow("KAddressBook's anniversary") << card("3.0", { "FN:Ann", "X-KADDRESSBOOK-X-Anniversary:2020-11-11" })
                                                << QStringList { "Ann|Wedding Anniversary|Nov|11|2020|" } << 1 << 0;
    // In contact_event lines the third field picks the kind: 1 becomes an anniversary and 3 a
    // birthday. Type 2, type 0 with a custom label, and the nickname line give no row. Rows follow
    // file order.
    QTest::newRow("Android's dates: type 1 an anniversary, 3 a birthday, others passed over")
        << card("2.1",
               { "FN:Ann", "X-ANDROID-CUSTOM:vnd.android.cursor.item/contact_event;2010-06-01;1;;;;;;;;;;;;;",
                   "X-ANDROID-CUSTOM:vnd.android.cursor.item/contact_event;1980-02-03;3;;;;;;;;;;;;;",
                   "X-ANDROID-CUSTOM:vnd.android.cursor.item/contact_event;2015-07-08;2;;;;;;;;;;;;;",
                   "X-ANDROID-CUSTOM:vnd.android.cursor.item/contact_event;--09-10;0;Graduation;;;;;;;;;;;;",
                   "X-ANDROID-CUSTOM:vnd.android.cursor.item/nickname;Annie;1;;;;;;;;;;;;;" })
        << QStringList { "Ann|Wedding Anniversary|Jun|1|2010|", "Ann|Birthday|Feb|3|1980|" } << 1 << 0;
    // An X-ABDATE is an anniversary only when the X-ABLabel of its own group says so, whether the
    // label comes before or after the date. The date labelled Other and the ungrouped date give no
    // row, and the item3 label has no date to mark.
    QTest::newRow("Apple's dates: the label of the same group tells the anniversary") << card("3.0",
        { "FN:Ann", "item2.X-ABDATE;type=pref:2012-04-05", "item1.X-ABLabel:_$!<Anniversary>!$_",
            "item1.X-ABDATE:2010-06-19", "item2.X-ABLabel:_$!<Other>!$_", "X-ABDATE:2011-01-01",
            "item3.X-ABLABEL:_$!<Anniversary>!$_" }) << QStringList { "Ann|Wedding Anniversary|Jun|19|2010|" }
                                                                                      << 1 << 0;
    // N's parts are family;given;additional;prefix;suffix and are joined as prefix given
    // additional family suffix. Empty parts are left out without doubled blanks, and an empty FN
    // falls back to N.
    QTest::newRow("N when FN is missing or empty")
        << card("3.0", { "N:Smith;Ann;Marie;Dr.;Jr.", "BDAY:1970-03-14" })
            + card("3.0", { "FN:", "N:Jones;Ben;;;", "BDAY:1971-03-14" })
        << QStringList { "Dr. Ann Marie Smith Jr.|Birthday|Mar|14|1970|", "Ben Jones|Birthday|Mar|14|1971|" } << 2 << 0;
    // A line that starts with a space or tab continues the one before, losing the line break and
    // that one blank, even inside a property name such as BD + AY.
    QTest::newRow("folding removes the line break and one blank")
        << card("3.0", { "FN:Ann Sm", " ith", "BD", "\tAY:1970-", " 03-14" })
        << QStringList { "Ann Smith|Birthday|Mar|14|1970|" } << 1 << 0;
    // Under 2.1 the leading blank is kept, so " Smith" is joined with its space.
    QTest::newRow("2.1 folding keeps the blank") << card("2.1", { "FN:Ann", " Smith", "BDAY:19700314" })
                                                 << QStringList { "Ann Smith|Birthday|Mar|14|1970|" } << 1 << 0;
    QTest::newRow("escapes") << card("3.0", { R"(FN:Smith\, Ann\; \\o/)", R"(N:Smith\;Jones;Ann)", "BDAY:1970-03-14" })
                             << QStringList { R"(Smith, Ann; \o/|Birthday|Mar|14|1970|)" } << 1 << 0;
    // Inside N, an escaped semicolon does not split a part, so "Smith\;Jones" stays one family
    // name.
    QTest::newRow("escapes in N") << card("3.0", { R"(N:Smith\;Jones;Ann\,Marie)", "BDAY:1970-03-14" })
                                  << QStringList { "Ann,Marie Smith;Jones|Birthday|Mar|14|1970|" } << 1 << 0;
    // Quoted-printable is decoded and then read in the charset named on that property. A trailing
    // "=" joins the next physical line with no blank, and a bare QUOTED-PRINTABLE parameter is
    // accepted as the encoding.
    QTest::newRow("2.1 quoted-printable with charsets")
        << card("2.1", { "N;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:M=FCller;J=F6rg", "BDAY:1970-03-14" })
            + card(
                "2.1", { "FN;CHARSET=UTF-8;QUOTED-PRINTABLE:J=C3=B6rg M=C3=BC=", "ller =E2=82=AC", "BDAY:1970-03-14" })
            + card("2.1", { "FN;CHARSET=windows-1252;ENCODING=QUOTED-PRINTABLE:=80 Z=FCrich", "BDAY:1970-03-14" })
        << QStringList { "Jörg Müller|Birthday|Mar|14|1970|", "Jörg Müller €|Birthday|Mar|14|1970|",
               "€ Zürich|Birthday|Mar|14|1970|" }
        << 3 << 0;
    // Without a charset, a 2.1 value that is valid UTF-8 is read as UTF-8, and any other value as
    // a Windows code page. A sequence cut short is not valid UTF-8 and falls back in the same way.
    QTest::newRow("2.1 without charset: UTF-8, else Windows")
        << card("2.1", { "FN:J\xc3\xb6rg", "BDAY:1970-03-14" }) + card("2.1", { "FN:J\xf6rg \x80", "BDAY:1970-03-14" })
            + card("2.1", { "FN:Ann \xc3", "BDAY:1970-03-14" }) // a UTF-8 sequence cut short
        << QStringList { "Jörg|Birthday|Mar|14|1970|", "Jörg €|Birthday|Mar|14|1970|", "Ann Ã|Birthday|Mar|14|1970|" }
        << 3 << 0;
    // Under 3.0 and 4.0, invalid UTF-8 makes the card unreadable, even in a NOTE that adds nothing
    // to the row, and so does quoted-printable that decodes to such bytes. Only an explicit
    // CHARSET reads other bytes: five cards give 2 cards and 3 unreadable.
    QTest::newRow("3.0 and 4.0 are UTF-8 or unreadable, unless a charset says otherwise")
        << card("3.0", { "FN:J\xf6rg", "BDAY:1970-03-14" }) + card("4.0", { "FN:Ann", "NOTE:\x80", "BDAY:1970-03-14" })
            + card("3.0", { "FN;ENCODING=QUOTED-PRINTABLE:J=F6rg", "BDAY:1970-03-14" })
            + card("3.0", { "FN;CHARSET=ISO-8859-1:J\xf6rg", "BDAY:1970-03-14" })
            + card("4.0", { "FN:J\xc3\xb6rg", "BDAY:1970-03-14" })
        << QStringList { "Jörg|Birthday|Mar|14|1970|", "Jörg|Birthday|Mar|14|1970|" } << 2 << 3;
    // Under 2.1, base64 lines without a leading blank and the empty line that ends them belong to
    // PHOTO, so they are not malformed.
    QTest::newRow("2.1 photo in base64 over bare lines")
        << card("2.1", { "FN:Ann", "PHOTO;ENCODING=BASE64;JPEG:/9j/4AAQ", "SkZJRgABAQ", "", "BDAY:1970-03-14" })
        << QStringList { "Ann|Birthday|Mar|14|1970|" } << 1 << 0;
    // Property and parameter names match in any letter case, a group prefix is ignored, and text
    // outside BEGIN and END is passed over without counting.
    QTest::newRow("group, letter case, text outside cards")
        << "junk\r\n" + card("3.0", { "fn:Ann", "item1.bday;value=date:1970-03-14" }) + "more junk\r\n"
        << QStringList { "Ann|Birthday|Mar|14|1970|" } << 1 << 0;
    QTest::newRow("UTF-16 file") << utf16(card("4.0", { "FN:Zoë", "BDAY:1970-03-14" }))
                                 << QStringList { "Zoë|Birthday|Mar|14|1970|" } << 1 << 0;
    // A BDAY of text kind is no date, so the card counts but gives no row and is not malformed.
    QTest::newRow("no date: a card, no row")
        << card("3.0", { "FN:Ann", "BDAY;VALUE=text:circa 1800" }) << QStringList {} << 1 << 0;

    const QByteArray good = card("3.0", { "FN:Good", "BDAY:2000-01-02" });
    const QStringList goodRow { "Good|Birthday|Jan|2|2000|" };
    // A card cut short by the next BEGIN, or by the end of the file, is unreadable, and the card
    // after it is still read.
    QTest::newRow("malformed: cut short")
        << good + "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\n" + good + "BEGIN:VCARD\r\n"
        << goodRow + goodRow << 2 << 2;
    // Each of the five dates makes its card unreadable: a 29 February in a common year, month 13,
    // a bare year, a year-less 30 February, and a letter in the year.
    QTest::newRow("malformed: dates that are none") << card("3.0", { "FN:Ann", "BDAY:1970-02-29" })
            + card("3.0", { "FN:Ann", "BDAY:1970-13-01" }) + card("3.0", { "FN:Ann", "BDAY:1970" })
            + card("3.0", { "FN:Ann", "BDAY:--0230" }) + card("3.0", { "FN:Ann", "BDAY:197O-03-14" })
            + good << goodRow << 1 << 5;
    // A line with no property makes its whole card unreadable, though the card has a valid name
    // and date.
    QTest::newRow("malformed: a line that is no property")
        << card("3.0", { "FN:Ann", "BDAY:1970-03-14", "garbage" }) + good << goodRow << 1 << 1;
    // A card with a date but no name is unreadable, while the card with neither counts as read and
    // gives no row.
    QTest::newRow("malformed: a date without a name")
        << card("3.0", { "BDAY:1970-03-14" }) + card("3.0", { "ORG:Acme" }) << QStringList {} << 1 << 1;
    // A bad quoted-printable escape and an unknown charset each make their card unreadable.
    QTest::newRow("malformed: bad quoted-printable, unknown charset")
        << card("2.1", { "FN;QUOTED-PRINTABLE:Ann=G1", "BDAY:1970-03-14" })
            + card("2.1", { "FN;CHARSET=NO-SUCH-CHARSET:Ann", "BDAY:1970-03-14" }) + good
        << goodRow << 1 << 2;
}

void TestVCardReader::reads()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, rows);
    QFETCH(int, cards);
    QFETCH(int, malformed);

    const VCardImport read = readVCards(file);
    QCOMPARE(described(read.rows), rows);
    QCOMPARE(read.cards, cards);
    QCOMPARE(read.skipped.unreadable, malformed);
}

void TestVCardReader::marksDuplicates()
{
    // The existing birthday's month has a trailing blank and its day a leading zero, to show that
    // matching looks past both.
    const QList<OccasionRecord> existing = { occasion("Ann", "Birthday", "Mar ", "04", "1970", "10"),
        occasion("Ben", "Wedding Anniversary", "Jun", "20") };
    const QList<OccasionRecord> offered = {
        occasion("Ann", "Birthday", "Mar", "4", "", ""), // the same month and day, written otherwise, no year
        occasion("Ann", "Wedding Anniversary", "Mar", "4"), occasion("ann", "Birthday", "Mar", "4"),
        occasion("Ann", "Birthday", "Mar", "5"), occasion("Ben ", "Wedding Anniversary", "Jun", "20", "2001"),
        occasion("Cleo", "Birthday", "Feb", "29", ""),
        occasion("Cleo", "Birthday", "Feb", "29", "1980"), // offered twice in one file
    };
    // An offered row is a duplicate when name, occasion, month and day match after trimming blanks
    // and leading zeros; the year does not matter. The name is compared case-sensitively, so "ann"
    // is new. The last row is a duplicate of the offered row just before it, not of an existing
    // one.
    QCOMPARE(markDuplicates(offered, existing), QList<bool>({ true, false, false, false, true, false, true }));
}

QTEST_GUILESS_MAIN(TestVCardReader)
#include "tst_vcardreader.moc"
