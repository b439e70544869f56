#pragma once
#include "waybill/core/fixedlayoutwaybillform.h"

namespace mq {

// "飞羚速递": the Feiling waybill, 12.5 cm continuous paper.
class flsd : public FixedLayoutWaybillForm {
    Q_OBJECT
public:
    explicit flsd(Platform &platform, QWidget *parent = nullptr);
    static const FixedLayoutSpec &waybill();
};

} // namespace mq
