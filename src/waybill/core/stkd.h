#pragma once
#include "waybill/core/waybillform.h"

namespace mq {

// "申通快递": the STO waybill.
class stkd : public WaybillForm {
    Q_OBJECT
public:
    explicit stkd(Platform &platform, QWidget *parent = nullptr);
    static const WaybillSpec &waybill();
};

} // namespace mq
