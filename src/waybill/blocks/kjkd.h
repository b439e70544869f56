#pragma once
#include "waybill/core/waybillform.h"

namespace mq {

// 快捷快递: a font-block waybill of the WaybillForm kind.
class kjkd : public WaybillForm {
    Q_OBJECT
public:
    explicit kjkd(Platform &platform, QWidget *parent = nullptr);
    static const WaybillSpec &waybill();
};

} // namespace mq
