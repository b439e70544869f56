#pragma once
#include "waybill/core/fixedlayoutwaybillform.h"

namespace mq {

// "宅急送代收运单": the ZJS cash-on-delivery waybill, 14 cm continuous paper, with
// the amount collected, special handling, a dated signature and per-field offsets.
class zjsdsyd : public FixedLayoutWaybillForm {
    Q_OBJECT
public:
    explicit zjsdsyd(Platform &platform, QWidget *parent = nullptr);
    static const FixedLayoutSpec &waybill();
};

} // namespace mq
