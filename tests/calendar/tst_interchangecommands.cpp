/*
 * Tests the commands that import occasions from contact and spreadsheet files into the occasion
 * list and export the list as a spreadsheet or calendar file. Each test writes a list into a fresh
 * work folder and scripts answers into fake dialogs and a fake import preview. It then runs
 * importOccasions or exportOccasions through runImport or runExport and checks the dialogs shown,
 * the preview's rows and skip notes, and the bytes left in the list. init builds the folder, fakes
 * and record source before every test. cleanup closes the database objects before the folder is
 * removed, and it fails a test that left a scripted answer unused.
 */
#include "calendarexport.h"
#include "connection.h"
#include "exchangeformats.h"
#include "fakeimportpreview.h"
#include "fakeservices.h"
#include "interchangecommands.h"
#include "occasionfixture.h"
#include "occasionlist.h"
#include "occasionpaths.h"
#include "occasionsettings.h"
#include "recordsource.h"
#include "strictwarnings.h"
#include "workfolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Ann is in the list already; Bob, Cy and Dee are new; Dee's card repeats, one card is cut short.
const QByteArray kContacts = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nBDAY:1970-03-14\r\nEND:VCARD\r\n"
                             "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Bob\r\nBDAY:19850720\r\nEND:VCARD\r\n"
                             "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cy\r\nX-ANNIVERSARY:--0602\r\nEND:VCARD\r\n"
                             "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Dee\r\nBDAY:2001-12-01\r\nEND:VCARD\r\n"
                             "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Dee\r\nBDAY:2001-12-01\r\nEND:VCARD\r\n"
                             "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Eve\r\n";

// The three rows the Contacts import must append, in file order: Bob's basic date 19850720 becomes
// Jul 20 1985, Cy's X-ANNIVERSARY of --0602 becomes a Wedding Anniversary on Jun 2 with no year,
// and the last field "5" is the Zuduza in value the test confirms in the preview.
const QList<OccasionRecord> kAdded = {
    occasion(QStringLiteral("Bob"),
        QStringLiteral("Birthday"),
        QStringLiteral("Jul"),
        QStringLiteral("20"),
        QStringLiteral("1985"),
        QStringLiteral("5")),
    occasion(QStringLiteral("Cy"),
        QStringLiteral("Wedding Anniversary"),
        QStringLiteral("Jun"),
        QStringLiteral("2"),
        QString(),
        QStringLiteral("5")),
    occasion(QStringLiteral("Dee"),
        QStringLiteral("Birthday"),
        QStringLiteral("Dec"),
        QStringLiteral("1"),
        QStringLiteral("2001"),
        QStringLiteral("5")),
};

// A list that holds every kind of row: a 29 February, no "Zuduza in", texts that make no date, and
// texts that a spreadsheet must quote.
const QList<OccasionRecord> kMixed = {
    occasion(),
    occasion(QStringLiteral("Leap, \"the\" one"),
        QStringLiteral("Birthday"),
        QStringLiteral("Feb"),
        QStringLiteral("29"),
        QStringLiteral("1980"),
        QString()),
    occasion(QStringLiteral("Odd"),
        QStringLiteral("Name day\nand more"),
        QStringLiteral("Apr"),
        QStringLiteral("31"),
        QStringLiteral(" "),
        QStringLiteral("x")),
};

} // namespace

// Each private slot is one test; QtTest calls init before it and cleanup after it.
class TestInterchangeCommands : public QObject
{
    Q_OBJECT

private:
    // Temporary folder that holds the list, the config folder that XDG_CONFIG_HOME points to, and
    // every file a test writes; it is reset last in cleanup.
    std::unique_ptr<WorkFolder> m_dir;
    QString m_list;
    // Supplies the services handed to each command; its dialogs replay scripted answers and record
    // every request made.
    std::unique_ptr<FakeServices> m_fakes;
    // Records the previews and read progress it is shown, and answers with the scripted Zuduza in
    // value, or nullopt for a cancel; it logs into m_fakes->log, so it must be built after
    // m_fakes.
    std::unique_ptr<FakeImportPreview> m_preview;
    // Stands in for the grid; sourceRows reads through it to show what the grid would see after a
    // command.
    std::unique_ptr<RecordSource> m_source;

