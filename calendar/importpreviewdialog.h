#pragma once

#include "importpreview.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QSpinBox;
class QTableWidget;

// Shows what an import would add, with one "Zuduza in" value for every row that has none of its own.
// Nothing is written here: the caller writes once the dialog is accepted.
class ImportPreviewDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImportPreviewDialog)

public:
    explicit ImportPreviewDialog(const ImportPreviewRequest& request, QWidget* parent = nullptr);

    int zuduzaIn() const;

private:
    void spnZuduzaInChanged(int value);

    QList<ImportPreviewRow> m_rows;
    QLabel* lblSummary = nullptr;
    QTableWidget* tblRows = nullptr;
    QSpinBox* spnZuduzaIn = nullptr;
    QDialogButtonBox* buttons = nullptr;
};

// The real windows: a progress dialog while a worker thread reads, then the dialog above, modal.
class QtImportPreview final : public IImportPreview
{
protected:
    bool showReadProgress(
        const QString& file, qint64 size, const std::function<void(const ImportProgress&)>& work) override;
    std::optional<int> showImportPreview(const ImportPreviewRequest& request) override;
};
