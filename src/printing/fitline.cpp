#include "printing/fitline.h"
#include "printing/printer.h"
#include "printing/runcheck.h"

namespace mq {

namespace {

// The narrowest a line may print: four fifths of its width still reads as the
// same line; below that the user decides (the run's check asks).
constexpr int kNarrowestStretch = 80;

} // namespace

void fitIntoPrintable(const Printer &printer, std::span<PlacedText> placed)
{
    const QRectF area = printableArea(printer);
    for (PlacedText &item : placed) {
        if (!hasInk(item.text) || !startsInside(item, area))
            continue;
        const QRectF ink = placedInk(printer, item);
        if (!runsPastTheRightOnly(ink, area))
            continue;
        // The widest that fits, tried from the widest down: a face may have
        // narrower cuts of its own that a stretch picks, so the width need not
        // fall evenly with it.
        PlacedText narrowed = item;
        for (int stretch = 99; stretch >= kNarrowestStretch; --stretch) {
            narrowed.stretch = stretch;
            if (liesInside(placedInk(printer, narrowed), area)) {
                item.stretch = stretch;
                break;
            }
        }
    }
}

} // namespace mq
