#pragma once
#include "records/view.h"
#include "ui/formwindow.h"

namespace mq {

class DataGrid;

// "客户查询": finds customers by company name, contact, area code, telephone or
// mobile (chosen in `Combo1`), or by the initials of the company name, and shows
// one customer's whole record. It only reads the customer book.
class khsz3 : public FormWindow {
    Q_OBJECT
public:
    explicit khsz3(Platform &platform, QWidget *parent = nullptr);

    void activate() override;
    // "开始查找(&F)" and "公司名称简码查找(&J)".
    void searchByField();
    void searchByInitials();

private:
    void showCurrentRow();
    void listAll();
    void startOver(); // empties the search box, focuses it and lists every customer
    void focusOn(const QString &name);

    View view_;
    DataGrid *grid_ = nullptr;
};

} // namespace mq
