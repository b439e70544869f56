#pragma once
#include "records/view.h"
#include "customers/customerchecks.h"
#include "customers/rememberingeditor.h"
#include "ui/formwindow.h"
#include <memory>

namespace mq {

class DataGrid;

// "客户管理": views, corrects, deletes and finds customers. A record editor on
// `khb` with a remembered row; the search box `Text21` finds customers by the
// initials of the company name. Two customers may bear the same name here.
class khsz2 : public FormWindow {
    Q_OBJECT
public:
    explicit khsz2(Platform &platform, QWidget *parent = nullptr);

    void activate() override;
    RememberingEditor &editor() { return *editor_; }

private:
    void beginEdit();
    void save();
    void listAll();
    void searchByInitials();
    void focusIfEnabled(const QString &name);

    View view_;
    DataGrid *grid_ = nullptr;
    CustomerChecks checks_;
    std::unique_ptr<RememberingEditor> editor_;
};

} // namespace mq
