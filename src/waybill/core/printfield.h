#pragma once
#include "waybill/core/waybillspec.h"

namespace mq {

class FormWindow;
class Printer;

// Where a printed item lands: X = overall X + constant X + its X key's value
// (+ steps x its spacing box's value);
// Y = its Y key's value + (overall Y rounded half to even + constant Y). Computed
// in double, so no offset makes a print fail.
struct PrintPosition {
    double x;
    double y;
};
PrintPosition printPosition(const FormWindow &window, const PrintField &field, double overallX, double overallY);

// Prints every item of a print table as one line at its position. The overall
// offset boxes are read once, by the leading-number rule. The size is set before
// every item: its font block's where it belongs to one, else its own. No page is
// started or ended.
void printFields(Printer &printer, const FormWindow &window, std::span<const PrintField> table,
                 const char *overallXBox, const char *overallYBox, std::span<const FontBlock> blocks = {});

// How a print table adds the overall vertical offset.
enum class OverallRounding {
    HalfEven, // rounded half to even, as printPosition() above
    None,     // as it stands, fraction and all
};

// Where a printed item lands with the overall vertical offset added as `rounding` says.
PrintPosition printPosition(const FormWindow &window, const PrintField &field, double overallX, double overallY,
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

// Prints every item as one line at its position, in its face and size. The
// overall offset boxes are read once, by the leading-number rule; the vertical one
// is added as `rounding` says. No page is started or ended.
void printFields(Printer &printer, const FormWindow &window, std::span<const FontedPrintField> table,
                 const char *overallXBox, const char *overallYBox, OverallRounding rounding);

} // namespace mq
