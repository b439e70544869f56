#pragma once
#include "waybill/core/waybillform.h"

namespace mq {

// "天天快递": the TTK waybill. Its overall offset is kept in its own layout file
// (keys text1 and text31, edited in the row "整体"), and the recipient address
// prints over two lines.
class ttkd : public WaybillForm {
    Q_OBJECT
public:
    explicit ttkd(Platform &platform, QWidget *parent = nullptr);
    static const WaybillSpec &waybill();
};

} // namespace mq
