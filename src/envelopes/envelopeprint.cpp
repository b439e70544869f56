#include "envelopes/envelopeprint.h"
#include "printing/printer.h"
#include "ui/formwindow.h"
#include "printing/printfield.h"
#include "printing/runcheck.h"
#include "waybill/core/printrunready.h"

namespace mq {

Orientation envelopeOrientation(const FormWindow &window)
{
    return window.number(QStringLiteral("Text72")) == 2 ? Orientation::Landscape : Orientation::Portrait;
}

EnvelopeOutcome printEnvelope(Printer &printer, FormWindow &window, const EnvelopeLayout &layout, WhenEmpty empty)
{
    const QString face = printer.fontName();
    printer.setPageSize(layout.pageWidth, layout.pageHeight);
    printer.setOrientation(envelopeOrientation(window));
    // Checked on the envelope's own page: nothing to print, or lines off it, is told first.
    std::vector<PlacedText> placed = placeFields(window, layout.items, "Text1", "Text31", layout.overallY);
    for (std::size_t i = 0; i < placed.size() && i < layout.names.size(); ++i)
        placed[i].name = layout.names[i];
    EnvelopeOutcome outcome = EnvelopeOutcome::NothingToPrint;
    if (nothingToPrint(placed)) {
        if (empty == WhenEmpty::Tell)
            printRunReady(window, printer, placed); // says there is nothing to print
    } else if (printRunReady(window, printer, placed)) {
        printPlaced(printer, placed);
        outcome = EnvelopeOutcome::Printed;
    } else {
        outcome = EnvelopeOutcome::Declined;
    }
    if (printer.inRun())
        printer.newPage(); // the run goes on in the same job, on the same page setup
    else
        printer.endDoc(); // the printer's own page again
    printer.setFontName(face);
    return outcome;
}

} // namespace mq
