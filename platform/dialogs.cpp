/*
 * Shows the program's message, input, file and import-preview dialogs as modal Qt dialogs and
 * turns each outcome into the request's own answer types. chooseFile shares the filter and
 * preselection setup between opening and saving. The filters come from nameFiltersFromPairs, which
 * turns pipe-separated description and pattern pairs into Qt filter strings.
 */
#include "dialogs.h"

#include "importpreviewdialog.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace {

// Exclamation maps to Qt's Warning icon. None, and any value not listed, gives no icon.
QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Returns the first selected path, or nothing when the dialog is cancelled or nothing is selected.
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

MessageAnswer QtDialogs::showMessage(const MessageRequest& request)
{
    QMessageBox box(toQtIcon(request.icon), request.title, request.text);
    box.setTextFormat(Qt::PlainText);
    // The first button answers Enter unless Cancel is asked to; Escape always gives Cancel, or OK alone.
    QList<QPair<QPushButton*, MessageAnswer>> answers;
    // Each added button is recorded with its answer, so the clicked button can be matched back
    // after exec.
    auto add = [&box, &answers](QMessageBox::StandardButton button, MessageAnswer answer) {
        QPushButton* added = box.addButton(button);
        answers.append({ added, answer });
        return added;
    };
    // Worked cases: Ok alone gives OK as both the Enter and the Escape button. RetryDiscardCancel
    // gives Retry first, then Discard and Cancel, with Escape on Cancel. Any other set gives OK
    // and Cancel.
    const bool retry = request.buttons == MessageButtons::RetryDiscardCancel;
    QPushButton* first
        = retry ? add(QMessageBox::Retry, MessageAnswer::Retry) : add(QMessageBox::Ok, MessageAnswer::Ok);
    if (retry)
        add(QMessageBox::Discard, MessageAnswer::Discard);
    QPushButton* cancel
        = request.buttons == MessageButtons::Ok ? nullptr : add(QMessageBox::Cancel, MessageAnswer::Cancel);
    box.setEscapeButton(cancel ? cancel : first);
    box.setDefaultButton(request.cancelIsDefault && cancel ? cancel : first);
    // Only keeps the box above other windows. It does not block other applications.
    if (request.systemModal)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
    for (const auto& [button, answer] : std::as_const(answers)) {
        if (box.clickedButton() == button)
            return answer;
    }
    // Reached when no recorded button was clicked.
    return MessageAnswer::Cancel;
}

QString QtDialogs::showInput(const QString& prompt, const QString& title)
{
    QInputDialog dialog;
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString());
    // A cancelled dialog and an empty entry both give an empty string.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

std::optional<QString> QtDialogs::showFileOpen(const FileOpenRequest& request)
{
    QFileDialog dialog;
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return chooseFile(dialog, request.filter, request.fileName);
}

std::optional<QString> QtDialogs::showFileSave(const FileSaveRequest& request)
{
    QFileDialog dialog;
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave); // asks before replacing a file
    // The suffix is added when the typed name has none.
    dialog.setDefaultSuffix(request.defaultSuffix);
    return chooseFile(dialog, request.filter, request.fileName);
}

std::optional<int> QtDialogs::showImportPreview(const ImportPreviewRequest& request)
{
    ImportPreviewDialog dialog(request);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Returns the dialog's zuduzaIn() result only when the dialog is accepted.
    return dialog.zuduzaIn();
}

QStringList nameFiltersFromPairs(const QString& pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    // Worked case: "Text|*.txt;*.csv|All|*.*" gives "Text (*.txt *.csv)" and "All (*.*)". A
    // trailing description without patterns is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        filters << QStringLiteral("%1 (%2)").arg(parts.at(i), patterns.join(QLatin1Char(' ')));
    }
    return filters;
}
