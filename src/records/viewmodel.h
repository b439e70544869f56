#pragma once
#include <QAbstractTableModel>
#include <QList>

namespace mq {

class View;

struct GridColumn {
    QString field;
    QString caption;
};

// Shows a view's rows in the view's order; reads only the rows the grid asks for.
class ViewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ViewModel(View &view, QList<GridColumn> columns, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

    // Call after the view was re-queried or changed.
    void reload();
    View &view() { return view_; }

private:
    View &view_;
    QList<GridColumn> columns_;
    QList<int> positions_;
};

} // namespace mq
