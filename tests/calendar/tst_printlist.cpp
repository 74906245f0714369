/*
 * Tests the printing of the occasion list. printOccasionRows paints rows onto a QPrinter that
 * writes a PDF. readPdf runs poppler's pdftotext -bbox on that PDF to get back each word, its page
 * and its top-left position in points. The tests check row order, the one-inch margins, column
 * alignment, and where page breaks fall on a page cut to an exact height. Two further tests drive
 * printOccasionList through fake services: an empty list must start no document, and the window
 * must show a wait cursor while the printer is fetched, get its own cursor back afterwards, and
 * show the right message for each failure.
 */
#include "commands.h"
#include "fakeservices.h"
#include "occasionfixture.h"
#include "printlist.h"
#include "strictwarnings.h"
#include "workfolder.h"

#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <numeric>

namespace {

// One word of a printed page as poppler reads it back, in points from the page's top left.
struct Word
{
    // 1-based, taken from the number of page tags seen so far; a word before any page tag would
    // get 0.
    int page;
    QString text;
    double xMin;
    double yMin;
};

// The words of a whole document, in the order pdftotext gives them, with the number of pages it
// reported.
struct PrintedDocument
{
    int pages = 0;
    QList<Word> words;

    // Keeps the document order, which lineStarts relies on.
    QList<Word> onPage(int page) const
    {
        QList<Word> result;
        for (const Word& word : words) {
            if (word.page == page)
                result << word;
        }
        return result;
    }
    // The first word of each line, top to bottom.
    QList<Word> lineStarts(int page) const
    {
        QList<Word> starts;
        // A word starts a new line when its top is more than 0.5 points below the last line start;
        // words of one line share a top within that tolerance.
        for (const Word& word : onPage(page)) {
            if (starts.isEmpty() || word.yMin > starts.last().yMin + 0.5)
                starts << word;
        }
        return starts;
    }
    // Returns the first word that matches exactly; the pointer is valid only while this document
    // lives.
    const Word* find(const QString& text) const
    {
        for (const Word& word : words) {
            if (word.text == text)
                return &word;
        }
        return nullptr;
    }
};

PrintedDocument readPdf(const QString& path)
{
    // pdftotext's -bbox output goes to standard output ("-") as markup giving each word's box.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), path, QStringLiteral("-") });
    // On a timeout of 30 seconds or a non-zero exit, the result has 0 pages, and the warning
    // itself fails the test under the strict warning check.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) {
        qWarning("pdftotext (poppler-utils) failed on %s", qPrintable(path));
        return {};
    }
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // One pattern matches either the opening of a page tag or a whole word element; captures 1 and
    // 2 are xMin and yMin, and capture 3 is the word's text.
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    PrintedDocument document;
    for (auto match = tag.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++document.pages;
            continue;
        }
        document.words << Word { document.pages, m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble() };
    }
    return document;
}

std::unique_ptr<QPrinter> pdfPrinter(const QString& file)
{
    // HighResolution gives 1200 dpi here, which pageBreakWhenTheFootReachesTheLimit checks before
    // it relies on it.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    return printer;
}

// The line pitch of the printer's own font, in device pixels, as printing will use it.
int linePitch(const QString& scratchFile)
{
    // A separate printer is used so that measuring never opens a painter on the printer under
    // test; the painter ends on return.
    auto scratch = pdfPrinter(scratchFile);
    QPainter painter(scratch.get());
    return painter.fontMetrics().lineSpacing();
}

// Records the calendar window's mouse pointer at the moment printing asks for the printer.
class CursorProbe final : public IPrinters
{
public:
    // An empty file name gives a printer whose painter cannot begin, which the tests use to stand
    // for no printer.
    CursorProbe(QWidget* window, QString file)
        : m_window(window)
        , m_file(std::move(file))
    {
    }
    std::unique_ptr<QPrinter> defaultPrinter() override
    {
        // Samples the cursor at the exact moment printing asks for the printer.
        shapeWhilePrinting = m_window->cursor().shape();
        return pdfPrinter(m_file);
    }
    // Stays ArrowCursor if printing never asks for a printer.
    Qt::CursorShape shapeWhilePrinting = Qt::ArrowCursor;

private:
    QWidget* m_window;
    QString m_file;
};

