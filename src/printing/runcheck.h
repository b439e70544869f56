#pragma once
#include "printing/printfield.h"
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace mq {

class Printer;

// The checks of a print run before anything prints, on the items as placed
// (placeFields): whether anything would leave ink, and which items would not
// print whole on the page. They ask nobody; the window that prints tells the user
// (printRunReady).

// The message of a run that would put nothing on the page.
inline const QString kNothingToPrint = QStringLiteral("没有可打印的内容：要打印的各项都是空的。");

// True when a text leaves ink on the page (not empty, not blanks only).
bool hasInk(const QString &text);

// True when no item of the run has ink: the run would put nothing on the page.
bool nothingToPrint(std::span<const PlacedText> placed);

// The area positions print in on `printer` (Printer::printableSize), from (0, 0).
QRectF printableArea(const Printer &printer);
// Whether `box` lies inside `area`; a box that is no number (NaN) lies outside.
bool liesInside(const QRectF &box, const QRectF &area);
// Whether where `item` starts lies inside `area`.
bool startsInside(const PlacedText &item, const QRectF &area);

// The items with ink that do not print whole inside the printer's printable area:
// the ink of each item's text (one line in the font it prints in, as the printer
// measures it) must lie inside it.
std::vector<PlacedText> offPage(const Printer &printer, std::span<const PlacedText> placed);

// Why an item does not print whole.
enum class OffPageCause {
    Margin,   // its ink lies on the paper, in the border the printer cannot print on
    Shifted,  // it lies off the paper only because the printer's border shifts the page:
              // positions start at the printable area's corner, not the paper's
    TooLong,  // it starts inside the printable area, but its text runs off the paper
    Position, // where it starts lies off the paper: the offsets put it there
};
OffPageCause offPageCause(const Printer &printer, const PlacedText &item);

// A move of everything a window prints, in twips.
struct PageMove {
    double dx = 0; // to the right
    double dy = 0; // down
};

// The least move of the whole page, in whole millimetres of the offsets (57
// twips) on each axis, that brings the ink of every item of `placed` inside the
// printable area; nullopt where no move can (the ink is wider or taller than the
// area, or an item's position is no number).
std::optional<PageMove> leastPageMove(const Printer &printer, std::span<const PlacedText> placed);

// Where a window lets the user move the whole of what it prints, in the window's
// own words.
struct PageMovePlace {
    QString where;  // "主窗口的“普通打印设置”"; with neither box: where each item moves by itself
    QString across; // what moves everything to the right: "“打印内容左右移动”"
    QString down;   // what moves everything down
    double acrossNow = 0, downNow = 0; // what they hold now, in twips
    bool eachOf = false;               // across and down name several boxes, each to change by the move
    // A setting of the whole program: how many other windows it moves as well
    // (their forms then sit that far off their boxes too); 0: it moves this window only.
    int otherWindows = 0;
    // Boxes whose items these settings do not move (the digits of a post code in
    // fixed places): a move is worked out without them, and one of them off the
    // page is told that no setting brings it on.
    QStringList fixedBoxes;
    // Opens the setting over the window, its boxes open to change; the window goes
    // on as typed. Empty: the window cannot open it from its question.
    std::function<void()> open;
};

// The question of a run with items off the page: each item named as the user
// knows it (PlacedText::name; nothing where it has none), with its text, where it
// starts (in the offsets' millimetres of 57 twips) and why it does not print
// whole; the printable area's size (in true millimetres); the printer's margins
// where they are the cause; then the cure: the least move of the whole page that
// brings every item of `placed` inside (placed empty: the items off the page) and
// where to set it (`place`; none: in the offsets of each item), or that no move
// can. offPageMessage() ends "仍要打印吗？"; offPageAccount() is all before it.
QString offPageAccount(const Printer &printer, const std::vector<PlacedText> &off,
                       std::span<const PlacedText> placed = {}, const std::optional<PageMovePlace> &place = {});
QString offPageMessage(const Printer &printer, const std::vector<PlacedText> &off,
                       std::span<const PlacedText> placed = {}, const std::optional<PageMovePlace> &place = {});

} // namespace mq
