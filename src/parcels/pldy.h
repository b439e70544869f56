#pragma once
#include "waybill/core/waybillform.h"

namespace mq {

// "批量打印": one customer's company, address and phone as three lines, one copy
// per page, 1 to 200 copies in one print job. The customer comes from the list of
// the main database (searches and "刷新(&R)"; no sender, no picker, no print
// adjustment); the three boxes print as they stand, hand edits included, on every
// copy. Each line's offsets and font size are the window's own, kept in
// "pldy.ini" and edited on the second tab ("左右", "上下" in millimetres, "字号").
class pldy : public WaybillForm {
    Q_OBJECT
public:
    explicit pldy(Platform &platform, QWidget *parent = nullptr);
    static const WaybillSpec &waybill();
};

} // namespace mq
