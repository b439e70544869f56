#pragma once
#include "printing/printtable.h"
#include <QFont>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace mq {

class BoxValues;
class Printer;

// Where a printed item lands: X = overall X + constant X + its X key's value
// (+ steps x its spacing box's value);
// Y = its Y key's value + (overall Y rounded half to even + constant Y). Computed
// in double, so no offset makes a print fail.
struct PrintPosition {
    double x;
    double y;
};
PrintPosition printPosition(const BoxValues &window, const PrintField &field, double overallX, double overallY);

// One item of a print run as it will land: the box it comes from, its text, its
// final position and its font. Computed before anything is printed, so that a run
// can be checked first (runcheck.h) and then printed as checked (printPlaced).
struct PlacedText {
    const char *box;
    QString name; // how a message names it: its font block's name, else empty (the window names it)
    QString text;
    PrintPosition at;
    double size;
    std::optional<QString> face; // nullopt: the printer's face stays as it is
    int stretch = 100;           // percent of its normal width (fitline.h narrows a line to fit)
};

// The font an item prints in on `printer`: its face (else the printer's), size,
// the printer's boldness, its stretch.
QFont placedFont(const Printer &printer, const PlacedText &item);
// The ink of an item's text as it prints: one line in its font (placedFont), at
// its place, as the printer measures it.
QRectF placedInk(const Printer &printer, const PlacedText &item);

// Every item of a print table at its position. The overall offset boxes are read
// once, by the leading-number rule. The size is its font block's where it belongs
// to one, else its own.
std::vector<PlacedText> placeFields(const BoxValues &window, std::span<const PrintField> table,
                                    const char *overallXBox, const char *overallYBox,
                                    std::span<const FontBlock> blocks = {});

// Prints each item as one line at its position, the size (and face) and stretch
// set before it. No page is started or ended; the printer's stretch is 100 again
// afterwards, so nothing printed later comes out narrowed.
void printPlaced(Printer &printer, std::span<const PlacedText> placed);

// Prints every item of a print table (placeFields, then printPlaced).
void printFields(Printer &printer, const BoxValues &window, std::span<const PrintField> table,
                 const char *overallXBox, const char *overallYBox, std::span<const FontBlock> blocks = {});

// How a print table adds the overall vertical offset.
enum class OverallRounding {
    HalfEven, // rounded half to even, as printPosition() above
    None,     // as it stands, fraction and all
};

// Where a printed item lands with the overall vertical offset added as `rounding` says.
PrintPosition printPosition(const BoxValues &window, const PrintField &field, double overallX, double overallY,
                            OverallRounding rounding);

// The face and size of a printed item, from boxes: the face box's text (nullptr:
// the printer's face stays as it is); the size box's number by the leading-number
// rule, the item's own size where that is not above 0 (nullptr: its own size).
struct BoxFont {
    const char *face = nullptr;
    const char *size = nullptr;
};

// A printed item whose font comes from boxes.
struct FontedPrintField {
    PrintField field;
    BoxFont font;
};

// Every item at its position, in its face and size. The overall offset boxes are
// read once, by the leading-number rule; the vertical one is added as `rounding`
// says.
std::vector<PlacedText> placeFields(const BoxValues &window, std::span<const FontedPrintField> table,
                                    const char *overallXBox, const char *overallYBox, OverallRounding rounding);

// Prints every item as one line at its position, in its face and size
// (placeFields, then printPlaced). No page is started or ended.
void printFields(Printer &printer, const BoxValues &window, std::span<const FontedPrintField> table,
                 const char *overallXBox, const char *overallYBox, OverallRounding rounding);

} // namespace mq
