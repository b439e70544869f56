#pragma once
#include "waybill/core/waybillform.h"

namespace mq {

// 百世快运: a font-block waybill of the WaybillForm kind.
class bsky : public WaybillForm {
    Q_OBJECT
public:
    explicit bsky(Platform &platform, QWidget *parent = nullptr);
    static const WaybillSpec &waybill();
};

} // namespace mq
