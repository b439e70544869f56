#include "envelopes/envelopelayout.h"

namespace mq {

namespace {

constexpr double kPageHeight = 12000;
constexpr double kRecipientDigitSize = 12;
constexpr double kSenderDigitSize = 9;
constexpr double kLineSize = 12; // a line's size when its size box holds none above 0

struct Point {
    int x, y;
};

// What sets one kind apart from another.
struct KindPlaces {
    double pageWidth;
    OverallRounding overallY;
    bool digitOffsets;            // the digits move by Text68..Text71
    std::array<int, 6> recipientX; // post-code digits
    int recipientY;
    std::array<int, 6> senderX;
    int senderY;
    std::array<Point, 6> lines;   // recipient address, company, contact; sender address, company, contact
};

const char *const kRecipientDigits[] = {"Text4", "Text5", "Text6", "Text8", "Text9", "Text10"};
const char *const kSenderDigits[] = {"Text11", "Text12", "Text13", "Text14", "Text15", "Text16"};

struct LineBoxes {
    const char *box, *xKey, *yKey, *font, *size;
};
const LineBoxes kLines[] = {
    {"Text30", "Text33", "Text34", "Text62", "Text39"}, {"Text3", "Text35", "Text36", "Text62", "Text39"},
    {"Text22", "Text37", "Text38", "Text62", "Text39"}, {"Text2", "Text40", "Text41", "Text63", "Text47"},
    {"Text25", "Text43", "Text44", "Text63", "Text47"}, {"Text23", "Text45", "Text46", "Text63", "Text47"},
};

constexpr std::array<int, 6> kC5RecipientX{1749, 2332, 2915, 3498, 4081, 4664};
constexpr std::array<int, 6> kC5SenderX{10681, 10881, 11081, 11281, 11481, 11681};
constexpr std::array<Point, 6> kC5Lines{{{2623, 2624}, {2823, 3207}, {3023, 3790}, {9081, 6457}, {9281, 6857}, {9481, 7257}}};

const KindPlaces kC5{14000, OverallRounding::HalfEven, false, kC5RecipientX, 1049, kC5SenderX, 7957, kC5Lines};
const KindPlaces kGeneral{14000, OverallRounding::HalfEven, true, kC5RecipientX, 1049, kC5SenderX, 7957, kC5Lines};
const KindPlaces kZL{12000, OverallRounding::None, false, {816, 1399, 1982, 2565, 3148, 3731}, 638,
                     {10946, 11096, 11246, 11396, 11546, 11696}, 6194,
                     {{{2915, 2040}, {2915, 2623}, {3915, 3206}, {8579, 4664}, {9079, 5064}, {9579, 5464}}}};
const KindPlaces kB6{12000, OverallRounding::None, false, {1166, 1749, 2332, 2915, 3498, 4081}, 875,
                     {7579, 7729, 7879, 8029, 8179, 8329}, 5539,
                     {{{2332, 2040}, {2332, 2623}, {2332, 3206}, {6413, 4081}, {6413, 4664}, {6413, 5247}}}};
const KindPlaces kDL{14000, OverallRounding::None, false, {1016, 1516, 2116, 2716, 3366, 4016}, 875,
                     {11000, 11150, 11300, 11450, 11600, 11750}, 5564,
                     {{{2915, 2040}, {2915, 2623}, {2915, 3206}, {7579, 4264}, {7579, 4664}, {7979, 5064}}}};

EnvelopeLayout build(EnvelopeKind kind, const KindPlaces &k)
{
    EnvelopeLayout l{kind, k.pageWidth, kPageHeight, k.overallY, {}, {}};
    std::size_t n = 0;
    auto digits = [&](const char *const *boxes, const std::array<int, 6> &xs, int y, const char *xKey,
                      const char *yKey, const char *font, double size, const QString &party) {
        for (int i = 0; i < 6; ++i, ++n) {
            l.items[n] = {{boxes[i], k.digitOffsets ? xKey : nullptr, double(xs[i]), k.digitOffsets ? yKey : nullptr,
                           double(y), size},
                          {font, nullptr}};
            l.names[n] = QStringLiteral("%1邮编第 %2 位").arg(party).arg(i + 1);
        }
    };
    auto lines = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            l.items[n++] = {{kLines[i].box, kLines[i].xKey, double(k.lines[i].x), kLines[i].yKey, double(k.lines[i].y),
                             kLineSize},
                            {kLines[i].font, kLines[i].size}};
    };
    digits(kRecipientDigits, k.recipientX, k.recipientY, "Text68", "Text69", "Text62", kRecipientDigitSize,
           QStringLiteral("收件人"));
    lines(0, 3);
    lines(3, 6);
    digits(kSenderDigits, k.senderX, k.senderY, "Text70", "Text71", "Text63", kSenderDigitSize,
           QStringLiteral("寄件人"));
    return l;
}

} // namespace

const EnvelopeLayout &envelopeLayout(EnvelopeKind kind)
{
    static const EnvelopeLayout layouts[] = {
        build(EnvelopeKind::C5, kC5), build(EnvelopeKind::ZL, kZL), build(EnvelopeKind::B6, kB6),
        build(EnvelopeKind::DL, kDL), build(EnvelopeKind::General, kGeneral),
    };
    return layouts[static_cast<int>(kind)];
}

} // namespace mq
