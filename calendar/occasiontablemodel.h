#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <optional>

class RecordSource;

// The grid's rows: every row of the record source's table under one header row of column names,
// read-only. Rows are fetched a page at a time as the view scrolls, so a long list opens as fast as
// a short one.
class OccasionTableModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OccasionTableModel)

public:
    static constexpr int kPageSize = 256;

    explicit OccasionTableModel(RecordSource& source, QObject* parent = nullptr);

    // Reads the table again from its start; the caller handles a failure (the grid is then empty).
    void refill();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // The grid row of the stored row with this key, fetching the pages up to it; -1 when the grid has none.
    int fetchRowOfKey(qint64 key);

signals:
    // A later page could not be read because the list is damaged: the grid stops where it is.
    void damageFound(const QString& description);

private:
    void forget();

    RecordSource& m_source;
    QStringList m_columns;
    QList<QStringList> m_rows;
    QList<qint64> m_keys; //!< each row's key, ascending as the rows come
    std::optional<qint64> m_lastKey; //!< none: nothing read yet
    bool m_atEnd = true;
};
