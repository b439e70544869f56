/*
 * Describes a waybill window without payment options or tick boxes, so it needs just controls, a
 * fill table and a print table. Record columns go into named boxes, and the print table places
 * those boxes on paper. waybill() starts from the plain specification and adds what is particular
 * to this form; the constructor gives the result to the base class. Control names tie the tables
 * together and must match exactly.
 */
#include "waybill/fixed/yskd.h"
#include "waybill/core/fixedcontrols.h"
#include "waybill/core/fixedlookup.h"
#include "waybill/fixed/plainfixedspec.h"

namespace mq {

namespace {

using namespace ctl;

// Adds the controls with fixed places first and leaves the rest to helpers that append to the same
// vector. The switch options are given by hand here, 1590 - 1260 = 330 units apart, to fit beside
// the grid.
std::vector<ControlSpec> controls()
{
    auto row = fixedRow;
    std::vector<ControlSpec> c = {
        {Kind::Label, "Label1", QStringLiteral("优速快递"), 240, 120, 2400, 420, nullptr, "仿宋_GB2312", 15.75, Bold},
        label("Label2", QStringLiteral("服务热线：4001111119"), 2880, 240, 2400),
        // The signature switch beside the grid.
        option("Option3", QStringLiteral("打印签名"), 7080, 1260, 1575),
        option("Option4", QStringLiteral("不打印签名"), 7080, 1590, 1815),
        // The item name with its picker.
        button("Command4", QStringLiteral("…"), 11160, row(7), 375, 315),
    };
    addSiteLabel(c, "Label11", 6600, 240);
    // Text18, Command6, Command1 and Command2 return in the same order in fixedLookup() in
    // waybill(); keep the two lists alike.
    addSearchRow(c, {"Label13", "Text18", "Command6", "Command1", "Command2"}, 720);
    // The sender (left) and the recipient (right) as the paper form places them.
    addLabelledBoxes(c, {
                            {"Label3", QStringLiteral("寄件公司"), 240, row(1), "Text3", 4320, ReadOnly},
                            {"Label4", QStringLiteral("地址"), 240, row(2), "Text30", 4320, ReadOnly},
                            {"Label5", QStringLiteral("手机"), 240, row(3), "Text9", 2400, ReadOnly},
                            {"Label6", QStringLiteral("寄件人"), 240, row(4), "Text4", 2400, ReadOnly},
                            {"Label7", QStringLiteral("电话"), 240, row(5), "Text17", 2400},
                            {"Label8", QStringLiteral("寄件人签名"), 240, row(6), "Text21", 2400},
                            {"Label14", QStringLiteral("收件公司"), 6000, row(1), "Text25", 4440, ReadOnly},
                            {"Label15", QStringLiteral("地址"), 6000, row(2), "Text2", 4440, ReadOnly},
                            {"Label16", QStringLiteral("手机"), 6000, row(4), "Text10", 2400, ReadOnly},
                            {"Label17", QStringLiteral("收件人"), 6000, row(5), "Text23", 2400, ReadOnly},
                            {"Label18", QStringLiteral("电话"), 6000, row(6), "Text24", 2400},
                            {"Label19", QStringLiteral("品名"), 6000, row(7), "Text26", 3960},
                        });
    // The second address line, shown while it holds text.
    c.push_back(box("Text11", 7095, row(3), 4440, 315, Hidden));
    // This form passes its own label name, so the heightHint role in waybill() has to be Label27
    // as well.
    addHeightHint(c, QStringLiteral("14"), 240, row(8), "Label27");
    addPrintAndExit(c, 8400, row(8));
    // Apart from Text7, these are written by kFill and hold values the user does not see: the
    // parts of both phone numbers and the two adjustment values.
    addHidden(c, {"Text5", "Text22", "Text6", "Text8", "Text1", "Text31", "Text7"});
    return c;
}

using S = Source;
// Both sj columns go to shown boxes, Text9 and Text10, so mobiles print in their own fields. The
// phones in Text17 and Text24 have no row here; their dhqh and dh columns land in Text5 and
// Text22, and in Text6 and Text8. Text11 has no row either, as it takes the second address line
// rather than a column.
const FillEntry kFill[] = {
    {S::Sender, "lxr", "Text4"},        {S::Sender, "dhqh", "Text5"},       {S::Sender, "dh", "Text22"},
    {S::Sender, "gsmc", "Text3"},       {S::Sender, "dzh", "Text30"},       {S::Sender, "sj", "Text9"},
    {S::Customer, "lxr", "Text23"},     {S::Customer, "dhqh", "Text6"},     {S::Customer, "dh", "Text8"},
    {S::Customer, "gsmc", "Text25"},    {S::Customer, "dzh", "Text2"},      {S::Customer, "sj", "Text10"},
    {S::Adjustment, "djpzup", "Text1"}, {S::Adjustment, "djpzleft", "Text31"},
};

// Every field in 9 points; the second address line 228 twips (4 mm) below the first.
const PrintField kPrint[] = {
    {"Text3", nullptr, 1710, nullptr, 2451, 9},  {"Text30", nullptr, 1710, nullptr, 3021, 9},
    {"Text4", nullptr, 1653, nullptr, 4161, 9},  {"Text9", nullptr, 3135, nullptr, 3990, 9},
    {"Text17", nullptr, 3135, nullptr, 4332, 9}, {"Text25", nullptr, 5472, nullptr, 2451, 9},
    {"Text2", nullptr, 5472, nullptr, 3021, 9},  {"Text11", nullptr, 5472, nullptr, 3249, 9},
    {"Text23", nullptr, 5415, nullptr, 4275, 9}, {"Text10", nullptr, 7011, nullptr, 3990, 9},
    {"Text24", nullptr, 7011, nullptr, 4332, 9}, {"Text26", nullptr, 5130, nullptr, 4959, 9},
    {"Text21", nullptr, 2166, nullptr, 4674, 9},
};

} // namespace

const FixedLayoutSpec &yskd::waybill()
{
    // A local static, so controls() runs once, on the first call, and later windows share the
    // list.
    static const std::vector<ControlSpec> kControls = controls();
    // Runs once as well. Building a local copy allows changes by assignment, after which the
    // stored specification is const.
    static const FixedLayoutSpec spec = [] {
        FixedLayoutSpec s = plainFixedSpec("yskd", QStringLiteral("优速快递"), kControls,
                                           fixedLookup({"Text18", "Command6", "Command1", "Command2"},
                                                       QStringLiteral("优速快递"), RefreshMode::EmptySearchBox,
                                                       "Command3"));
        // The names must keep the declared order of the members. Text11 is given its role here,
        // which is what ties the hidden box from controls() to the recipient's address.
        s.carrier.roles = withCommonBoxes({.senderPhone = "Text17",
                                           .recipientAddressLine2 = "Text11",
                                           .recipientPhone = "Text24",
                                           .recipientMobile = "Text10",
                                           .itemName = "Text26",
                                           .heightHint = "Label27",
                                           .siteLabel = "Label12"});
        s.carrier.fill = kFill;
        // Text4 serves twice: it prints as the sender's name at 1653, 4161 and is also the partner
        // of the signature box Text21, which prints lower, at 2166, 4674.
        s.carrier.signature = {.signature = "Text21", .signatureCopy = "Text4"};
        // Command4 is the small button on row(7), beside the item name box Text26.
        s.carrier.controls.itemPicker = "Command4";
        s.carrier.print = kPrint;
        return s;
    }();
    // The reference stays valid until the program ends, because spec is static.
    return spec;
}

// Passes the shared specification on; this class adds no state of its own.
yskd::yskd(Platform &platform, QWidget *parent) : FixedLayoutWaybillForm(platform, waybill(), parent) {}

} // namespace mq
