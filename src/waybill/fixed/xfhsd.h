#pragma once
#include "waybill/core/fixedlayoutwaybillform.h"

namespace mq {

// "鑫飞鸿速递": the Xinfeihong waybill, 12.7 cm continuous paper.
class xfhsd : public FixedLayoutWaybillForm {
    Q_OBJECT
public:
    explicit xfhsd(Platform &platform, QWidget *parent = nullptr);
    static const FixedLayoutSpec &waybill();
};

} // namespace mq
