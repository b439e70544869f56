#pragma once
#include "waybill/core/waybillform.h"

namespace mq {

// 顺丰速运: a font-block waybill of the WaybillForm kind.
class sfkd : public WaybillForm {
    Q_OBJECT
public:
    explicit sfkd(Platform &platform, QWidget *parent = nullptr);
    static const WaybillSpec &waybill();
};

} // namespace mq
