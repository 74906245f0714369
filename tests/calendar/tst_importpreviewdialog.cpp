#include "importpreviewdialog.h"
#include "strictwarnings.h"
#include "whenmodal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>

// The real import preview, driven from inside its own modal loop.
class TestImportPreviewDialog : public QObject
{
    Q_OBJECT

private:
    QtImportPreview m_preview;

private slots:
    void init() { failOnUnexpectedWarnings(); }
    // The preview lists the rows; rows without a "Zuduza in" of their own show the value chosen for all,
    // which Enter confirms; Escape cancels.
    void importPreview()
    {
        ImportPreviewRequest request;
        request.title = QStringLiteral("Import Contacts");
        request.file = QStringLiteral("/somewhere/contacts.vcf");
        request.rows = { { QStringLiteral("Bob"), QStringLiteral("Birthday"), QStringLiteral("Jul 20 1985"), {} },
            { QStringLiteral("Cy"), QStringLiteral("Wedding Anniversary"), QStringLiteral("Jun 2"),
                QStringLiteral("3") } };
        request.skipped = QStringLiteral("1 occasion is already in the list and is skipped.");
        request.zuduzaIn = 7;

        QString title;
        QString summary;
        QStringList shown;
        whenModal([&](QWidget* modal) {
            title = modal->windowTitle();
            summary = modal->findChild<QLabel*>(QStringLiteral("lblSummary"))->text();
            modal->findChild<QSpinBox*>(QStringLiteral("spnZuduzaIn"))->setValue(12);
            auto* table = modal->findChild<QTableWidget*>(QStringLiteral("tblRows"));
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int column = 0; column < table->columnCount(); ++column)
                    shown << table->item(row, column)->text();
            }
            QTest::keyClick(modal, Qt::Key_Return);
        });
        QCOMPARE(m_preview.previewImport(request), std::optional<int>(12));
        QCOMPARE(title, QStringLiteral("Import Contacts"));
        QCOMPARE(summary,
            QStringLiteral("2 occasions from contacts.vcf will be added.\n"
                           "1 occasion is already in the list and is skipped."));
        QCOMPARE(
            shown, (QStringList { "Bob", "Birthday", "Jul 20 1985", "12", "Cy", "Wedding Anniversary", "Jun 2", "3" }));

        whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        QCOMPARE(m_preview.previewImport(request), std::nullopt);
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // The reading runs on a worker: the window's own timers keep firing while it works.
    void readingLeavesTheWindowLive()
    {
        std::atomic<int> ticks { 0 };
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, &timer, [&ticks] { ++ticks; });
        timer.start(5);
        QList<qint64> reported;
        // The work goes on until the window's timer has fired five times while it runs (bounded, so that
        // a window blocked by the work fails the test rather than hangs it).
        const bool finished = m_preview.readWithProgress(
            QStringLiteral("/somewhere/contacts.vcf"), 300, [&reported, &ticks](const ImportProgress& progress) {
                QElapsedTimer waited;
                waited.start();
                qint64 bytes = 0;
                while (ticks < 5 && waited.elapsed() < 20000) {
                    QThread::msleep(5);
                    QVERIFY(progress(++bytes));
                    reported << bytes;
                }
            });
        QVERIFY(finished);
        QVERIFY(ticks >= 5);
        QVERIFY(!reported.isEmpty());
    }

    // Cancel in the progress window stops the worker and says so.
    void cancelStopsTheReading()
    {
        whenModal([](QWidget* modal) {
            auto* progress = qobject_cast<QProgressDialog*>(modal);
            QVERIFY(progress);
            QCOMPARE(progress->objectName(), QStringLiteral("ImportProgress"));
            QCOMPARE(progress->labelText(), QStringLiteral("Reading contacts.vcf…"));
            auto* cancel = progress->findChild<QPushButton*>();
            QVERIFY(cancel);
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        bool stopped = false;
        const bool finished = m_preview.readWithProgress(
            QStringLiteral("/somewhere/contacts.vcf"), 1000, [&stopped](const ImportProgress& progress) {
                // Bounded, so that a broken Cancel fails the test rather than hanging it.
                QElapsedTimer waited;
                waited.start();
                while (!stopped && waited.elapsed() < 20000) {
                    QThread::msleep(5);
                    stopped = !progress(1);
                }
            });
        QVERIFY(!finished);
        QVERIFY(stopped);
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // The summary names the file whatever the count.
    void summaryCountsTheRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("summary");
        QTest::newRow("one") << 1 << QStringLiteral("1 occasion from contacts.vcf will be added.");
        QTest::newRow("three") << 3 << QStringLiteral("3 occasions from contacts.vcf will be added.");
    }
    void summaryCountsTheRows()
    {
        QFETCH(int, rows);
        QFETCH(QString, summary);
        ImportPreviewRequest request;
        request.file = QStringLiteral("/somewhere/contacts.vcf");
        for (int i = 0; i < rows; ++i)
            request.rows << ImportPreviewRow { QStringLiteral("Bob"), QStringLiteral("Birthday"), {}, {} };
        const ImportPreviewDialog dialog(request);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblSummary"))->text(), summary);
    }
};

QTEST_MAIN(TestImportPreviewDialog)
#include "tst_importpreviewdialog.moc"
