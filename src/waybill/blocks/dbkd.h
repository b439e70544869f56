#pragma once
#include "waybill/core/waybillform.h"

namespace mq {

// 德邦快递: a font-block waybill of the WaybillForm kind.
class dbkd : public WaybillForm {
    Q_OBJECT
public:
    explicit dbkd(Platform &platform, QWidget *parent = nullptr);
    static const WaybillSpec &waybill();
};

} // namespace mq
