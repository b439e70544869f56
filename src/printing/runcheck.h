#pragma once
#include "printing/printfield.h"
#include <QRectF>
#include <QString>
#include <QStringList>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace mq {

class Printer;

// The checks of a print run before anything prints, on the items as placed
// (placeFields): whether anything would leave ink, which items would not print
// whole on the page, why, and how far the whole page would have to move. They ask
// nobody and say nothing; the window that prints tells the user
// (offpagequestion.h, printRunReady).

// True when a text leaves ink on the page (not empty, not blanks only).
bool hasInk(const QString &text);

// True when no item of the run has ink: the run would put nothing on the page.
bool nothingToPrint(std::span<const PlacedText> placed);

// The area positions print in on `printer` (Printer::printableSize), from (0, 0).
QRectF printableArea(const Printer &printer);
// The paper in the coordinates of positions: the printable area and the border around it.
QRectF paperArea(const Printer &printer);
// The ink of every item of `placed` with ink, together; no number where a position is none.
QRectF inkOfAll(const Printer &printer, std::span<const PlacedText> placed);
// Whether `box` lies inside `area`; a box that is no number (NaN) lies outside.
bool liesInside(const QRectF &box, const QRectF &area);
// Whether where `item` starts lies inside `area`.
bool startsInside(const PlacedText &item, const QRectF &area);
// Whether `ink` lies inside `area` but for its right edge, which runs past it.
bool runsPastTheRightOnly(const QRectF &ink, const QRectF &area);

// The items with ink that do not print whole inside the printer's printable area:
// the ink of each item's text (one line in the font it prints in, as the printer
// measures it) must lie inside it.
std::vector<PlacedText> offPage(const Printer &printer, std::span<const PlacedText> placed);

// Why an item does not print whole.
enum class OffPageCause {
    Margin,   // it starts in the border the printer cannot print on, its ink on the paper
    Shifted,  // it starts off the paper only because the printer's border shifts the page:
              // positions start at the printable area's corner, not the paper's
    TooLong,  // it starts inside the printable area, but its text is longer than the room
              // from there to the area's edge (which has room for one character at
              // least), whatever the border
    Position, // where it starts lies off the paper: the offsets put it there
    // Told by findOffPage only: a text too long for its room that a printer without
    // the border would print whole where it stands (it ends in the border, or the
    // border's shift of the page pushes its end off the paper).
    BorderCut,
};
OffPageCause offPageCause(const Printer &printer, const PlacedText &item);

// How many characters of `item`'s text, from its start, print inside the printable
// area (as it prints, in its font and stretch).
int charactersThatFit(const Printer &printer, const PlacedText &item);

// A move of everything a window prints, in twips.
struct PageMove {
    double dx = 0; // to the right
    double dy = 0; // down
};

// The moves the settings that move the page can still make, in twips on each
// axis (their range less what they hold now); without bounds by default.
struct PageMoveRange {
    static constexpr double kNone = std::numeric_limits<double>::infinity();
    double leftmost = -kNone, rightmost = kNone; // dx
    double upmost = -kNone, downmost = kNone;    // dy
};

// The least move of the whole page, in whole millimetres of the offsets (57
// twips) on each axis and within `range`, that brings the ink of every item of
// `placed` inside the printable area; nullopt where no move can (the ink is wider
// or taller than the area, the move lies beyond the range, or an item's position
// is no number).
std::optional<PageMove> leastPageMove(const Printer &printer, std::span<const PlacedText> placed,
                                      const PageMoveRange &range = {});

// Whether an item's cause is a text longer than the room from its start.
bool isTooLongForItsRoom(OffPageCause cause);

// What a run's check finds off the page, for the window to tell: each item with
// why, whether the printer's border is a cause, the items no move takes along
// (those of `fixedBoxes`, which the window's settings do not move), and the least
// move of the rest of `placed` (empty: the items off the page) within `range`,
// with their ink. A text too long for the room from its start is moved whole
// where a move can bring it inside with everything else; only where none can
// (its ink is wider than the room the others leave it) is it no cure: such an
// item then only keeps its start inside the area when the move is worked out,
// and the move is for the others (`served`); none served, no move is advised.
// Of several such texts the narrower are moved whole where the wider cannot be.
struct OffPageFindings {
    struct Item {
        PlacedText item;
        OffPageCause cause;
        int fits = 0;       // TooLong, BorderCut: how many characters of it print
        bool moved = false; // the move of the page is for it too
    };
    std::vector<Item> items;
    bool borderIsACause = false; // an item's cause is Margin, Shifted or BorderCut
    bool tooLong = false;        // a text too long for its room that no move brings inside
    std::vector<PlacedText> unmovable;
    std::vector<PlacedText> served; // the items off the page a move of the page is for
    std::optional<PageMove> move;   // nullopt: no move brings the movable items inside
    QRectF movableInk;              // the ink of the movable items together
};
OffPageFindings findOffPage(const Printer &printer, const std::vector<PlacedText> &off,
                            std::span<const PlacedText> placed = {}, const QStringList &fixedBoxes = {},
                            const PageMoveRange &range = {});

} // namespace mq