// pdftotext reports positions in points; this converts the one-inch margins and pixel pitches into
// them.
constexpr double kPointsPerInch = 72.0;

} // namespace

class TestPrintList : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WorkFolder> m_dir;
    QString m_list;
    QString m_pdf;

    QString path(const QString& name) const { return m_dir->filePath(name); }

private slots:
    void init()
    {
        failOnUnexpectedWarnings();
        m_dir = std::make_unique<WorkFolder>();
        QVERIFY(m_dir->isValid());
        m_list = path(QStringLiteral("Zuduza.mdb"));
        m_pdf = path(QStringLiteral("list.pdf"));
    }
    void cleanup() { m_dir.reset(); }

    void oneRowAtTheMargins()
    {
        writeOccasionList(m_list, { occasion(QStringLiteral("Ann")) });
        auto printer = pdfPrinter(m_pdf);
        // The printable rectangle is read in points so that it compares directly with pdftotext's
        // coordinates.
        const QRectF printable = printer->pageLayout().paintRect(QPageLayout::Point);

        QCOMPARE(printOccasionRows(*printer, m_list), 1);

        const PrintedDocument printed = readPdf(m_pdf);
        QCOMPARE(printed.pages, 1);
        QCOMPARE(printed.lineStarts(1).size(), 1);
        const Word first = printed.lineStarts(1).first();
        QCOMPARE(first.text, QStringLiteral("Ann"));
        // One inch from the printable area's left and top edges.
        QVERIFY2(qAbs(first.xMin - (printable.left() + kPointsPerInch)) < 0.5, qPrintable(QString::number(first.xMin)));
        QVERIFY2(qAbs(first.yMin - (printable.top() + kPointsPerInch)) < 0.5, qPrintable(QString::number(first.yMin)));
        QStringList texts;
        for (const Word& word : printed.words)
            texts << word.text;
        // The row prints exactly these five words, in this order.
        QCOMPARE(texts, QStringList({ "Ann", "Birthday", "Mar", "14", "1970" }));
    }

    void rowsInStoredOrderWithoutReminderDays()
    {
        // The list is neither sorted by name nor by date, and each last field holds a Reminder
        // text that must never appear on the page.
        writeOccasionList(m_list,
            { occasion(QStringLiteral("Zoe"), QStringLiteral("Birthday"), QStringLiteral("Jul"), QStringLiteral("2"),
                  QStringLiteral("1988"), QStringLiteral("Reminder7")),
                occasion(QStringLiteral("Ann"), QStringLiteral("Wedding"), QStringLiteral("Jan"), QStringLiteral("30"),
                    QStringLiteral("1999"), QStringLiteral("Reminder8")),
                occasion(QStringLiteral("Mike"), QStringLiteral("Name day"), QStringLiteral("Sep"),
                    QStringLiteral("29"), QStringLiteral("1970"), QStringLiteral("Reminder9")) });
        auto printer = pdfPrinter(m_pdf);
        QCOMPARE(printOccasionRows(*printer, m_list), 3);

        const PrintedDocument printed = readPdf(m_pdf);
        QStringList names;
        for (const Word& start : printed.lineStarts(1))
            names << start.text;
        QCOMPARE(names, QStringList({ "Zoe", "Ann", "Mike" }));
        for (const Word& word : printed.words)
            QVERIFY2(!word.text.startsWith(QLatin1String("Reminder")), qPrintable(word.text));
    }

    void columnsLineUpUnlessTheNameIsLong()
    {
        writeOccasionList(m_list,
            { occasion(QStringLiteral("Ann"), QStringLiteral("Birthday"), QStringLiteral("Mar"), QStringLiteral("4"),
                  QStringLiteral("1970")),
                occasion(QStringLiteral("Christopher"), QStringLiteral("Wedding anniversary"), QStringLiteral("Dec"),
                    QStringLiteral("31"), QStringLiteral("2001")),
                occasion(QStringLiteral("Maximilian-Alexander-Theodor"), QStringLiteral("Christening"),
                    QStringLiteral("May"), QStringLiteral("17"), QStringLiteral("2010")) });
        auto printer = pdfPrinter(m_pdf);
        const QRectF printable = printer->pageLayout().paintRect(QPageLayout::Point);
        printOccasionRows(*printer, m_list);

        const PrintedDocument printed = readPdf(m_pdf);
        // Every word is there: a column missing from both lines must not pass as lined up.
        for (const char* text : { "Ann", "Birthday", "Mar", "4", "1970", "Christopher", "Wedding", "anniversary", "Dec",
                 "31", "2001", "Maximilian-Alexander-Theodor", "Christening" })
            QVERIFY2(printed.find(QString::fromUtf8(text)), text);
        // The loop above has already failed the test for any missing word, so find is not null
        // here.
        const auto x = [&](const char* text) { return printed.find(QString::fromUtf8(text))->xMin; };
        // The occasion, month, day and year of the first two lines stand in the same columns.
        QVERIFY(x("Birthday") > x("Christopher"));
        QCOMPARE(qRound(x("Birthday")), qRound(x("Wedding")));
        QCOMPARE(qRound(x("Mar")), qRound(x("Dec")));
        QCOMPARE(qRound(x("4")), qRound(x("31")));
        QCOMPARE(qRound(x("1970")), qRound(x("2001")));
        QVERIFY(x("Mar") > x("anniversary"));
        // A name past column 20 pushes the rest of its line to the right.
        QVERIFY(x("Christening") > x("Wedding"));
        QVERIFY(x("Christening") > x("Maximilian-Alexander-Theodor"));
        // A typical line fits the printable width.
        const Word* year = printed.find(QStringLiteral("2001"));
        // 30 points are left for the year's own width.
        QVERIFY(year && year->xMin + 30 < printable.right());
    }

    void pageBreakWhenTheFootReachesTheLimit_data()
    {
        QTest::addColumn<int>("extraRows");
        QTest::addColumn<QList<int>>("linesPerPage");
        // The page holds `n` lines exactly: the n-th line's foot falls on the limit.
        QTest::newRow("last line's foot on the limit: no blank page") << 0 << QList<int> { 0 };
        QTest::newRow("one more row starts page two") << 1 << QList<int> { 0, 1 };
        QTest::newRow("three more rows") << 3 << QList<int> { 0, 3 };
    }
    void pageBreakWhenTheFootReachesTheLimit()
    {
        QFETCH(int, extraRows);
        QFETCH(QList<int>, linesPerPage);

        // A page cut to measure, without margins: its height is two inches plus exactly n line pitches, so
        // the n-th line's foot lands on the bottom limit, one inch above the printable area's bottom.
        auto printer = pdfPrinter(m_pdf);
        const int pitch = linePitch(path(QStringLiteral("scratch.pdf")));
        const int resolution = printer->resolution();
        // The page height is a whole number of points only when its pixels are a multiple of 50 at 1200 dpi.
        QCOMPARE(resolution, 1200);
        // A pixel height turns into a whole number of points only when it is a multiple of 50,
        // since 72/1200 is 3/50; n is the smallest count for which n × pitch is one, e.g. pitch 28
        // gives gcd 2, n 25, 700 pixels and a height of 2400 + 700 = 3100 pixels, or 186 points.
        const int n = 50 / std::gcd(pitch, 50);
        const int heightPixels = 2 * resolution + n * pitch;
        // 400 points wide; ExactMatch keeps this custom size from being replaced by a standard
        // one.
        printer->setPageSize(QPageSize(QSizeF(400, heightPixels * kPointsPerInch / resolution), QPageSize::Point,
            QString(), QPageSize::ExactMatch));
        // With no margins the printable area is the whole page, so the inch limits are measured
        // from its edges.
        printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        // Confirms that the point size converts back to exactly heightPixels.
        QCOMPARE(printer->height(), heightPixels);

        QList<OccasionRecord> rows;
        for (int i = 0; i < n + extraRows; ++i)
            rows << occasion(QStringLiteral("Name%1").arg(i));
        writeOccasionList(m_list, rows);
        QCOMPARE(printOccasionRows(*printer, m_list), n + extraRows);

        const PrintedDocument printed = readPdf(m_pdf);
        // Fills in the first page's count now that n is known.
        linesPerPage[0] = n;
        QCOMPARE(printed.pages, linesPerPage.size());
        const double pitchPoints = pitch * kPointsPerInch / resolution;
        int row = 0;
        for (int page = 1; page <= printed.pages; ++page) {
            const QList<Word> starts = printed.lineStarts(page);
            QCOMPARE(starts.size(), linesPerPage[page - 1]);
            for (int line = 0; line < starts.size(); ++line, ++row) {
                QCOMPARE(starts[line].text, QStringLiteral("Name%1").arg(row));
                QVERIFY(qAbs(starts[line].xMin - kPointsPerInch) < 0.5);
                // Each line's top is one inch plus line × pitch from the page top, starting again
                // from one inch on every page.
                QVERIFY2(qAbs(starts[line].yMin - (kPointsPerInch + line * pitchPoints)) < 0.5,
                    qPrintable(QStringLiteral("page %1 line %2 at %3").arg(page).arg(line).arg(starts[line].yMin)));
            }
        }
    }

    void emptyListPrintsNothing()
    {
        writeOccasionList(m_list, {});
        FakeServices fakes;
        // The fake printer writes here, so a begun document would leave this file behind.
        fakes.printers.outputFile = m_pdf;
        auto services = fakes.services();
        QWidget window;

        printOccasionList(&window, services, m_list);

        QVERIFY(fakes.dialogs.messages.isEmpty());
        QVERIFY(!QFile::exists(m_pdf)); // no document was begun
    }

    void hourglassWhilePrintingRestoredAfter_data()
    {
        QTest::addColumn<bool>("listExists");
        QTest::addColumn<bool>("printerInstalled");
        QTest::addColumn<QString>("message");
        QTest::newRow("printed") << true << true << QString();
        QTest::newRow("no printer") << true << false
                                    << "No printer is ready to print on, so the occasion list was not printed. "
                                       "Install a printer, make it the default one and try again.";
        // This message goes on after the blank line with details that include the list's path, as
        // checked below.
        QTest::newRow("no occasion list") << false << true << "The occasion list could not be printed.\n\n";
    }
    void hourglassWhilePrintingRestoredAfter()
    {
        QFETCH(bool, listExists);
        QFETCH(bool, printerInstalled);
        QFETCH(QString, message);
        if (listExists)
            writeOccasionList(m_list, { occasion() });
        FakeServices fakes;
        QWidget window;
        window.setCursor(Qt::IBeamCursor);
        CursorProbe printers(&window, printerInstalled ? m_pdf : QString());
        // The probe takes the printers slot; fakes.dialogs fills two slots.
        Services services { fakes.clock, fakes.dialogs, fakes.dialogs, fakes.shell, fakes.sound, fakes.powerOff,
            printers, fakes.helpViewer, fakes.sleepWatch, fakes.notifications, fakes.userManager };
        // An answer is scripted only when a message is expected, since an unused answer fails the
        // check at the end.
        if (!message.isEmpty())
            fakes.dialogs.answerMessage(MessageAnswer::Ok);
        // With no printer, QPainter::begin fails and warns; ignoring that warning keeps the strict
        // warning check from failing the test.
        if (listExists && !printerInstalled)
            QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");

        printOccasionList(&window, services, m_list);

        // The cursor is sampled only when the list exists, because that is the only case checked.
        if (listExists)
            QCOMPARE(printers.shapeWhilePrinting, Qt::WaitCursor);
        // The window's own cursor comes back in every case, failures included.
        QCOMPARE(window.cursor().shape(), Qt::IBeamCursor);
        QCOMPARE(QFile::exists(m_pdf), listExists && printerInstalled);
        if (message.isEmpty()) {
            QVERIFY(fakes.dialogs.messages.isEmpty());
            return;
        }
        QCOMPARE(fakes.dialogs.messages.size(), 1);
        const MessageRequest& shown = fakes.dialogs.messages.first();
        QVERIFY2(shown.text.startsWith(message), qPrintable(shown.text));
        if (!listExists)
            QVERIFY(shown.text.contains(m_list));
        // Messages carry the program's title, no icon and a single Ok button.
        QCOMPARE(shown.title, QStringLiteral("Brightdate"));
        QCOMPARE(shown.icon, MessageIcon::None);
        QCOMPARE(shown.buttons, MessageButtons::Ok);
        QCOMPARE(fakes.dialogs.unusedAnswers(), 0);
    }
};

// Builds the test application and runs every private slot of TestPrintList.
QTEST_MAIN(TestPrintList)
#include "tst_printlist.moc"
