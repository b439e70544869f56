#pragma once
#include <array>

namespace mq {

class FormWindow;

// The clock's year, month, day and hour into these boxes of `window` (nullptr:
// skipped), without leading zeros; or, `on` false, the boxes emptied.
void writeDateParts(FormWindow &window, const std::array<const char *, 4> &boxes, bool on = true);

} // namespace mq
