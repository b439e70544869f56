#include "records/viewmodel.h"

#include "records/view.h"

namespace mq {

ViewModel::ViewModel(View &view, QList<GridColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), view_(view), columns_(std::move(columns))
{
    for (const GridColumn &c : columns_)
        positions_ << view_.columnIndex(c.field);
}

int ViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : view_.recordCount();
}

int ViewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    if (index.column() >= positions_.size())
        return {};
    return view_.rowField(index.row(), positions_[index.column()]);
}

QVariant ViewModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (o != Qt::Horizontal || section < 0 || section >= columns_.size())
        return {};
    return columns_[section].caption;
}

void ViewModel::reload()
{
    beginResetModel();
    endResetModel();
}

} // namespace mq
