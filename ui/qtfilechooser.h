#pragma once

#include "filechooser.h"

#include <QStringList>

// The file dialogs as QFileDialog.
class QtFileChooser final : public IFileChooser
{
protected:
    std::optional<QString> showFileOpen(const FileOpenRequest& request) override;
    std::optional<QString> showFileSave(const FileSaveRequest& request) override;
};

// "Wav Files (*.wav)|*.wav;" -> "Wav Files (*.wav)", "Contacts|*.vcf" -> "Contacts (*.vcf)": name filters for
// QFileDialog, each pattern list named once.
QStringList nameFiltersFromPairs(const QString& pairs);