    QString path(const QString& name) const { return m_dir->filePath(name); }
    FakeDialogs& dialogs() { return m_fakes->dialogs; }
    FakeImportPreview& importPreview() { return *m_preview; }
    // A failed open is recorded as a test failure, but QVERIFY returns only from this helper, not
    // from the calling test.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Replaces the list file's rows, then points the source at it and refreshes, so the source
    // holds exactly these rows before a command runs.
    void openList(const QList<OccasionRecord>& rows)
    {
        writeOccasionList(m_list, rows);
        m_source->setDatabaseName(m_list);
        m_source->Refresh();
    }
    void runImport(QStringView format)
    {
        // A fresh Services value is built from the fakes for each run; exchangeFormat chooses the
        // format by name, such as "Contacts" or "Spreadsheet".
        Services services = m_fakes->services();
        importOccasions(*m_source, services, importPreview(), exchangeFormat(format));
    }
    void runExport(QStringView format)
    {
        Services services = m_fakes->services();
        exportOccasions(*m_source, services, exchangeFormat(format));
    }
    // Reads at most 100 rows from position 0, which is more than any list in these tests holds.
    int sourceRows() const { return int(m_source->rowsAfter(0, 100).rows.size()); }

private slots:
    void init()
    {
        // Any warning that a test does not expect makes it fail.
        failOnUnexpectedWarnings();
        m_dir = std::make_unique<WorkFolder>();
        QVERIFY(m_dir->isValid());
        // Settings that a test writes, such as the 29 February rule, go into the work folder
        // rather than the user's configuration.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(QStringLiteral("config"))));
        m_list = path(QStringLiteral("Zuduza.mdb"));
        m_fakes = std::make_unique<FakeServices>();
        m_preview = std::make_unique<FakeImportPreview>(&m_fakes->log);
        m_source = std::make_unique<RecordSource>();
    }
    void cleanup()
    {
        // The source is released before CloseAllDatabaseObjects, so that nothing still holds the
        // list open when the folder is deleted.
        m_source.reset();
        CloseAllDatabaseObjects();
        QCOMPARE(dialogs().unusedAnswers(), 0);
        QCOMPARE(importPreview().unusedAnswers(), 0);
        m_dir.reset();
    }

    // The preview shows only what is new; the confirmed value fills "Zuduza in"; the grid sees the rows.
    void contactsArePreviewedThenAdded()
    {
        openList({ occasion() });
        writeFile(QStringLiteral("contacts.vcf"), kContacts);
        dialogs().answerFileOpen(path(QStringLiteral("contacts.vcf")));
        // 5 is the confirmed value; it fills Zuduza in only for rows that have none, which is why
        // the preview rows below end in an empty field.
        importPreview().answer(5);

        runImport(u"Contacts");

        QCOMPARE(dialogs().fileOpens.size(), 1);
        QCOMPARE(dialogs().fileOpens.first().filter, QStringLiteral("Contacts (vCard)|*.vcf;*.vcard|"));
        QCOMPARE(importPreview().previews.size(), 1);
        const ImportPreviewRequest& preview = importPreview().previews.first();
        QCOMPARE(preview.title, QStringLiteral("Import Contacts"));
        QStringList shown;
        for (const ImportPreviewRow& row : preview.rows)
            shown << QStringList { row.name, row.occasion, row.date, row.zuduzaIn }.join(QLatin1Char('|'));
        // Each preview row is joined as name|occasion|date|zuduzaIn; only the three new occasions
        // appear, and the date is the month, day and optional year.
        QCOMPARE(shown,
            (QStringList { "Bob|Birthday|Jul 20 1985|", "Cy|Wedding Anniversary|Jun 2|", "Dee|Birthday|Dec 1 2001|" }));
        // The two already in the list are Ann and the repeated Dee card; the unreadable contact is
        // Eve's card, which has no END line.
        QCOMPARE(preview.skipped,
            QStringLiteral("2 occasions are already in the list and are skipped.\n"
                           "1 contact could not be read and is skipped."));
        QVERIFY(dialogs().messages.isEmpty());
        QCOMPARE(readOccasionList(m_list), QList<OccasionRecord> { occasion() } + kAdded);
        // Four rows: the one that was there and the three added, which shows that the source was
        // refreshed after the write.
        QCOMPARE(sourceRows(), 4);
    }

