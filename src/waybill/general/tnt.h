#pragma once
#include "waybill/general/internationalwaybillform.h"

namespace mq {

// "tnt": the TNT waybill.
class tnt : public InternationalWaybillForm {
    Q_OBJECT
public:
    static const InternationalSpec &waybill();
    explicit tnt(Platform &platform, QWidget *parent = nullptr);
};

} // namespace mq
