#pragma once
#include "parcels/postalparcelform.h"

namespace mq {

// "国内普通包裹": China Post's domestic ordinary parcel form, 12.7 cm continuous
// paper. Each block prints its name and phone line first, then its company and
// address; every item at 9 points.
class gnptbg : public PostalParcelForm {
    Q_OBJECT
public:
    explicit gnptbg(Platform &platform, QWidget *parent = nullptr);
    static const FixedLayoutSpec &waybill();
};

} // namespace mq
