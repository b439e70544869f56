/*
 * Describes one carrier window as data: which boxes are filled, switched, hidden and printed, and
 * where. The tables are gathered into one WaybillSpec, which the constructor hands to WaybillForm;
 * the class adds no behaviour of its own.
 */
#include "waybill/core/stkd.h"
#include "waybill/core/carrierfill.h"
#include "waybill/core/stoztolayout.h"

namespace mq {

namespace {

using S = Source;
// The sender's "sj" goes to both Text53 and Text86, because the sender block restores Text53 from
// Text86 after it has been emptied. This table is built at program start, so waybill() must not be
// called from another file's static initialiser.
const std::vector<FillEntry> kFill = joinFill({senderFill(), recipientFill(), adjustmentFill()},
                                              {{S::Sender, "sj", "Text53"},
                                               {S::Sender, "sj", "Text86"},
                                               {S::Customer, "sj", "Text24"}});

// The sender block switches the mobile too.
const BoxCopy kSenderBlock[] = {{"Text30", "Text12"}, {"Text3", "Text13"}, {"Text4", "Text11"}, {"Text53", "Text86"}};

// Items sharing a key move together: Text16, Text46, Text47 and Text48 all use text74, so a value
// of 100 there, with no overall offset, puts them at 2380, 3121, 3691 and 4261.
const PrintField kPrint[] = {
    {"Text4", "text58", 1995, "text18", 1710, 11},   {"Text50", "text19", 4275, "text18", 1710, 11},
    {"Text30", "text20", 1140, "text21", 2736, 11},  {"Text3", "text42", 1710, "text43", 3306, 11},
    {"Text9", "text44", 2280, "text55", 3705, 11},   {"Text53", "text57", 3876, "text55", 3705, 11},
    {"Text52", "text82", 5301, "text83", 3705, 11},  {"Text23", "text76", 7695, "text18", 1710, 11},
    {"Text32", "text77", 9975, "text18", 1710, 11},  {"Text2", "text78", 6555, "text21", 2736, 11},
    {"Text25", "text79", 7410, "text43", 3306, 11},  {"Text10", "text80", 7980, "text55", 3705, 11},
    {"Text24", "text85", 10260, "text55", 3705, 11}, {"Text15", "text51", 1710, "text59", 4161, 11},
    {"Text16", "text74", 2280, "text75", 6156, 9},   {"Text46", "text74", 3021, "text75", 6156, 9},
    {"Text47", "text74", 3591, "text75", 6156, 9},   {"Text48", "text74", 4161, "text75", 6156, 9},
    {"Text17", "text61", 2280, "text67", 5415, 9},
};

// Text52 is also in kPrint, so it is a print item although hidden.
const char *const kHidden[] = {"Text52", "Text86", "Text1", "Text31"};

} // namespace

const WaybillSpec &stkd::waybill()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for each window.
    static const WaybillSpec spec{
        .carrier =
            {
                .formName = "stkd",
                .caption = QStringLiteral("申通快递"),
                .roles = withSmsTick(stoFamilyRoles()),
                .fill = kFill,
                .signature = kStoFamilySignature,
                .controls = kStoFamilyControls,
                .print = kPrint,
                .overallX = kUsualOverallX,
                .overallY = kUsualOverallY,
            },
        .callerTag = QStringLiteral("申通快递"),
        .title = QStringLiteral("申通快递详情单"),
        .refreshPhoneSeparator = QStringLiteral("--"),
        .senderBlock = kSenderBlock,
        .layout = withUsualButtons(
            {.keys = stoZtoKeys(), .senderRows = stoZtoSenderRows(), .recipientRows = stoZtoRecipientRows()}),
        .extraHidden = kHidden};
    return spec;
}

stkd::stkd(Platform &platform, QWidget *parent) : WaybillForm(platform, waybill(), parent) {}

} // namespace mq
