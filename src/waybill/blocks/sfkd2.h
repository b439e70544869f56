#pragma once
#include "waybill/core/waybillform.h"

namespace mq {

// 顺丰速运二: a font-block waybill of the WaybillForm kind.
class sfkd2 : public WaybillForm {
    Q_OBJECT
public:
    explicit sfkd2(Platform &platform, QWidget *parent = nullptr);
    static const WaybillSpec &waybill();
};

} // namespace mq
