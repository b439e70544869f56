#pragma once
#include "waybill/core/fixedlayoutwaybillform.h"

namespace mq {

// "汇通快运": the Huitong waybill, 12.7 cm continuous paper.
class htky : public FixedLayoutWaybillForm {
    Q_OBJECT
public:
    explicit htky(Platform &platform, QWidget *parent = nullptr);
    static const FixedLayoutSpec &waybill();
};

} // namespace mq
