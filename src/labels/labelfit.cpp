#include "labels/labelfit.h"
#include "printing/numberrule.h"
#include "printing/printer.h"
#include <QStringList>
#include <QTextBoundaryFinder>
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
    // One line at `points`, as wide and as tall as the band lets it be.
    auto oneLine = [&](double points) {
        const QFont f = sized(font, points);
        return fitsAcross(f, text, room.width) && printer_.lineHeight(f) <= room.height;
    };
    if (text.isEmpty() || oneLine(chosen))
        return {chosen, {{text, 0}}};

    // Smaller, on one line, down to 6 points (a size chosen below that stays).
    const double smallest = std::min(kSmallest, chosen);
    for (double points = nextSmaller(chosen); points >= smallest; points = nextSmaller(points))
        if (oneLine(points))
            return {points, {{text, 0}}};

    // Wrapped onto the lines that the band holds; at the smallest size, what it
    // cannot hold is cut.
    const double least = std::min(fontPoints.low, smallest);
    for (double points = smallest;; points = std::max(nextSmaller(points), least)) {
        const QFont f = sized(font, points);
        Fit fit = stacked(f, printer_.wrapLines(f, text, room.width), room.height);
        if (!fit.cut)
            return fit;
        if (points <= least) {
            if (!fit.pieces.isEmpty())
                fit.pieces.last().text = endedInEllipsis(f, fit.pieces.last().text, room.width);
            return fit;
        }
    }
}

LabelFit::Fit LabelFit::stacked(const QFont &font, const QStringList &lines, double height) const
{
    Fit fit{font.pointSizeF(), {}};
    // Lines are placed on whole twips, as the printer places them, a whole line
    // height or a little more apart, so that none reaches into the next and the
    // band holds each where it is really printed.
    const double lineHeight = printer_.lineHeight(font);
    const double step = std::ceil(lineHeight);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double dy = step * static_cast<double>(i);
        if (dy + lineHeight > height) {
            fit.cut = true;
            break;
        }
        fit.pieces.push_back({lines[i], dy});
    }
    return fit;
}

QString LabelFit::endedInEllipsis(const QFont &font, const QString &line, double width) const
{
    // Whole characters (graphemes) come off the end, never half of one.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line);
    qsizetype end = line.size();
    graphemes.setPosition(end);
    QString kept = withoutTrailingBlanks(line);
    while (!kept.isEmpty() && !fitsAcross(font, kept + kEllipsis, width)) {
        end = std::max<qsizetype>(graphemes.toPreviousBoundary(), 0);
        kept = withoutTrailingBlanks(line.left(end));
    }
    return kept + kEllipsis;
}

} // namespace mq
