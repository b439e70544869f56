/*
 * Holds the fill tables that carrier windows share and joins them with a window's own entries. The
 * accessors return views of constant arrays, while joinFill copies the entries into a new vector
 * that the caller owns.
 */
#include "waybill/core/carrierfill.h"

namespace mq {

namespace {

using S = Source;
// One source field can feed several boxes: lxr goes to Text4 and to its copy Text11, so both rows
// must agree.
const FillEntry kSender[] = {
    {S::Sender, "lxr", "Text4"},  {S::Sender, "dhqh", "Text5"}, {S::Sender, "dh", "Text22"},
    {S::Sender, "gsmc", "Text3"}, {S::Sender, "dzh", "Text30"}, {S::Sender, "hp", "Text34"},
    {S::Sender, "hc", "Text35"},  {S::Sender, "lxr", "Text11"}, {S::Sender, "dzh", "Text12"},
    {S::Sender, "gsmc", "Text13"},
};
const FillEntry kRecipient[] = {
    {S::Customer, "lxr", "Text23"},   {S::Customer, "dhqh", "Text6"}, {S::Customer, "dh", "Text8"},
    {S::Customer, "gsmc", "Text25"},  {S::Customer, "dzh", "Text2"},  {S::Customer, "sheng", "Text36"},
    {S::Customer, "shi", "Text37"},
};
const FillEntry kAdjustment[] = {{S::Adjustment, "djpzup", "Text1"}, {S::Adjustment, "djpzleft", "Text31"}};

} // namespace

std::span<const FillEntry> senderFill()
{
    return kSender;
}

std::span<const FillEntry> recipientFill()
{
    return kRecipient;
}

std::span<const FillEntry> adjustmentFill()
{
    return kAdjustment;
}

std::vector<FillEntry> joinFill(std::initializer_list<std::span<const FillEntry>> parts,
                                std::initializer_list<FillEntry> own)
{
    std::vector<FillEntry> fill;
    for (std::span<const FillEntry> part : parts)
        fill.insert(fill.end(), part.begin(), part.end());
    // Nothing is merged: a box named in a shared part and again in own keeps both entries, own
    // last.
    fill.insert(fill.end(), own.begin(), own.end());
    return fill;
}

} // namespace mq
