#include "waybill/core/printfield.h"
#include "platform/printer.h"
#include "platform/textrules.h"
#include "platform/twips.h"
#include "waybill/core/fontblock.h"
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
                 const char *overallXBox, const char *overallYBox, std::span<const FontBlock> blocks)
{
    const double ox = boxValue(window, overallXBox);
    const double oy = boxValue(window, overallYBox);
    for (const PrintField &f : table) {
        const PrintPosition at = printPosition(window, f, ox, oy);
        printer.setCurrentX(at.x);
        printer.setCurrentY(at.y);
        printer.setFontSize(printedFontSize(window, blocks, f));
        printer.print(window.text(QString::fromLatin1(f.box)));
    }
}

PrintPosition printPosition(const FormWindow &window, const PrintField &field, double overallX, double overallY,
                            OverallRounding rounding)
{
    if (rounding == OverallRounding::HalfEven)
        return printPosition(window, field, overallX, overallY);
    const PrintPosition at = printPosition(window, field, overallX, 0);
    return {at.x, at.y + overallY};
}

void printFields(Printer &printer, const FormWindow &window, std::span<const FontedPrintField> table,
                 const char *overallXBox, const char *overallYBox, OverallRounding rounding)
{
    const double ox = boxValue(window, overallXBox);
    const double oy = boxValue(window, overallYBox);
    for (const FontedPrintField &f : table) {
        const PrintPosition at = printPosition(window, f.field, ox, oy, rounding);
        printer.setCurrentX(at.x);
        printer.setCurrentY(at.y);
        if (f.font.face)
            printer.setFontName(window.text(QString::fromLatin1(f.font.face)));
        const double size = boxValue(window, f.font.size);
        printer.setFontSize(size > 0 ? size : f.field.size);
        printer.print(window.text(QString::fromLatin1(f.field.box)));
    }
}

} // namespace mq
