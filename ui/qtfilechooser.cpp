#include "qtfilechooser.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <algorithm>

namespace {

struct NameFilter
{
    QString name; //!< as the dialog lists it: "Wav Files (*.wav)"
    QStringList patterns;
};

QList<NameFilter> filtersFromPairs(const QString& pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QList<NameFilter> filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // A description that already ends with its patterns ("Program Files (*.exe)") names them once.
        const QString listed = QStringLiteral("(%1)").arg(patterns.join(QLatin1Char(' ')));
        const QString& description = parts.at(i);
        filters << NameFilter { description.endsWith(listed) ? description : description + u' ' + listed, patterns };
    }
    return filters;
}

// Shows the folders, the files that the chosen filter's patterns name and, under the first filter, every file
// the user may run: Linux programs carry no ".exe", and a name filter cannot say "executable".
class ExecutablesShown final : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void useFilter(const QStringList& patterns, bool executables)
    {
        m_patterns.clear();
        for (const QString& pattern : patterns) {
            m_patterns << QRegularExpression(
                QRegularExpression::wildcardToRegularExpression(pattern), QRegularExpression::CaseInsensitiveOption);
        }
        m_executables = executables;
        invalidateFilter();
    }

    // The file system model greys out what its own name filter leaves out; every row shown here passed ours.
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return QSortFilterProxyModel::flags(index) | Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* files = static_cast<const QFileSystemModel*>(sourceModel());
        const QModelIndex index = files->index(row, 0, parent);
        if (files->isDir(index))
            return true;
        const QString name = files->fileName(index);
        const bool named = std::any_of(m_patterns.cbegin(), m_patterns.cend(),
            [&name](const QRegularExpression& pattern) { return pattern.match(name).hasMatch(); });
        return named || (m_executables && files->fileInfo(index).isExecutable());
    }

private:
    QList<QRegularExpression> m_patterns;
    bool m_executables = false;
};

void showExecutables(QFileDialog& dialog, const QList<NameFilter>& filters)
{
    // Qt's own dialog: a desktop's native one takes no filter model.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* shown = new ExecutablesShown(&dialog);
    dialog.setProxyModel(shown);
    if (auto* files = qobject_cast<QFileSystemModel*>(shown->sourceModel()))
        files->setNameFilterDisables(true);
    const auto use = [shown, filters](const QString& chosen) {
        const auto at = std::find_if(
            filters.cbegin(), filters.cend(), [&chosen](const NameFilter& filter) { return filter.name == chosen; });
        const QStringList everything { QStringLiteral("*") };
        shown->useFilter(at == filters.cend() ? everything : at->patterns, at == filters.cbegin());
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, shown, use);
    use(filters.isEmpty() ? QString() : filters.constFirst().name);
}

std::optional<QString> chooseFile(QFileDialog& dialog, const QString& filter, const QString& fileName)
{
    // Linux programs carry no ".exe": a choice of all files keeps any file reachable.
    const QList<NameFilter> named = filtersFromPairs(filter);
    QStringList filters;
    for (const NameFilter& one : named)
        filters << one.name;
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
    if (request.executables)
        showExecutables(dialog, filtersFromPairs(request.filter));
    QString fileName = request.fileName;
    if (!request.folder.isEmpty()) {
        dialog.setDirectory(request.folder);
        // A preset path elsewhere would take the dialog there: its name alone is shown.
        if (!fileName.isEmpty())
            fileName = QFileInfo(fileName).fileName();
    }
    return chooseFile(dialog, request.filter, fileName);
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
    QStringList names;
    const QList<NameFilter> filters = filtersFromPairs(pairs);
    for (const NameFilter& filter : filters)
        names << filter.name;
    return names;
}
