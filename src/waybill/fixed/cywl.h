#pragma once
#include "waybill/core/fixedlayoutwaybillform.h"

namespace mq {

// "长宇物流": the Changyu waybill, 230 × 127 mm, one print job per waybill.
class cywl : public FixedLayoutWaybillForm {
    Q_OBJECT
public:
    explicit cywl(Platform &platform, QWidget *parent = nullptr);
    static const FixedLayoutSpec &waybill();
};

} // namespace mq