    // One item left out for each reason: each line says "1" and keeps its own wording.
    void oneSkippedOfEachKind()
    {
        openList({ occasion() });
        // Ann matches the existing row; Bob's row stops after the month, so it cannot be read;
        // Cy's row, with an empty year and Zuduza in, is read and previewed.
        writeFile(QStringLiteral("one.csv"),
            "Name,Occasion,Month,Day,Year,Zuduza in\r\n"
            "Ann,Birthday,Mar,14,1970,7\r\n"
            "Bob,Birthday,Jul\r\n"
            "Cy,Birthday,Jun,2,,\r\n");
        dialogs().answerFileOpen(path(QStringLiteral("one.csv")));
        // Cancelling the preview writes nothing, but the skip note is already filled in when the
        // preview is shown, and it uses the singular wording.
        importPreview().answer(std::nullopt);

        runImport(u"Spreadsheet");

        QCOMPARE(importPreview().previews.size(), 1);
        QCOMPARE(importPreview().previews.first().skipped,
            QStringLiteral("1 occasion is already in the list and is skipped.\n"
                           "1 row could not be read and is skipped."));
    }

    // Blank rows below a table are said, not added; a quote left open says where it begins.
    void spreadsheetBlankRowsAndOpenQuote_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QString>("skipped");
        QTest::newRow("one blank") << QByteArray(",,,,,\r\n") << QStringLiteral("1 blank row is passed over.");
        // The second blank row holds spaces between its commas and still counts as blank.
        QTest::newRow("blanks") << QByteArray(",,,,,\r\n , ,,,,\r\n")
                                << QStringLiteral("2 blank rows are passed over.");
        QTest::newRow("open quote") << QByteArray("Bob,\"Birthday,Jul,1,1980,7\r\nCy,Birthday,Jun,2,,\r\n")
                                    << QStringLiteral("1 row could not be read and is skipped.\n"
                                                      "The quote that begins on line 3 is never closed.");
    }

    void spreadsheetBlankRowsAndOpenQuote()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QString, skipped);
        // The list is empty, so Ann is the only preview row in every case.
        openList({});
        writeFile(QStringLiteral("tail.csv"),
            "Name,Occasion,Month,Day,Year,Zuduza in\r\nAnn,Birthday,Mar,14,1970,7\r\n" + rows);
        dialogs().answerFileOpen(path(QStringLiteral("tail.csv")));
        importPreview().answer(std::nullopt);

        runImport(u"Spreadsheet");

        QCOMPARE(importPreview().previews.size(), 1);
        QCOMPARE(importPreview().previews.first().rows.size(), 1);
        QCOMPARE(importPreview().previews.first().skipped, skipped);
    }

    // A device is refused before it is read: /dev/zero would fill the memory.
    void deviceIsRefused()
    {
        openList({ occasion() });
        // The list's bytes are kept so that the test can show the refused import left it
        // untouched.
        const QByteArray before = fileBytes(m_list);
        dialogs().answerFileOpen(QStringLiteral("/dev/zero"));
        // This answers the single critical message box that names the device.
        dialogs().answerMessage(MessageAnswer::Ok);

        runImport(u"Contacts");

        QCOMPARE(dialogs().messages.size(), 1);
        QCOMPARE(dialogs().messages.first().text, QStringLiteral("/dev/zero is a device, not a file."));
        QCOMPARE(dialogs().messages.first().icon, MessageIcon::Critical);
        QCOMPARE(fileBytes(m_list), before);
    }

    // The preview and the list get the cleaned texts; a card with a name too long to keep is counted,
    // never written.
    void importedTextsAreCleaned()
    {
        openList({});
        // The first card's name carries non-printing characters, which are stripped to leave
        // B[2Job; the second card's name is 256 characters, one more than the 255 allowed.
        writeFile(QStringLiteral("hostile.vcf"),
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:\u202eB\x1b[2Job\x07\r\nBDAY:1985-07-20\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:"
                + QByteArray(256, 'x') + "\r\nBDAY:1985-07-20\r\nEND:VCARD\r\n");
        dialogs().answerFileOpen(path(QStringLiteral("hostile.vcf")));
        importPreview().answer(5);

        runImport(u"Contacts");

        const ImportPreviewRequest& preview = importPreview().previews.first();
        QCOMPARE(preview.rows.size(), 1);
        QCOMPARE(preview.rows.first().name, QStringLiteral("B[2Job"));
        QCOMPARE(preview.skipped, QStringLiteral("1 contact has a text longer than 255 characters and is skipped."));
        QCOMPARE(readOccasionList(m_list),
            QList<OccasionRecord> { occasion(QStringLiteral("B[2Job"), QStringLiteral("Birthday"),
                QStringLiteral("Jul"), QStringLiteral("20"), QStringLiteral("1985"), QStringLiteral("5")) });
    }

    // Cancelled while the file is read: no preview, no message, nothing written.
    void cancelledReadingWritesNothing()
    {
        openList({ occasion() });
        writeFile(QStringLiteral("contacts.vcf"), kContacts);
        const QByteArray before = fileBytes(m_list);
        dialogs().answerFileOpen(path(QStringLiteral("contacts.vcf")));
        // The preview cancels at its first progress report, which comes after the whole file, all
        // of kContacts, has been read.
        importPreview().cancelAfter = 1;

        runImport(u"Contacts");

        QCOMPARE(importPreview().bytesShown, QList<qint64> { kContacts.size() });
        QVERIFY(importPreview().previews.isEmpty());
        QVERIFY(dialogs().messages.isEmpty());
        QCOMPARE(fileBytes(m_list), before);
    }

    void cancelledPreviewWritesNothing()
    {
        // Cancelling at the preview, with a nullopt answer, leaves the list byte for byte as it
        // was and shows no message.
        openList({ occasion() });
        writeFile(QStringLiteral("contacts.vcf"), kContacts);
        const QByteArray before = fileBytes(m_list);
        dialogs().answerFileOpen(path(QStringLiteral("contacts.vcf")));
        importPreview().answer(std::nullopt);

        runImport(u"Contacts");

        QCOMPARE(fileBytes(m_list), before);
        QVERIFY(dialogs().messages.isEmpty());
    }

    // A row the list refuses halfway leaves none of the others behind.
    void allRowsOrNone()
    {
        openList({ occasion() });
        // The trigger aborts the insert of Dee, the third new row, after Bob and Cy were inserted
        // in the same import; since neither remains, the import runs as a single transaction.
        Connection(m_list).execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Calender WHEN NEW.Name = "
                                                  "'Dee' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        writeFile(QStringLiteral("contacts.vcf"), kContacts);
        dialogs().answerFileOpen(path(QStringLiteral("contacts.vcf")));
        importPreview().answer(5);

        // The StoreError comes out of runImport itself and is not turned into a message.
        QVERIFY_THROWS_EXCEPTION(StoreError, runImport(u"Contacts"));

        QCOMPARE(readOccasionList(m_list), QList<OccasionRecord> { occasion() });
    }

    // Exported and imported into an empty list, a spreadsheet gives every row back as it was; imported
    // into the list it came from, it adds nothing and says so.
    void spreadsheetRoundTrip()
    {
        // A line break comes back as a blank (no typed text holds one), so this list has none.
        QList<OccasionRecord> typed = kMixed;
        typed[2].occasion = QStringLiteral("Name day, and more");
        openList(typed);
        // What was typed and not yet saved goes out too.
        m_source->setField(OccasionColumn::ZuduzaIn, QStringLiteral("12"));
        // Row 0 in the file keeps its saved value, so expected must carry the unsaved edit.
        QList<OccasionRecord> expected = typed;
        expected[0].zuduzaIn = QStringLiteral("12");
        const QString sheet = path(QStringLiteral("list.csv"));
        dialogs().answerFileSave(sheet);
        dialogs().answerMessage(MessageAnswer::Ok);
        runExport(u"Spreadsheet");
        QCOMPARE(dialogs().fileSaves.first().defaultSuffix, QStringLiteral("csv"));
        // All three rows are counted, including the 31 April one, because a spreadsheet keeps rows
        // that have no real date.
        QCOMPARE(dialogs().messages.last().text, QStringLiteral("3 occasions were written to %1.").arg(sheet));

        dialogs().answerFileOpen(sheet);
        dialogs().answerMessage(MessageAnswer::Ok);
        // Imported into the same list, every row matches one already there, so no preview opens
        // and only the message is shown.
        runImport(u"Spreadsheet");
        QCOMPARE(dialogs().messages.last().text,
            QStringLiteral("%1 holds nothing to add.\n3 occasions are already in the list and are skipped.")
                .arg(sheet));
        QVERIFY(importPreview().previews.isEmpty());

        // The source is released and the database objects closed before the file is removed and an
        // empty list is opened in its place.
        m_source.reset();
        CloseAllDatabaseObjects();
        QVERIFY(QFile::remove(m_list));
        m_source = std::make_unique<RecordSource>();
        openList({});
        dialogs().answerFileOpen(sheet);
        // 9 fills only a blank Zuduza in; row 2 keeps its "x" as text because that cell is not
        // blank.
        importPreview().answer(9);
        runImport(u"Spreadsheet");
        expected[1].zuduzaIn = QStringLiteral("9"); // the one row without a value of its own
        QCOMPARE(readOccasionList(m_list), expected);
    }

    void spreadsheetWithoutTheHeaderIsRefused()
    {
        openList({});
        // A header without the expected column names is refused with a critical message that lists
        // them, and nothing is added.
        writeFile(QStringLiteral("other.csv"), "Who,When\r\nAnn,Mar 14\r\n");
        dialogs().answerFileOpen(path(QStringLiteral("other.csv")));
        dialogs().answerMessage(MessageAnswer::Ok);

        runImport(u"Spreadsheet");

        QCOMPARE(dialogs().messages.size(), 1);
        QCOMPARE(dialogs().messages.first().icon, MessageIcon::Critical);
        QVERIFY(
            dialogs().messages.first().text.contains(QStringLiteral("Name, Occasion, Month, Day, Year and Zuduza in")));
        QVERIFY(readOccasionList(m_list).isEmpty());
    }

    // The file holds what the calendar text gives for the list, under the 29 February choice in force.
    void calendarExport_data()
    {
        QTest::addColumn<int>("rule");
        // The rule is stored as an int in the data table and cast back to Feb29Rule where it is
        // used.
        QTest::newRow("28 February") << int(Feb29Rule::ObservedOnFeb28);
        QTest::newRow("1 March") << int(Feb29Rule::ObservedOnMar1);
    }
    void calendarExport()
    {
        QFETCH(int, rule);
        // The setting must be saved into the work folder's config before the export reads it.
        QVERIFY(OccasionSettings::setFeb29Rule(Feb29Rule(rule)));
        openList(kMixed);
        const QString target = path(QStringLiteral("birthdays.ics"));
        dialogs().answerFileSave(target);
        dialogs().answerMessage(MessageAnswer::Ok);

        runExport(u"Calendar");

        // The expected text comes from calendarText with the same rows, rule and fake clock, so
        // the test checks that the command writes exactly that output.
        const CalendarExport expected = calendarText(kMixed, Feb29Rule(rule), m_fakes->clock.now());
        QCOMPARE(fileBytes(target), expected.text);
        // The save dialog proposes the list's own base name with .ics, in the list's folder.
        QCOMPARE(dialogs().fileSaves.first().fileName, path(QStringLiteral("Zuduza.ics")));
        // Two are written, occasion() and the 29 February row; the 31 April row has no real date.
        QCOMPARE(dialogs().messages.first().text,
            QStringLiteral("2 occasions were written to %1.\n1 occasion has no real date and was left out.")
                .arg(target));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
            (QStringList { "birthdays.ics", "Zuduza.mdb" })); // no temporary file left beside it
    }

    // Each count has its text, one item its own, and the file is named in every case.
    void exportMessages_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("withDate");
        QTest::addColumn<int>("withoutDate"); // 31 April
        QTest::addColumn<int>("farAhead"); // in the year 5000
        QTest::addColumn<QString>("message"); // %1 for the file

        QTest::newRow("one written") << "Calendar" << 1 << 0 << 0 << "1 occasion was written to %1.";
        // The singular forms are used for a count of one on each line.
        QTest::newRow("one of each") << "Calendar" << 1 << 1 << 1
                                     << "1 occasion was written to %1.\n"
                                        "1 occasion has no real date and was left out.\n"
                                        "1 occasion lies too far ahead for this kind of file and was left out.";
        QTest::newRow("several of each") << "Calendar" << 3 << 2 << 2
                                         << "3 occasions were written to %1.\n"
                                            "2 occasions have no real date and were left out.\n"
                                            "2 occasions lie too far ahead for this kind of file and were left out.";
        // A count of zero takes the plural form.
        QTest::newRow("none written") << "Calendar" << 0 << 0 << 1
                                      << "0 occasions were written to %1.\n"
                                         "1 occasion lies too far ahead for this kind of file and was left out.";
        // A spreadsheet writes the year 5000 row like any other and has no line about rows left
        // out.
        QTest::newRow("a spreadsheet holds every row")
            << "Spreadsheet" << 0 << 0 << 1 << "1 occasion was written to %1.";
    }
    void exportMessages()
    {
        QFETCH(QString, format);
        QFETCH(int, withDate);
        QFETCH(int, withoutDate);
        QFETCH(int, farAhead);
        QFETCH(QString, message);
        QList<OccasionRecord> rows;
        for (int i = 0; i < withDate; ++i)
            rows.append(occasion(QStringLiteral("Dated %1").arg(i)));
        for (int i = 0; i < withoutDate; ++i)
            rows.append(occasion(QStringLiteral("Undated %1").arg(i), QStringLiteral("Birthday"), QStringLiteral("Apr"),
                QStringLiteral("31")));
        for (int i = 0; i < farAhead; ++i)
            rows.append(occasion(QStringLiteral("Ahead %1").arg(i), QStringLiteral("Birthday"), QStringLiteral("Mar"),
                QStringLiteral("14"), QStringLiteral("5000")));
        openList(rows);
        // The target has no suffix; the file name is used as the dialog returns it.
        const QString target = path(QStringLiteral("out"));
        dialogs().answerFileSave(target);
        dialogs().answerMessage(MessageAnswer::Ok);

        runExport(format);

        QCOMPARE(dialogs().messages.size(), 1);
        QCOMPARE(dialogs().messages.first().text, message.arg(target));
        QCOMPARE(dialogs().messages.first().icon, MessageIcon::Information);
    }

    void exportCancelledOrUnwritable()
    {
        openList(kMixed);
        // A cancelled save dialog ends the export with no message and no file.
        dialogs().answerFileSave(std::nullopt);
        runExport(u"Calendar");
        QVERIFY(dialogs().messages.isEmpty());

        // The missing folder makes the write fail; the message starts with the path and goes on to
        // the reason, and no file, partial or temporary, is left behind.
        const QString target = path(QStringLiteral("missing/birthdays.ics"));
        dialogs().answerFileSave(target);
        dialogs().answerMessage(MessageAnswer::Ok);
        runExport(u"Calendar");
        QCOMPARE(dialogs().messages.size(), 1);
        QCOMPARE(dialogs().messages.first().icon, MessageIcon::Critical);
        QVERIFY(dialogs().messages.first().text.startsWith(QStringLiteral("%1 could not be written: ").arg(target)));
        QVERIFY(!QFile::exists(target));
    }
};

// Builds the test application and runs every private slot; the moc include is needed because the
// QObject class is defined in this .cpp file.
QTEST_MAIN(TestInterchangeCommands)
#include "tst_interchangecommands.moc"
