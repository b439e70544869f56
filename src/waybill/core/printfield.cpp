#include "waybill/core/printfield.h"
#include "platform/printer.h"
#include "platform/textrules.h"
#include "platform/twips.h"
#include "ui/formwindow.h"

namespace mq {

namespace {

double keyValue(const FormWindow &window, const char *key)
{
    return key ? leadingNumber(window.text(holderBox(key))) : 0.0;
}

double boxValue(const FormWindow &window, const char *box)
{
    return box ? leadingNumber(window.text(QString::fromLatin1(box))) : 0.0;
}

} // namespace

PrintPosition printPosition(const FormWindow &window, const PrintField &field, double overallX, double overallY)
{
    return {overallX + field.x + keyValue(window, field.xKey) + field.steps * boxValue(window, field.spacing),
            keyValue(window, field.yKey) + (roundHalfEven(overallY) + field.y)};
}

void printFields(Printer &printer, const FormWindow &window, std::span<const PrintField> table,
                 const char *overallXBox, const char *overallYBox)
{
    const double ox = boxValue(window, overallXBox);
    const double oy = boxValue(window, overallYBox);
    for (const PrintField &f : table) {
        const PrintPosition at = printPosition(window, f, ox, oy);
        printer.setCurrentX(at.x);
        printer.setCurrentY(at.y);
        printer.setFontSize(f.size);
        printer.print(window.text(QString::fromLatin1(f.box)));
    }
}

} // namespace mq
