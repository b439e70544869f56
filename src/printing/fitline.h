#pragma once
#include "printing/printfield.h"
#include <span>

namespace mq {

class Printer;

// Narrows, in place, each line that starts inside the printer's printable area
// but whose ink runs into the border beyond it, so that it ends inside: same
// height, same start, every character kept, at no less than four fifths of its
// width. A line that cannot be fit so is left as it is (the run's check asks).
void fitIntoPrintable(const Printer &printer, std::span<PlacedText> placed);

} // namespace mq
