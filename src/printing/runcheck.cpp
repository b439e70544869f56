#include "printing/runcheck.h"
#include "printing/printer.h"
#include "printing/twips.h"
#include <QStringList>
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

namespace {

// The ink of an item's text as it prints: one line in its own font and stretch, at its place.
QRectF inkOf(const Printer &printer, const PlacedText &t)
{
    return placedInk(printer, t);
}

} // namespace

bool runsPastTheRightOnly(const QRectF &ink, const QRectF &area)
{
    // Written so that a box that is no number does not.
    return ink.left() >= area.left() && ink.top() >= area.top() && ink.bottom() <= area.bottom() &&
           ink.right() > area.right();
}

QRectF printableArea(const Printer &printer)
{
    return QRectF(QPointF(0, 0), printer.printableSize());
}

QRectF paperArea(const Printer &printer)
{
    return printableArea(printer).marginsAdded(printer.unprintableMargins());
}

bool liesInside(const QRectF &box, const QRectF &area)
{
    // Written so that a position that is no number lies outside.
    return box.left() >= area.left() && box.right() <= area.right() && box.top() >= area.top() &&
           box.bottom() <= area.bottom();
}

bool startsInside(const PlacedText &item, const QRectF &area)
{
    return item.at.x >= area.left() && item.at.x <= area.right() && item.at.y >= area.top() &&
           item.at.y <= area.bottom();
}

std::vector<PlacedText> offPage(const Printer &printer, std::span<const PlacedText> placed)
{
    const QRectF area = printableArea(printer);
    std::vector<PlacedText> off;
    for (const PlacedText &t : placed)
        if (hasInk(t.text) && !liesInside(inkOf(printer, t), area))
            off.push_back(t);
    return off;
}

OffPageCause offPageCause(const Printer &printer, const PlacedText &item)
{
    const QRectF area = printableArea(printer);
    const QRectF ink = inkOf(printer, item);
    // Started inside and running past the area's far edge only: the text is longer
    // than the room it has there, border or none. Where not even its first
    // character has room, the start is what is wrong.
    if (startsInside(item, area) && runsPastTheRightOnly(ink, area) && charactersThatFit(printer, item) > 0)
        return OffPageCause::TooLong;
    if (liesInside(ink, paperArea(printer)))
        return OffPageCause::Margin;
    // Positions start at the printable area's corner: on a printer with a border
    // the whole page sits that much right of and below where it would be on one
    // without, and an item near the paper's far edges is pushed off it.
    const QMarginsF border = printer.unprintableMargins();
    if (border.left() > 0 || border.top() > 0) {
        const QRectF unshifted(QPointF(0, 0), paperArea(printer).size());
        if (liesInside(ink, unshifted))
            return OffPageCause::Shifted;
    }
    return OffPageCause::Position;
}

int charactersThatFit(const Printer &printer, const PlacedText &item)
{
    const QRectF area = printableArea(printer);
    PlacedText head = item;
    int fits = 0;
    for (qsizetype n = 1; n <= item.text.size(); ++n) {
        head.text = item.text.left(n);
        if (!liesInside(inkOf(printer, head), area))
            break;
        fits = int(n);
    }
    return fits;
}

namespace {

// The least whole number of `step`s, nearest 0, within [low, high]; nullopt where none.
std::optional<double> leastSteps(double low, double high, double step)
{
    if (!(low <= high))
        return std::nullopt; // also a bound that is no number
    if (low <= 0 && high >= 0)
        return 0.0;
    const double move = high < 0 ? -std::ceil(-high / step) * step : std::ceil(low / step) * step;
    return move >= low && move <= high ? std::optional<double>(move) : std::nullopt;
}

} // namespace

QRectF inkOfAll(const Printer &printer, std::span<const PlacedText> placed)
{
    QRectF all;
    bool any = false;
    for (const PlacedText &t : placed) {
        if (!hasInk(t.text))
            continue;
        const QRectF ink = inkOf(printer, t);
        if (!std::isfinite(ink.left()) || !std::isfinite(ink.top()) || !std::isfinite(ink.right()) ||
            !std::isfinite(ink.bottom()))
            return QRectF(qQNaN(), qQNaN(), qQNaN(), qQNaN());
        // QRectF::united() drops an empty box; a text's ink is never empty.
        all = any ? QRectF(QPointF(std::min(all.left(), ink.left()), std::min(all.top(), ink.top())),
                           QPointF(std::max(all.right(), ink.right()), std::max(all.bottom(), ink.bottom())))
                  : ink;
        any = true;
    }
    return all;
}

