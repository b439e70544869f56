#include "envelopes/envelopeprint.h"
#include "platform/printer.h"
#include "platform/textrules.h"
#include "ui/formwindow.h"

namespace mq {

Orientation envelopeOrientation(const FormWindow &window)
{
    return leadingNumber(window.text(QStringLiteral("Text72"))) == 2 ? Orientation::Landscape : Orientation::Portrait;
}

void printEnvelope(Printer &printer, const FormWindow &window, const EnvelopeLayout &layout)
{
    const QString face = printer.fontName();
    printer.setPageSize(layout.pageWidth, layout.pageHeight);
    printer.setOrientation(envelopeOrientation(window));
    printFields(printer, window, layout.items, "Text1", "Text31", layout.overallY);
    printer.endDoc(); // the printer's own page again
    printer.setFontName(face);
}

} // namespace mq
