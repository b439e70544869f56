#pragma once
#include "waybill/core/waybillform.h"

namespace mq {

// "中通速递": the ZTO waybill.
class ztsd : public WaybillForm {
    Q_OBJECT
public:
    explicit ztsd(Platform &platform, QWidget *parent = nullptr);
    static const WaybillSpec &waybill();
};

} // namespace mq
