#pragma once
#include "waybill/core/fixedlayoutwaybillform.h"

namespace mq {

// "dtkd" ("大田快递"): the Datian waybill.
class dtkd : public FixedLayoutWaybillForm {
    Q_OBJECT
public:
    static const FixedLayoutSpec &waybill();
    explicit dtkd(Platform &platform, QWidget *parent = nullptr);
};

} // namespace mq
