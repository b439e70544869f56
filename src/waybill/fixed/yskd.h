#pragma once
#include "waybill/core/fixedlayoutwaybillform.h"

namespace mq {

// "优速快递": the UC waybill, 14 cm continuous paper.
class yskd : public FixedLayoutWaybillForm {
    Q_OBJECT
public:
    explicit yskd(Platform &platform, QWidget *parent = nullptr);
    static const FixedLayoutSpec &waybill();
};

} // namespace mq
