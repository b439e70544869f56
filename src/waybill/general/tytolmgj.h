#pragma once
#include "waybill/general/tablelayoutwaybill.h"

namespace mq {

// "通用快递打印(国际)": the international general-purpose waybill, layout table
// tytolmbgj, the English sender and the English customer picker.
class tytolmgj : public TableLayoutWaybill {
    Q_OBJECT
public:
    static const TableLayoutSpec &waybill();
    explicit tytolmgj(Platform &platform, QWidget *parent = nullptr);
};

} // namespace mq
