#include "qtfilechooser.h"

#include <QFileDialog>

namespace {

std::optional<QString> chooseFile(QFileDialog& dialog, const QString& filter, const QString& fileName)
{
    // Linux programs carry no ".exe": a choice of all files keeps any file reachable.
    QStringList filters = nameFiltersFromPairs(filter);
    filters << QFileDialog::tr("All files (*)");
    dialog.setNameFilters(filters);
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> QtFileChooser::showFileOpen(const FileOpenRequest& request)
{
    QFileDialog dialog;
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return chooseFile(dialog, request.filter, request.fileName);
}

std::optional<QString> QtFileChooser::showFileSave(const FileSaveRequest& request)
{
    QFileDialog dialog;
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave); // asks before replacing a file
    dialog.setDefaultSuffix(request.defaultSuffix);
    return chooseFile(dialog, request.filter, request.fileName);
}

QStringList nameFiltersFromPairs(const QString& pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        filters << QStringLiteral("%1 (%2)").arg(parts.at(i), patterns.join(QLatin1Char(' ')));
    }
    return filters;
}
