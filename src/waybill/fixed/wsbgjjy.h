#pragma once
#include "waybill/core/fixedlayoutwaybillform.h"

namespace mq {

// "伟仕博国际捷运": the Weishibo waybill, 14 cm continuous paper.
class wsbgjjy : public FixedLayoutWaybillForm {
    Q_OBJECT
public:
    explicit wsbgjjy(Platform &platform, QWidget *parent = nullptr);
    static const FixedLayoutSpec &waybill();
};

} // namespace mq
