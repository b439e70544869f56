#pragma once
#include "records/view.h"
#include "ui/formwindow.h"

namespace mq {

// "内件名称添加": adds item names one after another; a name already stored,
// letter case aside, is refused. Every "保存" ends with an empty name box.
class njsz1 : public FormWindow {
    Q_OBJECT
public:
    explicit njsz1(Platform &platform, QWidget *parent = nullptr);

    void activate() override;
    void addName();

private:
    void focusName();
    // The name was not added, and why (the database's reason).
    void tellUnsaved(const QString &why);

    View view_;
};

} // namespace mq
