#pragma once
#include "records/view.h"
#include "customers/customerchecks.h"
#include "ui/formwindow.h"

namespace mq {

// "客户添加": adds customers one after another. The boxes `Text1_0` to `Text1_18`
// hold the columns of `khb` in their stored order (`Text1_18`, hidden, the
// initials). A company name the book already holds, letter case aside, is refused.
class khsz1 : public FormWindow {
    Q_OBJECT
public:
    explicit khsz1(Platform &platform, QWidget *parent = nullptr);

    void activate() override;
    // "保存(&S)": initials, checks, duplicate test, then one new row; the boxes are emptied.
    void addCustomer();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void clearBoxes();
    // The customer was not added, and why (the database's reason).
    void tellUnsaved(const QString &why);

    View view_;
    CustomerChecks checks_;
};

} // namespace mq
