#pragma once
#include "records/view.h"
#include "ui/formwindow.h"

namespace mq {

class DataGrid;

// "清空客户所有数据": deletes every customer but the first one of the book, so
// that the book never becomes empty.
class sjqk : public FormWindow {
    Q_OBJECT
public:
    explicit sjqk(Platform &platform, QWidget *parent = nullptr);

    View &customers() { return view_; }

    // Tells a list of customers that could not be read.
    void activate() override;

private:
    void clearCustomerBook();
    bool deleteAllButFirst(QString *error);

    View view_;
    DataGrid *grid_ = nullptr;
};

} // namespace mq
