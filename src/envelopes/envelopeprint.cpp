#include "envelopes/envelopeprint.h"
#include "platform/printer.h"
#include "platform/textrules.h"
#include "ui/formwindow.h"
#include "waybill/core/printfield.h"

namespace mq {

Orientation envelopeOrientation(const FormWindow &window)
{
    return leadingNumber(window.text(QStringLiteral("Text72"))) == 2 ? Orientation::Landscape : Orientation::Portrait;
}

bool printEnvelope(Printer &printer, FormWindow &window, const EnvelopeLayout &layout)
{
    const QString face = printer.fontName();
    printer.setPageSize(layout.pageWidth, layout.pageHeight);
    printer.setOrientation(envelopeOrientation(window));
    // Checked on the envelope's own page: nothing to print, or lines off it, is told first.
    const std::vector<PlacedText> placed = placeFields(window, layout.items, "Text1", "Text31", layout.overallY);
    const bool ready = printRunReady(window, printer, placed);
    if (ready)
        printPlaced(printer, placed);
    printer.endDoc(); // the printer's own page again
    printer.setFontName(face);
    return ready;
}

} // namespace mq
