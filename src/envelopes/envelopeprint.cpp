#include "envelopes/envelopeprint.h"
#include "printing/printer.h"
#include "ui/formwindow.h"
#include "printing/printfield.h"
#include "waybill/core/offpagequestion.h"
#include "waybill/core/printrunready.h"

namespace mq {

Orientation envelopeOrientation(const FormWindow &window)
{
    return window.number(QStringLiteral("Text72")) == 2 ? Orientation::Landscape : Orientation::Portrait;
}

EnvelopeOutcome printEnvelope(Printer &printer, FormWindow &window, const EnvelopeLayout &layout, WhenEmpty empty,
                              const std::optional<PageMovePlace> &place, RunQuestions *questions)
{
    const QString face = printer.fontName();
    printer.setPageSize(layout.pageWidth, layout.pageHeight);
    printer.setOrientation(envelopeOrientation(window));
    // Checked on the envelope's own page: nothing to print, or lines off it, is told first.
    std::vector<PlacedText> placed = placeFields(window, layout.items, "Text1", "Text31", layout.overallY);
    for (std::size_t i = 0; i < placed.size() && i < layout.names.size(); ++i)
        placed[i].name = layout.names[i];
    EnvelopeOutcome outcome = EnvelopeOutcome::NothingToPrint;
    if (questions) {
        switch (questions->check(window, printer, placed, place)) {
        case RunPage::Print:
            outcome = EnvelopeOutcome::Printed;
            break;
        case RunPage::Nothing:
            outcome = EnvelopeOutcome::NothingToPrint;
            break;
        case RunPage::Skip:
            outcome = EnvelopeOutcome::Declined;
            break;
        case RunPage::Stop:
            outcome = EnvelopeOutcome::Stopped;
            break;
        }
    } else if (nothingToPrint(placed)) {
        if (empty == WhenEmpty::Tell)
            printRunReady(window, printer, placed); // says there is nothing to print
    } else {
        outcome = printRunReady(window, printer, placed, kNothingToPrint, place) ? EnvelopeOutcome::Printed
                                                                                 : EnvelopeOutcome::Declined;
    }
    if (outcome == EnvelopeOutcome::Printed)
        printPlaced(printer, placed);
    if (printer.inRun())
        printer.newPage(); // the run goes on in the same job, on the same page setup
    else
        printer.endDoc(); // the printer's own page again
    printer.setFontName(face);
    return outcome;
}

} // namespace mq
