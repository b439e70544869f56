#pragma once
#include "printing/printfield.h"
#include <QString>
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

// The items with ink that do not print whole inside the printer's printable area:
// the ink of each item's text (one line in the font it prints in, as the printer
// measures it) must lie inside it.
std::vector<PlacedText> offPage(const Printer &printer, std::span<const PlacedText> placed);

// The question of a run with items off the page: each named as the user knows it
// (PlacedText::name; nothing where it has none), with its text and where it
// starts (in the offsets' millimetres of 57 twips), the printable area's size (in true
// millimetres), ending "仍要打印吗？".
QString offPageMessage(const Printer &printer, const std::vector<PlacedText> &off);

} // namespace mq
