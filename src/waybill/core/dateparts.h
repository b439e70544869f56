#pragma once
#include <array>

namespace mq {

class FormWindow;

// The clock's year, month, day and hour into these boxes of `window` (nullptr:
// skipped), without leading zeros; or, `on` false, the boxes emptied. The boxes
// are one value: where the user typed into any of them, an activation keeps them
// all as they stand (UserEdits::together), never a typed day beside the clock's
// month.
void writeDateParts(FormWindow &window, const std::array<const char *, 4> &boxes, bool on = true);

} // namespace mq
