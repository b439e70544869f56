#pragma once
#include "waybill/core/fixedlayoutwaybillform.h"

namespace mq {

// "ztky" ("中铁快运"): the China Railway Express waybill.
class ztky : public FixedLayoutWaybillForm {
    Q_OBJECT
public:
    static const FixedLayoutSpec &waybill();
    explicit ztky(Platform &platform, QWidget *parent = nullptr);
};

} // namespace mq
