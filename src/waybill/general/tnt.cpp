/*
 * Describes the TNT waybill as constant tables and joins them in one static spec, which the
 * constructor hands to the shared international form. The tables refer to each other by control
 * name alone: kControls and kBoxes declare boxes, kFill names those that take record fields, and
 * kPrint places them on paper. A renamed box therefore has to be changed in each table that uses
 * it. The post-code boxes appear only in kPrint, because the spec's digit entries stand for them.
 */
#include "waybill/general/tnt.h"
#include "ui/controls.h"

namespace mq {

namespace {

using namespace ctl;

// Holds what does not fit the label-and-box pattern of kBoxes. The frame's two short lines run
// from 1320 down to 1920, where the spec's mockup begins, and the top line ends at 120 + 2160 =
// 2280, the grid's left edge.
const ControlSpec kControls[] = {
    {Kind::Label, "Label1", QStringLiteral("TNT"), 120, 120, 1200, 420, nullptr, "仿宋_GB2312", 15.75, Bold},
    label("Label2", QStringLiteral("请输入收件人公司名称"), 840, 240, 2040),
    box("Text34", 2880, 120, 2295, 375),
    button("Command4", QStringLiteral("简码查找(&J)"), 5160, 0, 1215, 495),
    button("Command5", QStringLiteral("查找(&F)"), 6360, 0, 1095, 495),
    button("Command1", QStringLiteral("刷新(&R)"), 7440, 0, 1095, 495),
    button("Command2", QStringLiteral("选择(&S)"), 8520, 0, 1095, 495),
    grid("DataGrid1", 2280, 600, 5175, 1335),
    // The frame's top left corner stands above the rest, beside the grid.
    {Kind::Line, "Line4_0", {}, 120, 1320, 2160, 0, nullptr, nullptr, 0, Blue},
    {Kind::Line, "Line4_1", {}, 120, 1320, 0, 600, nullptr, nullptr, 0, Blue},
    {Kind::Line, "Line4_2", {}, 2280, 1320, 0, 600, nullptr, nullptr, 0, Blue},
    // The sender.
    label("Label7", QStringLiteral("Postal"), 2400, 3180, 720),
    label("Label12", QStringLiteral("Contact Name"), 240, 4380, 1200, 255, Blue | Underlined),
    box("Text32", 1440, 4320, 1455, 375, ReadOnly),
    // The recipient.
    label("Label16", QStringLiteral("Postal"), 2400, 6660, 720),
    button("Command3", QStringLiteral("打印(&P)"), 6600, 4200, 1095, 495),
    button("Command7", QStringLiteral("退出(&X)"), 6600, 4800, 1095, 495),
};

// An entry gives the label and its left edge, then the box with its left edge, top and width:
// Text24 stands at X 720, Y 3120 and is 1455 wide. Entries that stop there leave height and flags
// at their defaults. The two "Postal" labels are in kControls, since six digit boxes follow them
// instead of one.
const LabelledBox kBoxes[] = {
    {"Label3", QStringLiteral("Name"), 240, "Text4", 840, 1440, 1215, 375, ReadOnly},
    {"Label4", QStringLiteral("Address"), 240, "Text30", 960, 2040, 4245, 375, ReadOnly},
    {"Label5", QStringLiteral("Company"), 240, "Text3", 1200, 2520, 3045, 375, ReadOnly},
    {"Label6", QStringLiteral("city"), 240, "Text24", 720, 3120, 1455},
    {"Label8", QStringLiteral("Province/Region"), 240, "Text21", 1680, 3720, 1455},
    {"Label9", QStringLiteral("Country"), 3240, "Text26", 4080, 3720, 1455},
    {"Label10", QStringLiteral("Tel No"), 3000, "Text28", 3600, 4320, 2055},
    {"Label11", QStringLiteral("Name"), 240, "Text23", 960, 4920, 1245, 375, ReadOnly},
    {"Label13", QStringLiteral("Address"), 240, "Text2", 1080, 5520, 4245, 375, ReadOnly},
    {"Label14", QStringLiteral("Company"), 240, "Text25", 1080, 6000, 3285, 375, ReadOnly},
    {"Label15", QStringLiteral("City"), 240, "Text27", 720, 6600, 1455},
    {"Label17", QStringLiteral("Province/Region"), 240, "Text36", 1680, 7200, 1815},
    {"Label18", QStringLiteral("Country"), 3600, "Text37", 4320, 7200, 1335},
    {"Label19", QStringLiteral("Contact name"), 240, "Text33", 1440, 7800, 1455},
    {"Label20", QStringLiteral("Tel No"), 3000, "Text29", 3600, 7800, 2055},
};

// Each value lies 120 above a line of boxes: 3000 for the boxes at 3120, 7680 for those at 7800.
// The recipient's company at 6000 has no value of its own, so it shares a row with the address at
// 5520. Moving a line of boxes means moving its value here.
const int kRows[] = {3000, 3600, 4200, 4800, 5400, 6480, 7080, 7680};

// Each block takes its contact person a second time, for the form's contact line.
using S = Source;
// The two sources name their fields differently: province and city are hp and hc in the sender's
// row but sheng and shi in the customer's. Country and contact are dhhqh and lxr in both.
const FillEntry kFill[] = {
    {S::Sender, "hp", "Text21"},       {S::Sender, "hc", "Text24"},    {S::Sender, "dhhqh", "Text26"},
    {S::Sender, "lxr", "Text32"},      {S::Customer, "sheng", "Text36"}, {S::Customer, "shi", "Text27"},
    {S::Customer, "dhhqh", "Text37"},  {S::Customer, "lxr", "Text33"},
};

// The null entries stand where other print tables name a hidden offset box, so these positions are
// fixed in the table. Post-code digits are 200 twips apart, the first at 5247 and the sixth at
// 5247 + 5 * 200 = 6247.
const PrintField kPrint[] = {
    {"Text4", nullptr, 1749, nullptr, 1807, 9},  {"Text30", nullptr, 1749, nullptr, 2274, 9},
    {"Text3", nullptr, 1749, nullptr, 2565, 9},  {"Text24", nullptr, 1749, nullptr, 2798, 9},
    {"Text9", nullptr, 5247, nullptr, 2798, 9},  {"Text10", nullptr, 5447, nullptr, 2798, 9},
    {"Text11", nullptr, 5647, nullptr, 2798, 9}, {"Text12", nullptr, 5847, nullptr, 2798, 9},
    {"Text13", nullptr, 6047, nullptr, 2798, 9}, {"Text14", nullptr, 6247, nullptr, 2798, 9},
    {"Text21", nullptr, 2332, nullptr, 3032, 9}, {"Text26", nullptr, 5247, nullptr, 3032, 9},
    {"Text32", nullptr, 2332, nullptr, 3265, 9}, {"Text28", nullptr, 5247, nullptr, 3265, 9},
    {"Text23", nullptr, 1749, nullptr, 3790, 9}, {"Text2", nullptr, 1749, nullptr, 4256, 9},
    {"Text25", nullptr, 1749, nullptr, 4489, 9}, {"Text27", nullptr, 1749, nullptr, 4681, 9},
    {"Text15", nullptr, 5247, nullptr, 4681, 9}, {"Text16", nullptr, 5447, nullptr, 4681, 9},
    {"Text17", nullptr, 5647, nullptr, 4681, 9}, {"Text18", nullptr, 5847, nullptr, 4681, 9},
    {"Text19", nullptr, 6047, nullptr, 4681, 9}, {"Text20", nullptr, 6247, nullptr, 4681, 9},
    {"Text36", nullptr, 2332, nullptr, 4914, 9}, {"Text37", nullptr, 5247, nullptr, 4914, 9},
    {"Text33", nullptr, 2332, nullptr, 5105, 9}, {"Text29", nullptr, 5247, nullptr, 5105, 9},
};

// TNT asks for the company name for both searches; Enter leads to "查找(&F)".
LookupSpec ownLookup()
{
    // Starts from the lookup settings shared by carrier windows and changes two of them. Text34
    // and Command5 must stay the names of the search box and the find button in kControls.
    LookupSpec l = InternationalWaybillForm::carrierLookup("Text34", QStringLiteral("TNT"));
    l.initialsEmptyMessage = QStringLiteral("请输入公司名称");
    l.enterTarget = "Command5";
    return l;
}

} // namespace

// The spec is built on the first call and lives to the end of the program, so references to it
// stay valid. The tables above hold QStrings and are set up at program start, so no static
// initialiser in another source file may call this.
const InternationalSpec &tnt::waybill()
{
    // The digit entries begin with the number of the first box: 9 stands for Text9 to Text14 and
    // 15 for Text15 to Text20, the names kPrint uses.
    static const InternationalSpec spec{
        .formName = "tnt",
        .caption = QStringLiteral("TNT"),
        .controls = kControls,
        .boxes = kBoxes,
        .senderDigits = {9, 3120, 360, 3120, 375, 375},
        .recipientDigits = {15, 3120, 360, 6600, 375, 375},
        .mockup = {120, 1920, 5760, 8280, kRows},
        .fill = kFill,
        .print = kPrint,
        .paper = QStringLiteral("tnt"),
        .fixedPage = true,
        .site = SiteLabel::OwnCaption,
        .lookup = ownLookup(),
    };
    return spec;
}

tnt::tnt(Platform &platform, QWidget *parent) : InternationalWaybillForm(platform, waybill(), parent) {}

} // namespace mq
