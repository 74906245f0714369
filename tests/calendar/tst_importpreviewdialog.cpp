#include "importpreviewdialog.h"
#include "strictwarnings.h"
#include "whenmodal.h"

#include <QApplication>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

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
