#pragma once
#include "waybill/core/fixedlayoutwaybillform.h"

namespace mq {

// "国际邮政特快专递": China Post's international EMS waybill, 15.3 cm continuous
// paper, sent from the last sender row (the sender of English forms).
class emsgj : public FixedLayoutWaybillForm {
    Q_OBJECT
public:
    explicit emsgj(Platform &platform, QWidget *parent = nullptr);
    static const FixedLayoutSpec &waybill();
};

} // namespace mq
