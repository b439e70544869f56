#include "ui/datagrid.h"
#include "records/view.h"
#include <QHeaderView>
#include <QMouseEvent>

namespace mq {

DataGrid::DataGrid(QWidget *parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setDefaultSectionSize(verticalHeader()->minimumSectionSize() + 4);

    // A click on the row that is already selected changes no current index, yet
    // the view may stand elsewhere (after a re-query): the click still chooses it.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (!chosenByPress_ && index.isValid())
            choose(index.row());
    });
}

void DataGrid::bind(View &view, QList<GridColumn> columns)
{
    view_ = &view;
    delete model_;
    model_ = new ViewModel(view, std::move(columns), this);
    setModel(model_);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current, const QModelIndex &) {
                if (syncing_ || !current.isValid())
                    return;
                chosenByPress_ = true;
                choose(current.row());
            });
    showCurrent();
}

void DataGrid::reload()
{
    if (!model_)
        return;
    syncing_ = true;
    model_->reload();
    syncing_ = false;
    showCurrent();
}

void DataGrid::showCurrent()
{
    if (!view_ || !model_)
        return;
    syncing_ = true;
    if (view_->hasCurrent()) {
        const QModelIndex index = model_->index(view_->position(), 0);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    } else {
        selectionModel()->clear();
    }
    syncing_ = false;
}

void DataGrid::clickRow(int row)
{
    if (!view_ || !model_ || row < 0 || row >= model_->rowCount())
        return;
    syncing_ = true;
    selectionModel()->setCurrentIndex(model_->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    syncing_ = false;
    choose(row);
}

void DataGrid::mousePressEvent(QMouseEvent *e)
{
    chosenByPress_ = false;
    QTableView::mousePressEvent(e);
}

void DataGrid::choose(int row)
{
    if (!view_)
        return;
    view_->moveTo(row);
    if (onRowChosen)
        onRowChosen();
}

} // namespace mq
