#pragma once
#include "envelopes/envelopekind.h"
#include "printing/printfield.h"
#include <array>

namespace mq {

// The fixed layout of one envelope kind: the page and the 18 items in print order
// (the recipient's six post-code digits, address, company and contact, then the
// sender's address, company, contact and six digits).
struct EnvelopeLayout {
    static constexpr int kItems = 18;
    EnvelopeKind kind;
    double pageWidth;  // twips
    double pageHeight; // twips
    // C5 and General round the overall vertical offset half to even; the others
    // add it as it stands.
    OverallRounding overallY;
    // Each line in its party's face (Text62, Text63) and size (Text39, Text47; 12
    // where that is not above 0); the digits in their party's face at 12 and 9 points.
    std::array<FontedPrintField, kItems> items;
    // How the print question names each item where no label beside its box does:
    // the post-code digits by their party and place ("收件人邮编第 1 位"); empty
    // for the lines, named by their labels.
    std::array<QString, kItems> names;
};

const EnvelopeLayout &envelopeLayout(EnvelopeKind kind);

} // namespace mq
