#pragma once
#include "ui/controlspec.h"
#include "waybill/core/waybillspec.h"
#include "waybill/core/fixedlayoutspec.h"
#include <span>
#include <vector>

// The ZJS waybill's boxes, fill and first nineteen printed items, shared by the
// plain waybill and the cash-on-delivery one (same paper, same places).
namespace mq::zjsboxes {

// The sender's and the recipient's blocks, the destination's area code Text13,
// the number of pieces Text27 and the item name Text26 with "…" (Command4), on
// `parent` (nullptr: the window), from `top`.
void addWaybillBoxes(std::vector<ControlSpec> &c, const char *parent, int top);

// Sender, customer (its area code also into Text13) and print adjustment.
std::span<const FillEntry> fill();

// Items 1 to 19: the area code in 14 points, the rest in `size`; with the offset
// keys of the cash-on-delivery layout file where `keyed`.
std::vector<PrintField> printRows(double size, bool keyed);

// The FixedLayoutSpec both windows start from: the lookup (search box Text18, the window's
// caption as the pickers' tag), the phone lines, the fill, the signature of the
// sender contact, the item picker and the site and height labels.
FixedLayoutSpec baseSpec(const char *formName, const QString &caption, ControlTable controls);

} // namespace mq::zjsboxes
