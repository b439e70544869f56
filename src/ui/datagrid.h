#pragma once
#include "records/viewmodel.h"
#include <QTableView>
#include <functional>

namespace mq {

class View;

// The grid of a window (`DataGrid1`), bound to one view: shows the view's rows in
// its order with the given columns; clicking a row (or moving to it with the
// keyboard) makes it the view's current row and then calls onRowChosen.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget *parent = nullptr);

    void bind(View &view, QList<GridColumn> columns);
    // Call after the view was re-queried or a row was added or removed.
    void reload();
    // Selects the view's current row in the grid (without calling onRowChosen).
    void showCurrent();
    // Makes `row` current as a click would.
    void clickRow(int row);

    std::function<void()> onRowChosen;
    ViewModel *viewModel() const { return model_; }

protected:
    void mousePressEvent(QMouseEvent *e) override;

private:
    void choose(int row);

    ViewModel *model_ = nullptr;
    View *view_ = nullptr;
    bool syncing_ = false;       // selection changes made by code choose nothing
    bool chosenByPress_ = false; // the current press already chose its row
};

} // namespace mq
