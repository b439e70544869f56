/*
 * Measures and breaks text with Qt's font metrics for one font and device, converting device units
 * to twips on the way out and back to units for wrapping.
 */
#include "printing/fontmeasure.h"
#include <QTextLayout>
#include <QTextOption>

namespace mq {

namespace {

// Texts whose widths one font remembers; past that it starts afresh.
constexpr qsizetype kRememberedWidths = 8192;

} // namespace

FontMeasure::FontMeasure(const QFont &font, const QPaintDevice *device, double twipsMul, double twipsDiv)
    : font_(font), device_(device), metrics_(font, device), mul_(twipsMul), div_(twipsDiv)
{
}

double FontMeasure::width(const QString &text) const
{
    if (const auto it = widths_.constFind(text); it != widths_.constEnd())
        return *it;
    // The whole cache goes at once when full, which bounds memory without tracking use.
    if (widths_.size() >= kRememberedWidths)
        widths_.clear();
    const double w = twips(metrics_.horizontalAdvance(text));
    widths_.insert(text, w);
    return w;
}

QRectF FontMeasure::inkBox(const QString &text) const
{
    // The baseline lies one ascent below the top.
    const QRectF ink = metrics_.tightBoundingRect(text).translated(0, metrics_.ascent());
    // Qt measures ink from the baseline, with negative y above it, hence the shift by the ascent.
    return {twips(ink.x()), twips(ink.y()), twips(ink.width()), twips(ink.height())};
}

QStringList FontMeasure::wrap(const QString &text, double widthTwips) const
{
    QTextLayout layout(text, font_, device_);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The inverse of twips(): with mul 1440 and div 600, 2400 twips are 1000 units. The width
        // must be set before the next createLine(), which starts where this line ends.
        line.setLineWidth(widthTwips * div_ / mul_);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

} // namespace mq
