#pragma once
#include "ui/controlspec.h"
#include "waybill/core/customerlookup.h"
#include "waybill/core/waybillspec.h"
#include <QString>
#include <span>

namespace mq {

// A shown box with its label on its left, from `labelLeft` to the box, `labelDown`
// twips below the box's top.
struct LabelledBox {
    const char *label;
    QString caption;
    int labelLeft;
    const char *box;
    int left, top, width, height = 375;
    unsigned flags = 0;
    int labelDown = 60;
};

// Six post-code digit boxes in one row, one digit each: `first`, `first` + 1, ...
// ("Text9" to "Text14" for the sender) from `left`, `step` twips apart.
struct DigitBoxes {
    int firstNumber; // 9: Text9 to Text14; 15: Text15 to Text20
    int left, step, top, width, height;
};

// The blue frame around the waybill mock-up, the thin lines across it at `rows`
// and the short upright line at `uprightX` from `uprightTop` to `uprightBottom`.
struct Mockup {
    int left, top, right, bottom;
    std::span<const int> rows;
    int uprightX = 0, uprightTop = 0, uprightBottom = 0; // 0: none
};

// What the web label of a carrier window shows: nothing (no label), the carrier's
// web address, or its own caption from the control table.
enum class SiteLabel { None, Address, OwnCaption };

// Everything that makes one window of the international carrier waybill.
struct InternationalSpec {
    const char *formName; // "fedex"
    QString caption;      // "fedex"
    std::span<const ControlSpec> controls; // buttons, grid, labels of their own and the like
    std::span<const LabelledBox> boxes;    // the shown boxes of the mock-up with their labels
    DigitBoxes senderDigits, recipientDigits;
    Mockup mockup;
    std::span<const FillEntry> fill;   // records into boxes beyond those every such window fills
    std::span<const PrintField> print; // printed items, in this order
    QString paper;                     // paper form asked of the paper-form service
    bool fixedPage = false;            // then a page 15000 twips wide, 10000 high
    SiteLabel site = SiteLabel::Address;
    LookupSpec lookup;
};

class NameCheck;

// Every control name the window's tables use beyond the controls they make: the
// fill and the print table.
void checkInternationalNames(NameCheck &check, const InternationalSpec &spec);

} // namespace mq
