#pragma once
#include "customers/listpicker.h"

namespace mq {

// "选择内件名称": an item name into the caller's item-name box. After a choice for
// some callers the picker stays loaded, with its list and current row, for the
// next opening.
class njxz : public ListPicker {
    Q_OBJECT
public:
    explicit njxz(Platform &platform, QWidget *parent = nullptr);

protected:
    bool deliver(const QString &tag, const QString &name) override;
};

} // namespace mq
