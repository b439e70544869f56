#pragma once
#include "waybill/core/fixedlayoutwaybillform.h"

namespace mq {

// "fkdwl" ("飞康达"): the Feikangda waybill.
class fkdwl : public FixedLayoutWaybillForm {
    Q_OBJECT
public:
    static const FixedLayoutSpec &waybill();
    explicit fkdwl(Platform &platform, QWidget *parent = nullptr);
};

} // namespace mq
