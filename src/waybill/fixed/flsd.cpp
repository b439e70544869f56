/*
 * Describes a waybill window that carries phone and fax lines for both parties. waybill() starts
 * from the common plain spec, then puts in its own roles, fill table, signature boxes, print table
 * and separators, and the base form works from the result. Record fields reach hidden boxes
 * through kFill, are joined into the shown phone and fax lines that the roles name, and go to
 * paper through kPrint.
 */
#include "waybill/fixed/flsd.h"
#include "waybill/core/fixedcontrols.h"
#include "waybill/core/fixedlookup.h"
#include "waybill/fixed/plainfixedspec.h"

namespace mq {

namespace {

using namespace ctl;

std::vector<ControlSpec> controls()
{
    // row(n) gives the top of line n, so a sender box and a recipient box with the same n stand
    // level. The sender half starts at 240, the recipient half at 6000.
    auto row = fixedRow;
    std::vector<ControlSpec> c = {
        {Kind::Label, "Label1", QStringLiteral("飞羚速递"), 240, 120, 2400, 420, nullptr, "仿宋_GB2312", 15.75, Bold},
        // The web label: "网址：" followed by the carrier's address, all of it
        // one link; without an address it shows nothing.
        label("Label5", QStringLiteral("网址："), 6600, 240, 4215, 255, Blue | Underlined),
        printSignatureOption(row(5)),
        noSignatureOption(row(5)),
        button("Command6", QStringLiteral("…"), 5280, row(7), 375, 315),
    };
    // After the label come the search box and three buttons, the same ids in the same order as the
    // lookup in waybill() receives. Change both places together.
    addSearchRow(c, {"Label13", "Text15", "Command8", "Command1", "Command2"}, 720);
    addLabelledBoxes(c, {
        {"Label2", QStringLiteral("地址"), 240, row(1), "Text30", 4320, ReadOnly},
        {"Label3", QStringLiteral("单位名称"), 240, row(2), "Text3", 4320, ReadOnly},
        {"Label6", QStringLiteral("TEL:"), 240, row(3), "Text28", 2400},
        {"Label10", QStringLiteral("FAX:"), 240, row(4), "Text9", 2400},
        {"Label7", QStringLiteral("寄件签名"), 240, row(5), "Text12", 2400},
        {"Label9", QStringLiteral("日期"), 240, row(6), "Text11", 1800},
        {"Label11", QStringLiteral("数量"), 3240, row(6), "Text14", 1200},
        {"Label8", QStringLiteral("详细品名"), 240, row(7), "Text26", 3840},
        {"Label14", QStringLiteral("地址"), 6000, row(1), "Text2", 4440, ReadOnly},
        {"Label15", QStringLiteral("单位名称"), 6000, row(2), "Text25", 4440, ReadOnly},
        {"Label16", QStringLiteral("收件人姓名"), 6000, row(3), "Text23", 2400, ReadOnly},
        {"Label17", QStringLiteral("TEL:"), 6000, row(4), "Text29", 2400},
        {"Label18", QStringLiteral("FAX:"), 6000, row(5), "Text16", 2400},
    });
    addHeightHint(c, QStringLiteral("12.5"), 6000, row(6));
    addPrintAndExit(c, 8400, row(8));
    addHidden(c, {"Text5", "Text22", "Text10", "Text4", "Text6", "Text8", "Text13", "Text1", "Text31", "Text7"});
    return c;
}

using S = Source;
// The chzh fields go to the hidden boxes Text10 and Text13, which the roles name as fax numbers.
// The shown fax lines Text9 and Text16 have no row here, since they are joined like the phone
// lines.
const FillEntry kFill[] = {
    {S::Sender, "lxr", "Text4"},        {S::Sender, "dhqh", "Text5"},      {S::Sender, "dh", "Text22"},
    {S::Sender, "gsmc", "Text3"},       {S::Sender, "dzh", "Text30"},      {S::Sender, "chzh", "Text10"},
    {S::Customer, "lxr", "Text23"},     {S::Customer, "dhqh", "Text6"},    {S::Customer, "dh", "Text8"},
    {S::Customer, "gsmc", "Text25"},    {S::Customer, "dzh", "Text2"},     {S::Customer, "chzh", "Text13"},
    {S::Adjustment, "djpzup", "Text1"}, {S::Adjustment, "djpzleft", "Text31"},
};

// Thirteen lines in 10 points, the date in 9; the sender's contact only as the signature.
const PrintField kPrint[] = {
    {"Text30", nullptr, 1425, nullptr, 3135, 10}, {"Text3", nullptr, 1425, nullptr, 3477, 10},
    {"Text28", nullptr, 1425, nullptr, 3819, 10}, {"Text9", nullptr, 1425, nullptr, 4104, 10},
    {"Text12", nullptr, 1710, nullptr, 4560, 10}, {"Text11", nullptr, 3534, nullptr, 4560, 9},
    {"Text14", nullptr, 4845, nullptr, 4560, 10}, {"Text26", nullptr, 1425, nullptr, 5529, 10},
    {"Text2", nullptr, 6555, nullptr, 3135, 10},  {"Text25", nullptr, 6555, nullptr, 3477, 10},
    {"Text23", nullptr, 6840, nullptr, 4047, 10}, {"Text29", nullptr, 6840, nullptr, 4389, 10},
    {"Text16", nullptr, 6840, nullptr, 4617, 10},
};

} // namespace

const FixedLayoutSpec &flsd::waybill()
{
    static const std::vector<ControlSpec> kControls = controls();
    // The lambda lets the spec be changed step by step and still end up const. It runs once, on
    // the first call, after kControls is ready.
    static const FixedLayoutSpec spec = [] {
        FixedLayoutSpec s = plainFixedSpec(
            "flsd", QStringLiteral("飞羚速递"), kControls,
            initialsCodeMessage(fixedLookup({"Text15", "Command8", "Command1", "Command2"}, QStringLiteral("飞羚速递"),
                                            RefreshMode::Refill, "Command3")));
        s.carrier.roles = withCommonBoxes({.senderPhone = "Text28",
                                           .senderFax = "Text9",
                                           .senderFaxNumber = "Text10",
                                           .recipientPhone = "Text29",
                                           .recipientFax = "Text16",
                                           .recipientFaxNumber = "Text13",
                                           .itemName = "Text26",
                                           .shipDate = "Text11",
                                           .heightHint = "Label38",
                                           .siteLabel = "Label5"});
        s.carrier.fill = kFill;
        // kFill loads the sender's contact into the hidden Text4, and the printed signature box is
        // Text12, so the contact reaches paper by way of the signature.
        s.carrier.signature = {.signature = "Text12", .signatureCopy = "Text4"};
        // Sets one id inside the controls that plainFixedSpec prepared. Assigning a whole new set
        // here would lose its other ids and its null sender switch.
        s.carrier.controls.itemPicker = "Command6";
        s.carrier.print = kPrint;
        // Phone and fax lines joined with one hyphen; a row chosen in the grid joins
        // the recipient's phone line with two.
        s.phoneSeparator = QStringLiteral("-");
        // With an area part 021 and a number 5550100, the recipient's line reads 021--5550100
        // after a choice in the grid and 021-5550100 when it is joined otherwise.
        s.rowPhoneSeparator = QStringLiteral("--");
        return s;
    }();
    return spec;
}

flsd::flsd(Platform &platform, QWidget *parent) : FixedLayoutWaybillForm(platform, waybill(), parent) {}

} // namespace mq
