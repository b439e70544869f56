#pragma once
#include "waybill/core/waybillform.h"

namespace mq {

// "韵达快运二": the second Yunda layout, the Yunda window without the date.
class ydky2 : public WaybillForm {
    Q_OBJECT
public:
    explicit ydky2(Platform &platform, QWidget *parent = nullptr);
    static const WaybillSpec &waybill();
};

} // namespace mq
