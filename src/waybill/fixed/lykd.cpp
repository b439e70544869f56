/*
 * Describes a plain waybill window with a phone line for each party, a recipient mobile and a
 * signature that stays on screen. controls() lays out the boxes, kFill loads record fields into
 * them and kPrint places ten of them on paper. waybill() fits these tables into the common plain
 * spec once, and each window hands that same spec to the base form.
 */
#include "waybill/fixed/lykd.h"
#include "waybill/core/fixedcontrols.h"
#include "waybill/core/fixedlookup.h"
#include "waybill/fixed/plainfixedspec.h"

namespace mq {

namespace {

using namespace ctl;

std::vector<ControlSpec> controls()
{
    // row(n) gives the top of line n. The signature options use row 4 and the item button row 5,
    // level with the signature and item boxes added below, so these numbers have to move together.
    auto row = fixedRow;
    std::vector<ControlSpec> c = {
        {Kind::Label, "Label1", QStringLiteral("力扬快递"), 240, 120, 2400, 420, nullptr, "仿宋_GB2312", 15.75, Bold},
        // The web label: "网址：" followed by the carrier's address, all of it
        // one link; without an address it shows nothing.
        label("Label5", QStringLiteral("网址："), 6600, 240, 4215, 255, Blue | Underlined),
        // The signature is shown on screen only: the paper form has no place for it.
        printSignatureOption(row(4)),
        noSignatureOption(row(4)),
        button("Command6", QStringLiteral("…"), 5280, row(5), 375, 315),
    };
    // The search box and the three buttons are named again, in this order, in the lookup that
    // waybill() builds.
    addSearchRow(c, {"Label13", "Text15", "Command8", "Command1", "Command2"}, 720);
    addLabelledBoxes(c, {
        {"Label2", QStringLiteral("地址"), 240, row(1), "Text30", 4320, ReadOnly},
        {"Label3", QStringLiteral("单位名称"), 240, row(2), "Text3", 4320, ReadOnly},
        {"Label6", QStringLiteral("电话"), 240, row(3), "Text28", 2400},
        {"Label7", QStringLiteral("寄件人签字"), 240, row(4), "Text12", 2400},
        {"Label8", QStringLiteral("详细品名"), 240, row(5), "Text26", 3840},
        {"Label9", QStringLiteral("日期"), 240, row(6), "Text11", 1800},
        {"Label14", QStringLiteral("地址"), 6000, row(1), "Text2", 4440, ReadOnly},
        {"Label15", QStringLiteral("单位名称"), 6000, row(2), "Text25", 4440, ReadOnly},
        {"Label16", QStringLiteral("收件人姓名"), 6000, row(3), "Text23", 2400, ReadOnly},
        {"Label17", QStringLiteral("电话"), 6000, row(4), "Text29", 2400},
        {"Label18", QStringLiteral("手机"), 6000, row(5), "Text16", 2400},
    });
    addHeightHint(c, QStringLiteral("14"), 240, row(7));
    addPrintAndExit(c, 8400, row(7));
    // These boxes hold values that other boxes are made from: the contact behind the signature in
    // Text4, the phone parts in Text5, Text22, Text6 and Text8, and the print adjustments in Text1
    // and Text31.
    addHidden(c, {"Text5", "Text22", "Text4", "Text6", "Text8", "Text1", "Text31", "Text7"});
    return c;
}

using S = Source;
// The mobile sj goes straight to its shown box Text16, as it is a single value. The phone lines
// Text28 and Text29 have no row, because they are joined from the hidden parts filled here.
const FillEntry kFill[] = {
    {S::Sender, "lxr", "Text4"},        {S::Sender, "dhqh", "Text5"},       {S::Sender, "dh", "Text22"},
    {S::Sender, "gsmc", "Text3"},       {S::Sender, "dzh", "Text30"},       {S::Customer, "lxr", "Text23"},
    {S::Customer, "dhqh", "Text6"},     {S::Customer, "dh", "Text8"},       {S::Customer, "gsmc", "Text25"},
    {S::Customer, "dzh", "Text2"},      {S::Customer, "sj", "Text16"},      {S::Adjustment, "djpzup", "Text1"},
    {S::Adjustment, "djpzleft", "Text31"},
};

// Ten lines in 10 points, the date in 9; no sender contact, no signature.
const PrintField kPrint[] = {
    {"Text30", nullptr, 1425, nullptr, 2850, 10}, {"Text3", nullptr, 1425, nullptr, 3420, 10},
    {"Text28", nullptr, 3420, nullptr, 3990, 10}, {"Text26", nullptr, 1425, nullptr, 5130, 10},
    {"Text11", nullptr, 2280, nullptr, 7410, 9},  {"Text2", nullptr, 5985, nullptr, 2565, 10},
    {"Text25", nullptr, 5985, nullptr, 3021, 10}, {"Text23", nullptr, 8550, nullptr, 3477, 10},
    {"Text29", nullptr, 8835, nullptr, 3990, 10}, {"Text16", nullptr, 8835, nullptr, 4389, 10},
};

} // namespace

const FixedLayoutSpec &lykd::waybill()
{
    static const std::vector<ControlSpec> kControls = controls();
    static const FixedLayoutSpec spec = [] {
        // The common spec supplies the height, the overall offsets and the way lines are joined;
        // the assignments below add what is particular to this window. The lookup is passed
        // through initialsCodeMessage before it goes in.
        FixedLayoutSpec s = plainFixedSpec(
            "lykd", QStringLiteral("力扬快递"), kControls,
            initialsCodeMessage(fixedLookup({"Text15", "Command8", "Command1", "Command2"}, QStringLiteral("力扬快递"),
                                            RefreshMode::Refill, "Command3")));
        // Box ids have meaning within one window only. Text16 is the recipient's mobile here,
        // while other windows use the same id for a fax line, a date or a postcode digit, so roles
        // cannot be copied across unchecked.
        s.carrier.roles = withCommonBoxes({.senderPhone = "Text28",
                                           .recipientPhone = "Text29",
                                           .recipientMobile = "Text16",
                                           .itemName = "Text26",
                                           .shipDate = "Text11",
                                           .heightHint = "Label38",
                                           .siteLabel = "Label5"});
        s.carrier.fill = kFill;
        // Shown only: the print table has no place for it.
        s.carrier.signature = {.signature = "Text12", .signatureCopy = "Text4"};
        // Changes one id and leaves the rest of the prepared controls, including the null sender
        // switch, as they are.
        s.carrier.controls.itemPicker = "Command6";
        s.carrier.print = kPrint;
        return s;
    }();
    return spec;
}

lykd::lykd(Platform &platform, QWidget *parent) : FixedLayoutWaybillForm(platform, waybill(), parent) {}

} // namespace mq
