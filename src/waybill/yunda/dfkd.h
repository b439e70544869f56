#pragma once
#include "waybill/core/waybillform.h"

namespace mq {

// "代发快递打印": the drop-ship waybill, ZTO's layout with every sender and
// recipient box open to typing, three clear buttons and an Enter chain through
// the boxes. Nothing typed is stored.
class dfkd : public WaybillForm {
    Q_OBJECT
public:
    explicit dfkd(Platform &platform, QWidget *parent = nullptr);
    static const WaybillSpec &waybill();
};

} // namespace mq
