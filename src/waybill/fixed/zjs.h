#pragma once
#include "waybill/core/fixedlayoutwaybillform.h"

namespace mq {

// "宅急送": the ZJS waybill, 14 cm continuous paper.
class zjs : public FixedLayoutWaybillForm {
    Q_OBJECT
public:
    explicit zjs(Platform &platform, QWidget *parent = nullptr);
    static const FixedLayoutSpec &waybill();
};

} // namespace mq
