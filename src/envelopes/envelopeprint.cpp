#include "envelopes/envelopeprint.h"
#include "platform/printer.h"
#include "platform/textrules.h"
#include "ui/formwindow.h"
#include "waybill/core/printfield.h"
#include "waybill/core/printrunready.h"
#include <algorithm>

namespace mq {

Orientation envelopeOrientation(const FormWindow &window)
{
    return leadingNumber(window.text(QStringLiteral("Text72"))) == 2 ? Orientation::Landscape : Orientation::Portrait;
}

EnvelopeOutcome printEnvelope(Printer &printer, FormWindow &window, const EnvelopeLayout &layout, WhenEmpty empty)
{
    const QString face = printer.fontName();
    printer.setPageSize(layout.pageWidth, layout.pageHeight);
    printer.setOrientation(envelopeOrientation(window));
    // Checked on the envelope's own page: nothing to print, or lines off it, is told first.
    const std::vector<PlacedText> placed = placeFields(window, layout.items, "Text1", "Text31", layout.overallY);
    const bool inked = std::any_of(placed.begin(), placed.end(), [](const PlacedText &t) { return hasInk(t.text); });
    EnvelopeOutcome outcome = EnvelopeOutcome::NothingToPrint;
    if (!inked) {
        if (empty == WhenEmpty::Tell)
            printRunReady(window, printer, placed); // says there is nothing to print
    } else if (printRunReady(window, printer, placed)) {
        printPlaced(printer, placed);
        outcome = EnvelopeOutcome::Printed;
    } else {
        outcome = EnvelopeOutcome::Declined;
    }
    printer.endDoc(); // the printer's own page again
    printer.setFontName(face);
    return outcome;
}

} // namespace mq
