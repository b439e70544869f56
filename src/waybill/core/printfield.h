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
// offset boxes are read once, by the leading-number rule. No page is started or ended.
void printFields(Printer &printer, const FormWindow &window, std::span<const PrintField> table,
                 const char *overallXBox, const char *overallYBox);

} // namespace mq
