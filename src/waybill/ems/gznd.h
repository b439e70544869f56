#pragma once
#include "waybill/core/waybillform.h"

namespace mq {

// "港中能达": the Nengda waybill, its fields in three font blocks, payment ticks,
// a recipient that can be typed by hand.
class gznd : public WaybillForm {
    Q_OBJECT
public:
    explicit gznd(Platform &platform, QWidget *parent = nullptr);
    static const WaybillSpec &waybill();
};

} // namespace mq
