#pragma once
#include "waybill/general/internationalwaybillform.h"

namespace mq {

// "dhl": the DHL waybill.
class dhl : public InternationalWaybillForm {
    Q_OBJECT
public:
    static const InternationalSpec &waybill();
    explicit dhl(Platform &platform, QWidget *parent = nullptr);
};

} // namespace mq
