#pragma once
#include "parcels/postalparcelform.h"

namespace mq {

// "国内快递包裹": China Post's domestic express parcel form, 12.7 cm continuous
// paper. Each block prints its address first and its name and phone line last;
// names, phone lines and addresses at 11 points, the rest at 9.
class gnkdbg : public PostalParcelForm {
    Q_OBJECT
public:
    explicit gnkdbg(Platform &platform, QWidget *parent = nullptr);
    static const FixedLayoutSpec &waybill();
};

} // namespace mq
