#include "occasiontablemodel.h"

#include "recordsource.h"
#include "storeerror.h"

#include <algorithm>

OccasionTableModel::OccasionTableModel(RecordSource& source, QObject* parent)
    : QAbstractTableModel(parent)
    , m_source(source)
{
}

void OccasionTableModel::refill()
{
    beginResetModel();
    forget();
    try {
        m_columns = m_source.columnNames();
        RecordSource::Page page = m_source.rowsAfter(std::nullopt, kPageSize);
        m_rows = std::move(page.rows);
        m_keys = std::move(page.keys);
        m_lastKey = page.lastKey;
        m_atEnd = page.atEnd;
    } catch (...) {
        forget(); // an empty grid rather than half a list
        endResetModel();
        throw;
    }
    endResetModel();
}

void OccasionTableModel::forget()
{
    m_columns.clear();
    m_rows.clear();
    m_keys.clear();
    m_lastKey.reset();
    m_atEnd = true;
}

int OccasionTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int OccasionTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant OccasionTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const QStringList& row = m_rows.at(index.row());
    return index.column() < row.size() ? row.at(index.column()) : QString();
}

namespace {
// The headings the grid shows, for lupdate: the columns keep their names in the list.
[[maybe_unused]] constexpr const char* kHeadings[]
    = { QT_TRANSLATE_NOOP("OccasionTableModel", "Name"), QT_TRANSLATE_NOOP("OccasionTableModel", "Occasion"),
          QT_TRANSLATE_NOOP("OccasionTableModel", "Month"), QT_TRANSLATE_NOOP("OccasionTableModel", "Day"),
          QT_TRANSLATE_NOOP("OccasionTableModel", "Year"), QT_TRANSLATE_NOOP("OccasionTableModel", "Zuduza in") };
} // namespace

QVariant OccasionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    // The list's own column names, shown in the person's language.
    return tr(m_columns.at(section).toUtf8().constData());
}

Qt::ItemFlags OccasionTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

bool OccasionTableModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !m_atEnd;
}

void OccasionTableModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || m_atEnd)
        return;
    RecordSource::Page page;
    try {
        page = m_source.rowsAfter(m_lastKey, kPageSize);
    } catch (const StoreError& error) {
        // The table was closed (a backup) or the file went away: the grid keeps what it shows until
        // the next Refresh fills it again. Damage is worth a word: the list will not read further.
        m_atEnd = true;
        if (error.kind() == StoreError::Kind::Damaged)
            emit damageFound(error.description());
        return;
    }
    m_lastKey = page.lastKey;
    m_atEnd = page.atEnd;
    if (page.rows.isEmpty())
        return;
    const int first = int(m_rows.size());
    beginInsertRows(QModelIndex(), first, first + int(page.rows.size()) - 1);
    m_rows.append(std::move(page.rows));
    m_keys.append(std::move(page.keys));
    endInsertRows();
}

int OccasionTableModel::fetchRowOfKey(qint64 key)
{
    // Keys come in ascending order: once the last one read reaches the key, fetching further cannot find it.
    while ((m_keys.isEmpty() || m_keys.constLast() < key) && canFetchMore({}))
        fetchMore({});
    const auto found = std::lower_bound(m_keys.cbegin(), m_keys.cend(), key);
    return found != m_keys.cend() && *found == key ? int(found - m_keys.cbegin()) : -1;
}
