#pragma once
#include "waybill/core/waybillspec.h"
#include <span>

namespace mq {

class FormWindow;
class View;

// The views a fill table takes its fields from; any may be absent.
struct FillSources {
    const View *sender = nullptr;
    const View *customer = nullptr;
    const View *adjustment = nullptr;
};

// Copies each entry's field of its view's current row into its box. A view that
// is absent or has no current row fills nothing: its boxes keep their text.
void fillBoxes(FormWindow &window, std::span<const FillEntry> fill, const FillSources &from);

} // namespace mq
