#pragma once
#include "waybill/core/waybillform.h"

namespace mq {

// "鸿通快运": the Hongtong waybill, the TTK waybill with its own print table,
// the destination hidden and the recipient mobile and phone on rows of their
// own.
class htky2 : public WaybillForm {
    Q_OBJECT
public:
    explicit htky2(Platform &platform, QWidget *parent = nullptr);
    static const WaybillSpec &waybill();
};

} // namespace mq
