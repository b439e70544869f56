/*
 * Works out where each item of a print table goes on the page, in twips, and then prints the items
 * or finds those that would run off it. placeFields reads the window's boxes into a list of placed
 * texts. printPlaced and offPage both take such a list, so one list can be checked first and then
 * printed without reading the boxes again. The overloads differ in where an item's size and face
 * come from, and in whether the overall vertical offset is rounded.
 */
#include "waybill/core/printfield.h"
#include "platform/printer.h"
#include "platform/textrules.h"
#include "platform/twips.h"
#include "waybill/core/fontblock.h"
#include "ui/boxvalues.h"
#include <algorithm>
#include <cmath>

namespace mq {

namespace {

// A null key adds nothing to the position, so a field without one stays at its table coordinate.
double keyValue(const BoxValues &window, const char *key)
{
    return key ? leadingNumber(window.text(holderBox(key))) : 0.0;
}

double boxValue(const BoxValues &window, const char *box)
{
    return box ? leadingNumber(window.text(QString::fromLatin1(box))) : 0.0;
}

} // namespace

PrintPosition printPosition(const BoxValues &window, const PrintField &field, double overallX, double overallY)
{
    // Only the overall vertical offset is rounded; the horizontal one keeps its fraction. With
    // overallX 100, field.x 500, a key value of -57 and 2 steps of 150, x is 843.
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
        // The face stays unset here, so printPlaced leaves the printer's font name as it finds it.
        placed.push_back({f.box, block ? block->name : QString::fromLatin1(f.box),
                          window.text(QString::fromLatin1(f.box)), printPosition(window, f, ox, oy),
                          printedFontSize(window, blocks, f), std::nullopt});
    }
    return placed;
}

void printPlaced(Printer &printer, std::span<const PlacedText> placed)
{
    for (const PlacedText &t : placed) {
        // Both coordinates are set before each text, so no item depends on where the one before it
        // ended.
        printer.setCurrentX(t.at.x);
        printer.setCurrentY(t.at.y);
        if (t.face)
            printer.setFontName(*t.face);
        printer.setFontSize(t.size);
        printer.print(t.text);
    }
}

void printFields(Printer &printer, const BoxValues &window, std::span<const PrintField> table,
                 const char *overallXBox, const char *overallYBox, std::span<const FontBlock> blocks)
{
    printPlaced(printer, placeFields(window, table, overallXBox, overallYBox, blocks));
}

bool hasInk(const QString &text)
{
    // Empty text has no ink, nor has text made up only of blanks, the full-width space included.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
}

std::vector<PlacedText> offPage(const Printer &printer, std::span<const PlacedText> placed)
{
    const QSizeF area = printer.printableSize();
    std::vector<PlacedText> off;
    for (const PlacedText &t : placed) {
        // Blank text leaves no mark, so its position cannot put it off the page.
        if (!hasInk(t.text))
            continue;
        // The ink of the text as it prints: one line in its own font.
        const QFont font = Printer::fontFor(t.face.value_or(printer.fontName()), t.size, printer.fontBold());
        // The box is moved to the item's position, so a text that starts on the page but ends
        // beyond the right edge is found too. Ink exactly on an edge still counts as inside.
        const QRectF ink = printer.inkBox(font, t.text).translated(t.at.x, t.at.y);
        // Written so that a position that is no number (NaN) counts as off the page.
        const bool inside = ink.left() >= 0 && ink.right() <= area.width() && ink.top() >= 0 &&
                            ink.bottom() <= area.height();
        if (!inside)
            off.push_back(t);
    }
    return off;
}

namespace {

// A length in twips as the message shows it: millimetres to one decimal.
QString millimetres(double twips)
{
    const double mm = twips / kTwipsPerMillimetre;
    // NaN fails the comparison with zero and so gets the upper wording.
    if (!std::isfinite(mm) || std::abs(mm) >= 1e6)
        return mm < 0 ? QStringLiteral("-999999 以下") : QStringLiteral("999999 以上");
    // 12.34 mm becomes 123.4, then 123, and is shown as 12.3.
    return writtenNumber(std::round(mm * 10) / 10);
}

} // namespace

QString offPageMessage(const Printer &printer, const std::vector<PlacedText> &off)
{
    constexpr int kNamedAtMost = 8;
    QString items;
    for (std::size_t i = 0; i < off.size() && i < kNamedAtMost; ++i) {
        const PlacedText &t = off[i];
        const QString shown = charLength(t.text) > 12 ? leftChars(t.text, 12) + QStringLiteral("…") : t.text;
        // All the arguments go into one arg() call, which fills the places in a single pass, so a
        // "%1" within the printed text stays as it is.
        items += QStringLiteral("%1“%2”：距左 %3 毫米，距上 %4 毫米\n")
                     .arg(t.name, shown, millimetres(t.at.x), millimetres(t.at.y));
    }
    // Nine items give eight lines and this total.
    if (off.size() > kNamedAtMost)
        items += QStringLiteral("……共 %1 项\n").arg(off.size());
    const QSizeF area = printer.printableSize();
    return QStringLiteral("下列内容超出纸张的可打印范围（宽 %1 毫米、高 %2 毫米），打印不出来或打印不全：\n%3"
                          "请检查位置调整中的数值。仍要打印吗？")
        .arg(millimetres(area.width()), millimetres(area.height()), items);
}

PrintPosition printPosition(const BoxValues &window, const PrintField &field, double overallX, double overallY,
                            OverallRounding rounding)
{
    if (rounding == OverallRounding::HalfEven)
        return printPosition(window, field, overallX, overallY);
    // Passing 0 keeps the overall offset out of the rounding, and it is added whole afterwards. An
    // offset of 10.5 on an item at 120 gives 130.5, where HalfEven gives 130.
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
        // A size that is not above zero, as when the field names no size box, gives way to the
        // table's own size.
        placed.push_back({f.field.box, QString::fromLatin1(f.field.box), window.text(QString::fromLatin1(f.field.box)),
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
