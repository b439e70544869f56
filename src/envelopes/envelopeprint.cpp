#include "envelopes/envelopeprint.h"
#include "platform/printer.h"
#include "platform/textrules.h"
#include "ui/formwindow.h"

namespace mq {

namespace {

// The printer's page, orientation and face, put back after an envelope.
class PrinterSetup {
public:
    explicit PrinterSetup(Printer &p)
        : p_(p), custom_(p.hasCustomPageSize()), width_(p.width()), height_(p.height()), orientation_(p.orientation()),
          face_(p.fontName())
    {
    }
    void restore() const
    {
        if (custom_)
            p_.setPageSize(width_, height_);
        else
            p_.resetPageSize();
        p_.setOrientation(orientation_);
        p_.setFontName(face_);
    }

private:
    Printer &p_;
    bool custom_;
    double width_, height_;
    Orientation orientation_;
    QString face_;
};

} // namespace

Orientation envelopeOrientation(const FormWindow &window)
{
    return leadingNumber(window.text(QStringLiteral("Text72"))) == 2 ? Orientation::Landscape : Orientation::Portrait;
}

void printEnvelope(Printer &printer, const FormWindow &window, const EnvelopeLayout &layout)
{
    const PrinterSetup before(printer);
    printer.setPageSize(layout.pageWidth, layout.pageHeight);
    printer.setOrientation(envelopeOrientation(window));
    printFields(printer, window, layout.items, "Text1", "Text31", layout.overallY);
    printer.endDoc();
    before.restore();
}

} // namespace mq
