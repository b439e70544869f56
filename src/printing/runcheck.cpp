#include "printing/runcheck.h"
#include "printing/printer.h"
#include "printing/textrules.h"
#include "printing/twips.h"
#include <algorithm>
#include <cmath>

namespace mq {

bool hasInk(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
}

bool nothingToPrint(std::span<const PlacedText> placed)
{
    return std::none_of(placed.begin(), placed.end(), [](const PlacedText &t) { return hasInk(t.text); });
}

std::vector<PlacedText> offPage(const Printer &printer, std::span<const PlacedText> placed)
{
    const QSizeF area = printer.printableSize();
    std::vector<PlacedText> off;
    for (const PlacedText &t : placed) {
        if (!hasInk(t.text))
            continue;
        // The ink of the text as it prints: one line in its own font.
        const QFont font = Printer::fontFor(t.face.value_or(printer.fontName()), t.size, printer.fontBold());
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

// Millimetres of paper: the true millimetre (an inch is 25.4 of them), not the
// 57 twips the offset editors count as one.
constexpr double kTwipsPerPaperMillimetre = kTwipsPerInch / 25.4;

// A length in twips as the message shows it: millimetres of `twipsPerMillimetre`
// twips, to one decimal.
QString millimetres(double twips, double twipsPerMillimetre = kTwipsPerMillimetre)
{
    const double mm = twips / twipsPerMillimetre;
    if (!std::isfinite(mm) || std::abs(mm) >= 1e6)
        return mm < 0 ? QStringLiteral("-999999 以下") : QStringLiteral("999999 以上");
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
        items += QStringLiteral("%1“%2”：距左 %3 毫米，距上 %4 毫米\n")
                     .arg(t.name, shown, millimetres(t.at.x), millimetres(t.at.y));
    }
    if (off.size() > kNamedAtMost)
        items += QStringLiteral("……共 %1 项\n").arg(off.size());
    // Where an item starts is in the offsets' millimetres; the paper in true ones.
    const QSizeF area = printer.printableSize();
    return QStringLiteral("下列内容超出纸张的可打印范围（宽 %1 毫米、高 %2 毫米），打印不出来或打印不全：\n%3"
                          "请检查位置调整中的数值。仍要打印吗？")
        .arg(millimetres(area.width(), kTwipsPerPaperMillimetre), millimetres(area.height(), kTwipsPerPaperMillimetre),
             items);
}

} // namespace mq
