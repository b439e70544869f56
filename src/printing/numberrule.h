#pragma once
#include "printing/twips.h"
#include <QString>
#include <optional>

// The one rule for every box that takes a number (offsets, font sizes, counts,
// amounts) and for every number read back from a settings file or layout row.
namespace mq {

// What a number box accepts.
struct NumberKind {
    double low;
    double high;
    int decimals;                 // most digits after the point; -1: any
    std::optional<double> empty;  // what an empty box means; nullopt: refused
    const char *unit;             // shown in the refusal, UTF-8 ("毫米", "磅", "份", "元")
};

// Offsets typed in millimetres: a sheet is never larger than half a metre either way.
inline constexpr double kLargestOffsetMillimetres = 500;
inline constexpr NumberKind offsetMillimetres{-kLargestOffsetMillimetres, kLargestOffsetMillimetres, -1, 0.0,
                                              "毫米"}; // -500 to 500, empty is 0
inline constexpr NumberKind fontPoints{4, 72, -1, std::nullopt, "磅"};            // decimals allowed
inline constexpr NumberKind batchCopies{1, 200, 0, std::nullopt, "份"};           // whole copies
inline constexpr NumberKind moneyAmount{0, 99999999.99, 2, std::nullopt, "元"};   // at most two decimals
// Offsets as stored (twips): the same half metre either way.
inline constexpr NumberKind storedOffsetTwips{-kLargestOffsetMillimetres * kTwipsPerMillimetre,
                                              kLargestOffsetMillimetres * kTwipsPerMillimetre, -1, 0.0, "缇"};
// A switch as stored: 0 (off) or 1 (on).
inline constexpr NumberKind storedSwitch{0, 1, 0, std::nullopt, ""};

// The typed text with full-width digits, point, signs and ideographic blanks read
// as their ASCII forms, blanks at either end removed.
QString asciiNumberText(const QString &typed);

// The typed text as a number of `kind`: after asciiNumberText, wholly a plain
// decimal (optional sign, digits with at most one point; no exponent, no grouping,
// no currency sign), within the kind's range and decimals. nullopt: refused.
std::optional<double> typedNumber(const QString &typed, const NumberKind &kind);

// The message for a refused box: names the box and the range.
QString numberRefusal(const QString &box, const NumberKind &kind);

// A value the program holds for itself in a box (an offset in twips, a font size,
// a switch, a code; written by the program or read back from its files) as a
// number: its leading number (leadingNumber), 0 where it has none. What the user
// types is read by typedNumber, once, when it is taken.
double heldNumber(const QString &held);

// A number read back from a file: within the kind's range (in the kind's unit).
// Stored values are written by this program as plain ASCII decimals; an exponent
// is read too, so that a damaged value is judged by its size.
std::optional<double> storedNumber(const QString &stored, const NumberKind &kind);

} // namespace mq