std::optional<PageMove> leastPageMove(const Printer &printer, std::span<const PlacedText> placed,
                                      const PageMoveRange &range)
{
    const QRectF ink = inkOfAll(printer, placed);
    const QRectF area = printableArea(printer);
    const std::optional<double> dx =
        leastSteps(std::max(area.left() - ink.left(), range.leftmost),
                   std::min(area.right() - ink.right(), range.rightmost), kTwipsPerMillimetre);
    const std::optional<double> dy = leastSteps(std::max(area.top() - ink.top(), range.upmost),
                                                std::min(area.bottom() - ink.bottom(), range.downmost),
                                                kTwipsPerMillimetre);
    if (!dx || !dy)
        return std::nullopt;
    return PageMove{*dx, *dy};
}

bool isTooLongForItsRoom(OffPageCause cause)
{
    return cause == OffPageCause::TooLong || cause == OffPageCause::BorderCut;
}

namespace {

// Whether a printer without the border would print `ink` whole where it stands:
// it ends in the border, or inside the paper as it lies when positions start at
// its corner.
bool wholeWithoutTheBorder(const Printer &printer, const QRectF &ink)
{
    const QRectF unshifted(QPointF(0, 0), paperArea(printer).size());
    return liesInside(ink, paperArea(printer)) || liesInside(ink, unshifted);
}

// `t` with its text up to its first character with ink.
PlacedText itsStart(const PlacedText &t)
{
    PlacedText kept = t;
    const qsizetype first =
        std::find_if(t.text.cbegin(), t.text.cend(), [](QChar c) { return !c.isSpace(); }) - t.text.cbegin();
    kept.text = t.text.left(first + 1);
    return kept;
}

} // namespace

OffPageFindings findOffPage(const Printer &printer, const std::vector<PlacedText> &off,
                            std::span<const PlacedText> placed, const QStringList &fixedBoxes,
                            const PageMoveRange &range)
{
    OffPageFindings f;
    const auto isFixed = [&](const PlacedText &t) { return t.box && fixedBoxes.contains(QLatin1String(t.box)); };
    const QRectF area = printableArea(printer);
    const auto tooLongHere = [&](const PlacedText &t) {
        return hasInk(t.text) && !liesInside(inkOf(printer, t), area) &&
               offPageCause(printer, t) == OffPageCause::TooLong;
    };
    const std::span<const PlacedText> all = placed.empty() ? std::span<const PlacedText>(off) : placed;

    // The movable items, a text too long for its room whole where it is no wider
    // than `widest`, else by where it starts: its first character.
    const auto movableWith = [&](double widest) {
        std::vector<PlacedText> movable;
        for (const PlacedText &t : all) {
            if (isFixed(t))
                continue;
            movable.push_back(tooLongHere(t) && inkOf(printer, t).width() > widest ? itsStart(t) : t);
        }
        return movable;
    };
    // The widths the long texts can be moved whole up to, the widest first; none
    // whole last.
    std::vector<double> widths;
    for (const PlacedText &t : all)
        if (!isFixed(t) && tooLongHere(t))
            widths.push_back(inkOf(printer, t).width());
    std::sort(widths.begin(), widths.end(), std::greater<>());
    widths.push_back(-1);
    double wholeUpTo = -1;
    std::vector<PlacedText> movable;
    for (const double widest : widths) {
        movable = movableWith(widest);
        f.move = leastPageMove(printer, movable, range);
        wholeUpTo = widest;
        if (f.move)
            break;
    }
    f.movableInk = inkOfAll(printer, movable);

    for (const PlacedText &t : off) {
        OffPageCause cause = offPageCause(printer, t);
        const QRectF ink = inkOf(printer, t);
        if (cause == OffPageCause::TooLong && wholeWithoutTheBorder(printer, ink))
            cause = OffPageCause::BorderCut;
        const bool tooLong = isTooLongForItsRoom(cause);
        const bool moved = !isFixed(t) && (!tooLong || (f.move && ink.width() <= wholeUpTo));
        f.items.push_back({t, cause, tooLong ? charactersThatFit(printer, t) : 0, moved});
        f.borderIsACause = f.borderIsACause || cause == OffPageCause::Margin || cause == OffPageCause::Shifted ||
                           cause == OffPageCause::BorderCut;
        f.tooLong = f.tooLong || (tooLong && !moved);
        if (isFixed(t))
            f.unmovable.push_back(t);
        else if (moved)
            f.served.push_back(t);
    }
    return f;
}

} // namespace mq
