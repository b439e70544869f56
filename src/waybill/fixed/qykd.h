#pragma once
#include "waybill/core/fixedlayoutwaybillform.h"

namespace mq {

// "qykd" ("中外运全一"): the Quanyi waybill.
class qykd : public FixedLayoutWaybillForm {
    Q_OBJECT
public:
    static const FixedLayoutSpec &waybill();
    explicit qykd(Platform &platform, QWidget *parent = nullptr);
};

} // namespace mq
