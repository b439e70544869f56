#pragma once
#include "waybill/core/waybillform.h"

namespace mq {

// "韵达快运": the Yunda waybill. The recipient address prints on one line, the
// date with the hour; the recipient mobile is kept hidden until "电话处填手机(&T)"
// copies it into the phone line; the overall offset is the print adjustment.
class ydky : public WaybillForm {
    Q_OBJECT
public:
    explicit ydky(Platform &platform, QWidget *parent = nullptr);
    static const WaybillSpec &waybill();
};

} // namespace mq
