/*
 * Turns a table of fields and the values in a window's boxes into placed texts, then measures or
 * prints those. The window is read only while placing; placedInk and printPlaced work from the
 * placed items and the printer's state. One set of overloads finds sizes through font blocks, the
 * other through boxes named by each field.
 */
#include "printing/printfield.h"
#include "printing/boxvalues.h"
#include "printing/fontblock.h"
#include "printing/layoutspec.h"
#include "printing/printer.h"
#include "printing/twips.h"

namespace mq {

namespace {

double keyValue(const BoxValues &window, const char *key)
{
    // A null key adds nothing; others go through holderBox, while boxValue takes its name as it
    // stands.
    return key ? window.number(holderBox(key)) : 0.0;
}

double boxValue(const BoxValues &window, const char *box)
{
    return box ? window.number(QString::fromLatin1(box)) : 0.0;
}

} // namespace

PrintPosition printPosition(const BoxValues &window, const PrintField &field, double overallX, double overallY)
{
    // Steps multiply the spacing box: 2 steps at 300 move the field 600 right. Only overallY is
    // rounded, before field.y joins it, so a fraction in field.y survives.
    return {overallX + field.x + keyValue(window, field.xKey) + field.steps * boxValue(window, field.spacing),
            keyValue(window, field.yKey) + (roundHalfEven(overallY) + field.y)};
}

std::vector<PlacedText> placeFields(const BoxValues &window, std::span<const PrintField> table,
                                    const char *overallXBox, const char *overallYBox,
                                    std::span<const FontBlock> blocks)
{
    const double ox = boxValue(window, overallXBox);
    const double oy = boxValue(window, overallYBox);
    std::vector<PlacedText> placed;
    placed.reserve(table.size());
    for (const PrintField &f : table) {
        const FontBlock *block = fontBlockOf(blocks, f.box);
        placed.push_back({f.box, block ? block->name : QString(), window.text(QString::fromLatin1(f.box)),
                          printPosition(window, f, ox, oy), printedFontSize(window, blocks, f), std::nullopt});
    }
    return placed;
}

QFont placedFont(const Printer &printer, const PlacedText &item)
{
    return Printer::fontFor(item.face.value_or(printer.fontName()), item.size, printer.fontBold(), item.stretch);
}

QRectF placedInk(const Printer &printer, const PlacedText &item)
{
    // inkBox measures as if printed at (0, 0), so the box is moved to the item's place.
    return printer.inkBox(placedFont(printer, item), item.text).translated(item.at.x, item.at.y);
}

void printPlaced(Printer &printer, std::span<const PlacedText> placed)
{
    for (const PlacedText &t : placed) {
        // Set for each item, since print() returns X to 0 and moves Y down a line.
        printer.setCurrentX(t.at.x);
        printer.setCurrentY(t.at.y);
        // A face stays set on the printer, so later items without one print in it too.
        if (t.face)
            printer.setFontName(*t.face);
        printer.setFontSize(t.size);
        printer.setFontStretch(t.stretch);
        printer.print(t.text);
    }
    // Stretch would otherwise carry into later prints; name and size stay as last set.
    printer.setFontStretch(100);
}

void printFields(Printer &printer, const BoxValues &window, std::span<const PrintField> table,
                 const char *overallXBox, const char *overallYBox, std::span<const FontBlock> blocks)
{
    printPlaced(printer, placeFields(window, table, overallXBox, overallYBox, blocks));
}

PrintPosition printPosition(const BoxValues &window, const PrintField &field, double overallX, double overallY,
                            OverallRounding rounding)
{
    if (rounding == OverallRounding::HalfEven)
        return printPosition(window, field, overallX, overallY);
    // Passing 0 leaves nothing to round; overallY then joins with its fraction, so 100.5 and a
    // field.y of 20 give 120.5 when the key adds 0.
    const PrintPosition at = printPosition(window, field, overallX, 0);
    return {at.x, at.y + overallY};
}

std::vector<PlacedText> placeFields(const BoxValues &window, std::span<const FontedPrintField> table,
                                    const char *overallXBox, const char *overallYBox, OverallRounding rounding)
{
    const double ox = boxValue(window, overallXBox);
    const double oy = boxValue(window, overallYBox);
    std::vector<PlacedText> placed;
    placed.reserve(table.size());
    for (const FontedPrintField &f : table) {
        const double size = boxValue(window, f.font.size);
        // A size that is missing, zero or negative falls back to the field's own. A null face box
        // sets no font name, but an empty one still passes its empty text.
        placed.push_back({f.field.box, QString(), window.text(QString::fromLatin1(f.field.box)),
                          printPosition(window, f.field, ox, oy, rounding), size > 0 ? size : f.field.size,
                          f.font.face ? std::optional<QString>(window.text(QString::fromLatin1(f.font.face)))
                                      : std::nullopt});
    }
    return placed;
}

void printFields(Printer &printer, const BoxValues &window, std::span<const FontedPrintField> table,
                 const char *overallXBox, const char *overallYBox, OverallRounding rounding)
{
    printPlaced(printer, placeFields(window, table, overallXBox, overallYBox, rounding));
}

} // namespace mq
