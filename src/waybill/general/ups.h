#pragma once
#include "waybill/general/internationalwaybillform.h"

namespace mq {

// "ups": the UPS waybill.
class ups : public InternationalWaybillForm {
    Q_OBJECT
public:
    static const InternationalSpec &waybill();
    explicit ups(Platform &platform, QWidget *parent = nullptr);
};

} // namespace mq
