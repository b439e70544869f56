#pragma once
#include "records/view.h"
#include "customers/rememberingeditor.h"
#include "ui/formwindow.h"
#include <memory>

namespace mq {

class DataGrid;

// "内件名称管理": a record editor on `njmc` with one box and a remembered row;
// it keeps at least one name and accepts a name another row already holds.
class njsz2 : public FormWindow {
    Q_OBJECT
public:
    explicit njsz2(Platform &platform, QWidget *parent = nullptr);

    void activate() override;
    RememberingEditor &editor() { return *editor_; }

private:
    void save();

    View view_;
    DataGrid *grid_ = nullptr;
    std::unique_ptr<RememberingEditor> editor_;
};

} // namespace mq
