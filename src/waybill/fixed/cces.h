#pragma once
#include "waybill/core/fixedlayoutwaybillform.h"

namespace mq {

// "cces" ("希伊艾斯"): the CCES waybill.
class cces : public FixedLayoutWaybillForm {
    Q_OBJECT
public:
    static const FixedLayoutSpec &waybill();
    explicit cces(Platform &platform, QWidget *parent = nullptr);
};

} // namespace mq
