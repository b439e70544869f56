#include "labels/labelfit.h"
#include "platform/numberrule.h"
#include "platform/pdfpagewriter.h"
#include "platform/twips.h"
#include <QFontMetricsF>
#include <QPdfWriter>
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

// Blanks at the end of a wrapped line take no room on paper.
QString withoutTrailingBlanks(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

// The pieces of `text` between the boundaries of `type` (line-break opportunities
// or whole characters, never half of a surrogate pair).
QStringList piecesBetween(QTextBoundaryFinder::BoundaryType type, const QString &text)
{
    QStringList out;
    QTextBoundaryFinder finder(type, text);
    qsizetype from = 0;
    while (finder.toNextBoundary() >= 0) {
        const qsizetype to = finder.position();
        if (to > from)
            out << text.mid(from, to - from);
        from = to;
    }
    if (from < text.size())
        out << text.mid(from);
    return out;
}

} // namespace

LabelFit::LabelFit() : device_(std::make_unique<QPdfWriter>(QString()))
{
    device_->setResolution(PdfPageWriter::kResolution);
}

LabelFit::~LabelFit() = default;

double LabelFit::width(const QFont &font, const QString &text) const
{
    return QFontMetricsF(font, device_.get()).horizontalAdvance(text) * kTwipsPerInch / PdfPageWriter::kResolution;
}

double LabelFit::lineHeight(const QFont &font) const
{
    return QFontMetricsF(font, device_.get()).height() * kTwipsPerInch / PdfPageWriter::kResolution;
}

bool LabelFit::fitsAcross(const QFont &font, const QString &text, double room) const
{
    return width(font, withoutTrailingBlanks(text)) <= room;
}

QStringList LabelFit::wrap(const QString &text, const QFont &font, double room) const
{
    QStringList lines;
    QString line;
    auto add = [&](const QString &piece) {
        if (fitsAcross(font, line + piece, room)) {
            line += piece;
            return true;
        }
        return false;
    };
    auto endLine = [&] {
        if (!line.isEmpty())
            lines << line;
        line.clear();
    };
    for (const QString &word : piecesBetween(QTextBoundaryFinder::Line, text)) {
        if (add(word))
            continue;
        endLine();
        if (add(word))
            continue;
        // A word wider than the room breaks between its characters.
        for (const QString &c : piecesBetween(QTextBoundaryFinder::Grapheme, word))
            if (!add(c)) {
                endLine();
                line = c; // a character wider than the room still stands alone
            }
    }
    endLine();
    return lines;
}

LabelFit::Fit LabelFit::fit(const QString &text, const QFont &font, const labelsheet::Room &room) const
{
    const double chosen = font.pointSizeF();
    auto oneLine = [&](double points) {
        const QFont f = sized(font, points);
        return fitsAcross(f, text, room.width) && (!room.lowerEdge || lineHeight(f) <= room.height);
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
        const QStringList lines = wrap(text, f, room.width);
        const double step = lineHeight(f);
        if (lines.size() * step <= room.height || points <= least) {
            Fit fit{points, {}};
            for (qsizetype i = 0; i < lines.size(); ++i)
                fit.pieces.push_back({lines[i], step * static_cast<double>(i)});
            return fit;
        }
    }
}

} // namespace mq
