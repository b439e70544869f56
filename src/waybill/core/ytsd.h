#pragma once
#include "waybill/core/waybillform.h"

namespace mq {

// "圆通速递": the YTO waybill.
class ytsd : public WaybillForm {
    Q_OBJECT
public:
    explicit ytsd(Platform &platform, QWidget *parent = nullptr);
    static const WaybillSpec &waybill();
};

} // namespace mq
