/*
 * Provides the two import windows: a preview that lists the rows an import would add beside a spin
 * box for the "Zuduza in" days, and a progress dialog that runs the reading work on a worker
 * thread. The preview keeps its own copy of the request's rows, so a change of the spin box
 * rewrites only the cells of rows without their own value. Accepting returns the spin box value
 * from showImportPreview. showReadProgress shares an atomic byte count and cancel flag with the
 * worker and polls them every 100 ms. It blocks in a local event loop until the thread ends, then
 * rethrows whatever the work threw.
 */
#include "importpreviewdialog.h"

#include "countedmessage.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <climits>
#include <exception>
#include <memory>

namespace {

// Order of the table's columns; ColumnCount comes last, so it equals the number of columns.
enum Column { NameColumn, OccasionColumn, DateColumn, ZuduzaInColumn, ColumnCount };
constexpr CountedMessage kWillBeAdded { "ImportPreviewDialog",
    QT_TRANSLATE_NOOP("ImportPreviewDialog", "1 occasion from %1 will be added."),
    QT_TRANSLATE_N_NOOP("ImportPreviewDialog", "%n occasions from %1 will be added.") };
constexpr int kMostDaysAhead = 366; // a value above a year reminds at every run, as in the list

} // namespace

ImportPreviewDialog::ImportPreviewDialog(const ImportPreviewRequest& request, QWidget* parent)
    : QDialog(parent)
    , m_rows(request.rows)
{
    setObjectName(QStringLiteral("ImportPreview"));
    setWindowTitle(request.title);

    // The row count selects the counted text, and %1 becomes the file's name without its folder,
    // so three rows from /tmp/book.csv read "3 occasions from book.csv will be added."
    QString summary = kWillBeAdded.text(int(m_rows.size())).arg(QFileInfo(request.file).fileName());
    if (!request.skipped.isEmpty())
        summary += QLatin1Char('\n') + request.skipped;
    lblSummary = new QLabel(summary, this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    // Plain text, so names or skipped lines that contain markup characters are shown as typed.
    lblSummary->setTextFormat(Qt::PlainText);
    lblSummary->setWordWrap(true);

    tblRows = new QTableWidget(int(m_rows.size()), ColumnCount, this);
    tblRows->setObjectName(QStringLiteral("tblRows"));
    tblRows->setAccessibleName(tr("Occasions to add"));
    tblRows->setHorizontalHeaderLabels({ tr("Name"), tr("Occasion"), tr("Date"), tr("Zuduza in") });
    tblRows->verticalHeader()->hide();
    // The table is read only; the spin box is the one input of the dialog.
    tblRows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblRows->setSelectionMode(QAbstractItemView::NoSelection);
    for (int row = 0; row < m_rows.size(); ++row) {
        const ImportPreviewRow& shown = m_rows.at(row);
        tblRows->setItem(row, NameColumn, new QTableWidgetItem(shown.name));
        tblRows->setItem(row, OccasionColumn, new QTableWidgetItem(shown.occasion));
        tblRows->setItem(row, DateColumn, new QTableWidgetItem(shown.date));
        // A row with no value of its own gets an empty cell here; the call after the connections
        // fills it.
        tblRows->setItem(row, ZuduzaInColumn, new QTableWidgetItem(shown.zuduzaIn));
    }

    auto* label = new QLabel(tr("&Zuduza in"), this);
    spnZuduzaIn = new QSpinBox(this);
    spnZuduzaIn->setObjectName(QStringLiteral("spnZuduzaIn"));
    // QSpinBox::setValue clamps, so a proposed value outside 0 to kMostDaysAhead is shown at the
    // nearer end.
    spnZuduzaIn->setRange(0, kMostDaysAhead);
    spnZuduzaIn->setValue(request.zuduzaIn);
    label->setBuddy(spnZuduzaIn);
    auto* days = new QLabel(tr("Days, for every occasion without its own"), this);
    auto* zuduzaRow = new QHBoxLayout;
    zuduzaRow->addWidget(label);
    zuduzaRow->addWidget(spnZuduzaIn);
    zuduzaRow->addWidget(days, 1);

    buttons = new QDialogButtonBox(this);
    QPushButton* add = buttons->addButton(tr("&Add"), QDialogButtonBox::AcceptRole);
    add->setObjectName(QStringLiteral("cmdAdd"));
    add->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addWidget(tblRows, 1);
    layout->addLayout(zuduzaRow);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(spnZuduzaIn, &QSpinBox::valueChanged, this, &ImportPreviewDialog::spnZuduzaInChanged);
    // The value was set before the connection, so the slot is called once by hand to show the
    // proposed days in the empty cells from the start.
    spnZuduzaInChanged(spnZuduzaIn->value());
    tblRows->resizeColumnsToContents();
    resize(560, 420);
}

int ImportPreviewDialog::zuduzaIn() const
{
    return spnZuduzaIn->value();
}

void ImportPreviewDialog::spnZuduzaInChanged(int value)
{
    // Rows without their own value show the one they will be given.
    for (int row = 0; row < m_rows.size(); ++row) {
        // m_rows and tblRows come from the same list in the constructor, so their row indexes
        // match.
        if (m_rows.at(row).zuduzaIn.isEmpty())
            tblRows->item(row, ZuduzaInColumn)->setText(QString::number(value));
    }
}

std::optional<int> QtImportPreview::showImportPreview(const ImportPreviewRequest& request)
{
    ImportPreviewDialog dialog(request);
    // Cancel or closing the window returns nothing, and the import then writes nothing.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.zuduzaIn();
}

bool QtImportPreview::showReadProgress(
    const QString& file, qint64 size, const std::function<void(const ImportProgress&)>& work)
{
    // Atomic because the worker writes the byte count and reads the flag while the window's thread
    // does the opposite.
    std::atomic<qint64> bytesRead { 0 };
    std::atomic<bool> cancelled { false };
    std::exception_ptr failure;
    // The lambda captures locals by reference; they stay valid because the function waits for the
    // thread before it returns.
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            // The callback keeps the latest count and returns false once a cancel was seen, so the
            // work can stop early.
            work([&](qint64 bytes) {
                bytesRead = bytes;
                return !cancelled;
            });
        } catch (...) {
            failure = std::current_exception();
        }
    }));

    QProgressDialog dialog(
        QCoreApplication::translate("ImportPreviewDialog", "Reading %1…").arg(QFileInfo(file).fileName()),
        QCoreApplication::translate("ImportPreviewDialog", "Cancel"), 0, int(qMin(size, qint64(INT_MAX))));
    dialog.setObjectName(QStringLiteral("ImportProgress"));
    dialog.setWindowModality(Qt::ApplicationModal);
    // Neither hides nor resets the dialog on reaching the maximum while the worker may still be
    // running.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(500);
    QEventLoop loop;
    QTimer shown;
    shown.setInterval(100);
    // Runs on the window's thread; the count is clipped to size, so the bar stays within its
    // range.
    QObject::connect(&shown, &QTimer::timeout, &dialog, [&] {
        if (dialog.wasCanceled())
            cancelled = true;
        else if (size > 0)
            dialog.setValue(int(qMin(bytesRead.load(), size)));
    });
    // Sets the flag at once instead of waiting for the next tick.
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { cancelled = true; });
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    // finished crosses threads and is queued, so a worker that ends before loop.exec still makes
    // the loop quit.
    worker->start();
    shown.start();
    loop.exec();
    // Waiting here means the thread is done before the locals it captured go away.
    worker->wait();
    if (failure)
        std::rethrow_exception(failure);
    // A cancelled read returns false even if the work ran to its end, and the caller then drops
    // what it made.
    return !cancelled;
}
