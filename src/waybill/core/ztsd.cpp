/*
 * Describes the ZTO waybill window: its own fill, print and hidden-box tables, joined in waybill()
 * with layout keys and row names that come from shared functions. The constructor passes the spec
 * to WaybillForm and adds nothing. A print key used here needs its counterpart in stoZtoKeys() to
 * be adjustable, as no keys are listed locally.
 */
#include "waybill/core/ztsd.h"
#include "waybill/core/stoztolayout.h"

namespace mq {

namespace {

using S = Source;
// No copy of the sender mobile: it stays outside the sender block.
const FillEntry kFill[] = {
    {S::Sender, "lxr", "Text4"},     {S::Sender, "lxr", "Text11"},    {S::Sender, "dhqh", "Text5"},
    {S::Sender, "dh", "Text22"},     {S::Sender, "sj", "Text53"},     {S::Sender, "gsmc", "Text3"},
    {S::Sender, "gsmc", "Text13"},   {S::Sender, "dzh", "Text30"},    {S::Sender, "dzh", "Text12"},
    {S::Sender, "hp", "Text34"},     {S::Sender, "hc", "Text35"},     {S::Customer, "lxr", "Text23"},
    {S::Customer, "dhqh", "Text6"},  {S::Customer, "dh", "Text8"},    {S::Customer, "gsmc", "Text25"},
    {S::Customer, "dzh", "Text2"},   {S::Customer, "sheng", "Text36"}, {S::Customer, "shi", "Text37"},
    {S::Customer, "sj", "Text24"},   {S::Adjustment, "djpzup", "Text1"}, {S::Adjustment, "djpzleft", "Text31"},
};

// Pairs the boxes that kFill loads from the same sender field: dzh in Text30 and Text12, gsmc in
// Text3 and Text13, lxr in Text4 and Text11. Change the two tables together.
const BoxCopy kSenderBlock[] = {{"Text30", "Text12"}, {"Text3", "Text13"}, {"Text4", "Text11"}};

// Sender and recipient fields on one line share their vertical key: text18 serves Text4, Text50,
// Text23 and Text32, all at 1710, so it concerns both sides. Across, these four have separate
// keys: text58, text19, text76 and text77.
const PrintField kPrint[] = {
    {"Text4", "text58", 1995, "text18", 1710, 11},   {"Text50", "text19", 4275, "text18", 1710, 11},
    {"Text30", "text20", 1140, "text21", 2565, 11},  {"Text3", "text42", 1710, "text43", 3135, 11},
    {"Text9", "text44", 2280, "text55", 3705, 11},   {"Text53", "text57", 3705, "text55", 3705, 11},
    {"Text52", "text82", 3705, "text83", 3705, 11},  {"Text23", "text76", 7695, "text18", 1710, 11},
    {"Text32", "text77", 9975, "text18", 1710, 11},  {"Text2", "text78", 6555, "text21", 2565, 11},
    {"Text25", "text79", 7410, "text43", 3135, 11},  {"Text10", "text80", 7980, "text55", 3705, 11},
    {"Text24", "text85", 10260, "text55", 3705, 11}, {"Text15", "text51", 1710, "text59", 4275, 11},
    {"Text16", "text74", 2280, "text75", 5985, 9},   {"Text46", "text74", 3021, "text75", 5985, 9},
    {"Text47", "text74", 3591, "text75", 5985, 9},   {"Text48", "text74", 4161, "text75", 5985, 9},
    {"Text17", "text61", 1710, "text67", 5700, 9},
};

// Text1 and Text31 receive the adjustment values in kFill and Text52 has a print entry, so these
// boxes are needed though hidden.
const char *const kHidden[] = {"Text52", "Text1", "Text31"};

} // namespace

const WaybillSpec &ztsd::waybill()
{
    // usesPrintAdjustment and showsMobiles are not named here, so they keep the defaults of
    // WaybillSpec.
    static const WaybillSpec spec{
        .carrier =
            {
                .formName = "ztsd",
                .caption = QStringLiteral("中通速递"),
                .roles = withSmsTick(stoFamilyRoles()),
                .fill = kFill,
                .signature = kStoFamilySignature,
                .controls = kStoFamilyControls,
                .print = kPrint,
                .overallX = kUsualOverallX,
                .overallY = kUsualOverallY,
            },
        .callerTag = QStringLiteral("中通速递"),
        .title = QStringLiteral("中通速递详情单"),
        .senderBlock = kSenderBlock,
        .layout = withUsualButtons(
            {.keys = stoZtoKeys(), .senderRows = stoZtoSenderRows(), .recipientRows = stoZtoRecipientRows()}),
        .extraHidden = kHidden};
    return spec;
}

ztsd::ztsd(Platform &platform, QWidget *parent) : WaybillForm(platform, waybill(), parent) {}

} // namespace mq
