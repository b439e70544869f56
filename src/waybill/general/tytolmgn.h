#pragma once
#include "waybill/general/tablelayoutwaybill.h"

namespace mq {

// "通用快递打印(国内)": the domestic general-purpose waybill, layout table tytolmb.
class tytolmgn : public TableLayoutWaybill {
    Q_OBJECT
public:
    static const TableLayoutSpec &waybill();
    explicit tytolmgn(Platform &platform, QWidget *parent = nullptr);
};

} // namespace mq
