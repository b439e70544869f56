#pragma once
#include "waybill/core/waybillform.h"

namespace mq {

// "中国邮政特快专递": the EMS domestic waybill, its overall offset kept in its own
// settings file, the recipient address over two lines and the post codes as digits.
class ems : public WaybillForm {
    Q_OBJECT
public:
    explicit ems(Platform &platform, QWidget *parent = nullptr);
    static const WaybillSpec &waybill();
};

} // namespace mq
