#pragma once
#include "waybill/core/waybillspec.h"
#include <vector>

namespace mq {

// The six printed post-code digits of one side of a general-purpose waybill
// (sender Text9 to Text14, recipient Text15 to Text20), at the base X of each
// digit (steps of 233 twips, the last step 183) plus the side's X offset and
// (k - 1) x its spacing box, at base Y 3700 plus the side's Y offset.
std::vector<PrintField> postCodeDigits(Side side, const char *spacing, double size);

// The items of `table` at the given 0-based positions, in that order.
std::vector<PrintField> pickItems(std::span<const PrintField> table, std::initializer_list<int> positions);

} // namespace mq
