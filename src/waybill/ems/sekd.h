#pragma once
#include "waybill/core/waybillform.h"

namespace mq {

// "速尔快递": the Sure waybill, ten fields in 11 points, its overall offset kept in
// its own settings file.
class sekd : public WaybillForm {
    Q_OBJECT
public:
    explicit sekd(Platform &platform, QWidget *parent = nullptr);
    static const WaybillSpec &waybill();
};

} // namespace mq
