#include "printlist.h"

#include "commands.h"
#include "connection.h"
#include "translations.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QWidget>

namespace {

// The hourglass on the calendar window while printing runs, put back however printing ends.
class WaitCursor
{
public:
    explicit WaitCursor(QWidget* window)
        : m_window(window)
    {
        if (!m_window)
            return;
        m_hadCursor = m_window->testAttribute(Qt::WA_SetCursor);
        m_cursor = m_window->cursor();
        m_window->setCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (!m_window)
            return;
        if (m_hadCursor)
            m_window->setCursor(m_cursor);
        else
            m_window->unsetCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QPointer<QWidget> m_window;
    QCursor m_cursor;
    bool m_hadCursor = false;
};

// Lays out one line of items the way the list is printed: item 2 moves on to a character column, and
// the separator after each item moves on to the next column zone. Whole device pixels keep the zone
// arithmetic exact.
class LineWriter
{
public:
    LineWriter(QPainter& painter, int left, int top)
        : m_painter(painter)
        , m_metrics(painter.fontMetrics())
        , m_left(left)
        , m_baseline(top + m_metrics.ascent())
        , m_x(left)
        , m_inkEnd(left)
    {
    }

    void text(const QString& value)
    {
        m_painter.drawText(QPoint(m_x, m_baseline), value);
        m_x += m_metrics.horizontalAdvance(value);
        m_inkEnd = m_x;
    }
    // A name already past the column leaves the position where it is: the rest of the line moves right.
    void column(int column) { m_x = std::max(m_x, m_left + column * m_metrics.averageCharWidth()); }
    void separator()
    {
        const int zone = std::max(1, PrintLayout::kZoneColumns * m_metrics.averageCharWidth());
        const int from = std::max(m_x, m_inkEnd + m_metrics.horizontalAdvance(QLatin1Char(' '))) - m_left;
        m_x = m_left + (from + zone - 1) / zone * zone;
    }

private:
    QPainter& m_painter;
    QFontMetrics m_metrics;
    int m_left;
    int m_baseline;
    int m_x;
    int m_inkEnd;
};

void printLine(QPainter& painter, int left, int top, const Snapshot& row)
{
    LineWriter line(painter, left, top);
    line.text(row.value(QStringLiteral("Name")));
    line.separator();
    line.column(PrintLayout::kOccasionColumn);
    line.separator();
    line.text(row.value(QStringLiteral("Occasion")));
    line.separator();
    line.text(row.value(QStringLiteral("Month")));
    line.separator();
    line.text(row.value(QStringLiteral("Day")));
    line.separator();
    line.text(row.value(QStringLiteral("Year")));
}

QString printerName(const QPrinter& printer)
{
    if (!printer.printerName().isEmpty())
        return printer.printerName();
    //: stands for the printer's name where it has none
    return Translations::text("Commands", QT_TRANSLATE_NOOP("Commands", "the printer"));
}

} // namespace

int printOccasionRows(QPrinter& printer, const QString& databasePath)
{
    // Declared in this order so that the snapshot closes before its connection on every way out.
    Connection connection(databasePath, OpenMode::ReadOnly);
    std::unique_ptr<Snapshot> rows = connection.openTableSnapshot(PrintLayout::kColumns);
    if (rows->isEOF())
        return 0;

    QPainter painter;
    if (!painter.begin(&printer))
        throw PrintError(QCoreApplication::translate("Commands",
            "No printer is ready to print on, so the occasion list was not printed. "
            "Install a printer, make it the default one and try again."));
    // Twips through the printer's resolution; its coordinates start at the printable area's top left.
    const auto pixels
        = [&printer](int twips) { return qRound(qreal(twips) * printer.resolution() / PrintLayout::kTwipsPerInch); };
    const int left = pixels(PrintLayout::kLeft);
    const int top = pixels(PrintLayout::kTop);
    const int limit = printer.height() - pixels(PrintLayout::kBottomMargin);
    const int lineHeight = painter.fontMetrics().lineSpacing();

    int printed = 0;
    int y = top;
    rows->MoveFirst();
    while (!rows->isEOF()) {
        printLine(painter, left, y, *rows);
        ++printed;
        y += lineHeight;
        rows->MoveNext();
        // A new page only when another line follows: the document never ends on a blank page.
        if (y >= limit && !rows->isEOF()) {
            if (!printer.newPage())
                throw PrintError(
                    //: %1 the printer's name
                    Translations::text("Commands", QT_TRANSLATE_NOOP("Commands", "%1 did not take a new page."))
                        .arg(printerName(printer)));
            y = top;
        }
    }
    rows->Close();
    connection.Close();
    if (!painter.end())
        throw PrintError(
            //: %1 the printer's name
            Translations::text("Commands", QT_TRANSLATE_NOOP("Commands", "%1 did not take the occasion list."))
                .arg(printerName(printer)));
    return printed;
}

void printOccasionList(QWidget* window, Services& services, const QString& databasePath)
{
    QString failure;
    {
        const WaitCursor hourglass(window);
        QCoreApplication::processEvents();
        try {
            std::unique_ptr<QPrinter> printer = services.printers.defaultPrinter();
            printOccasionRows(*printer, databasePath);
        } catch (const PrintError& error) {
            failure = error.description();
        } catch (const StoreError& error) {
            failure = QCoreApplication::translate("Commands", "The occasion list could not be printed.\n\n%1")
                          .arg(error.description());
        }
    }
    if (!failure.isEmpty())
        services.dialogs.message(MessageRequest { failure, kProgramTitle, MessageButtons::Ok, MessageIcon::None });
}
