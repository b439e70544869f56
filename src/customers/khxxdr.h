#pragma once
#include "records/view.h"
#include "customers/customerworkbook.h"
#include "ui/formwindow.h"

namespace mq {

class DataGrid;
enum class MsgIcon;

// "客户信息导入": adds the customers of the workbook "khb.xls" in the program
// folder to the customer book, all rows at once or none: a damaged workbook, a
// value too long or a company the book or the workbook already holds refuses
// the whole import. The workbook is opened and checked when the window is
// activated, and its first customer row is held in hidden boxes (the work
// record); "开始导入(&D)" imports.
class khxxdr : public FormWindow {
    Q_OBJECT
public:
    explicit khxxdr(Platform &platform, QWidget *parent = nullptr);

    void activate() override;

    // The customers the grid lists at the moment.
    View &customers() { return view_; }

protected:
    void hideEvent(QHideEvent *e) override;

private:
    bool openWorkbook();
    void releaseWorkbook();
    bool getData();
    void clearWorkRecord();
    void importCustomers();
    // Lists every customer again.
    void showAllCustomers();
    // Tells a list of customers that could not be read, unless `told` (a message
    // just shown) already says it.
    void tellUnreadList(const QString &told = {});
    void tell(const QString &text, MsgIcon icon);

    View view_;
    DataGrid *grid_ = nullptr;
    CustomerWorkbook workbook_;
    int dataRow_ = -1; // the workbook row held in the work record
};

} // namespace mq
