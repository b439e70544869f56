#pragma once
#include "ui/controlspec.h"
#include "waybill/core/waybillspec.h"
#include <vector>

namespace mq {

// The waybill tab of the STO family (STO, YTO, ZTO), on the waybill tab page: the
// title, the web-address label, the search row, the grid, the switches, the
// sender and recipient rows, the item, signature and date rows, and the hidden
// boxes every window of the family has. The mobiles and the SMS tick appear where
// spec.showsMobiles, "电话处填手机(&T)" where spec.carrier.controls.copyMobile. A window whose
// tab is this one with a few more controls may build its WaybillSpec::tab from it.
std::vector<ControlSpec> stoFamilyTab(const WaybillSpec &spec);

} // namespace mq
