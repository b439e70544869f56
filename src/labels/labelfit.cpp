#include "labels/labelfit.h"
#include "printing/numberrule.h"
#include "printing/printer.h"
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace mq {

namespace {

QFont sized(const QFont &font, double points)
{
    QFont f(font);
    f.setPointSizeF(points);
    return f;
}

// The next size below `points` on the half-point steps.
double nextSmaller(double points)
{
    return std::ceil(points * 2 - 1e-9) / 2 - 0.5;
}

// Blanks at the end of a line take no room on paper.
QString withoutTrailingBlanks(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

} // namespace

bool LabelFit::fitsAcross(const QFont &font, const QString &text, double room) const
{
    return printer_.textWidth(font, withoutTrailingBlanks(text)) <= room;
}

LabelFit::Fit LabelFit::fit(const QString &text, const QFont &font, const labelsheet::Room &room) const
{
    const double chosen = font.pointSizeF();
    auto oneLine = [&](double points) {
        const QFont f = sized(font, points);
        return fitsAcross(f, text, room.width) && (!room.lowerEdge || printer_.lineHeight(f) <= room.height);
    };
    if (text.isEmpty() || oneLine(chosen))
        return {chosen, {{text, 0}}};

    // Smaller, on one line, down to 6 points (a size chosen below that stays).
    const double smallest = std::min(kSmallest, chosen);
    for (double points = nextSmaller(chosen); points >= smallest; points = nextSmaller(points))
        if (oneLine(points))
            return {points, {{text, 0}}};

    // Wrapped onto the lines that the room below holds.
    const double least = std::min(fontPoints.low, smallest);
    for (double points = smallest;; points = std::max(nextSmaller(points), least)) {
        const QFont f = sized(font, points);
        const QStringList lines = printer_.wrapLines(f, text, room.width);
        const double step = printer_.lineHeight(f);
        if (lines.size() * step <= room.height || points <= least) {
            Fit fit{points, {}};
            for (qsizetype i = 0; i < lines.size(); ++i)
                fit.pieces.push_back({lines[i], step * static_cast<double>(i)});
            return fit;
        }
    }
}

} // namespace mq
