#pragma once
#include "waybill/general/internationalwaybillform.h"

namespace mq {

// "fedex": the FedEx waybill.
class fedex : public InternationalWaybillForm {
    Q_OBJECT
public:
    static const InternationalSpec &waybill();
    explicit fedex(Platform &platform, QWidget *parent = nullptr);
};

} // namespace mq
