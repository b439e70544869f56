#pragma once
#include "waybill/core/fixedlayoutwaybillform.h"

namespace mq {

// "力扬快递": the Liyang waybill, 14 cm continuous paper.
class lykd : public FixedLayoutWaybillForm {
    Q_OBJECT
public:
    explicit lykd(Platform &platform, QWidget *parent = nullptr);
    static const FixedLayoutSpec &waybill();
};

} // namespace mq
