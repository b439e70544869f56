/*
 * Describes the FedEx window as data for the shared international form: controls, mock-up boxes,
 * extra record fields, print positions and lookup settings. waybill() gathers them into one spec,
 * and the base constructor builds, checks and fills the window from it. Unlike the DHL window,
 * this one shows city, province and country for both parties, so its fill table takes extra fields
 * from the sender record as well as the customer.
 */
#include "waybill/general/fedex.h"
#include "ui/controls.h"

namespace mq {

namespace {

using namespace ctl;

// The search box is Text32 because Text27 is the recipient's city box in this window. Only
// controls without a place in kBoxes or the digit rows belong here; the base form adds those and
// the hidden boxes itself.
const ControlSpec kControls[] = {
    {Kind::Label, "Label1", QStringLiteral("FedEx"), 120, 0, 1200, 420, nullptr, "仿宋_GB2312", 15.75, Bold},
    label("Label2", QStringLiteral("请输入收件人公司名称"), 1080, 180, 2040),
    box("Text32", 3120, 120, 2295, 375),
    button("Command4", QStringLiteral("简码查找(&J)"), 5400, 0, 1215, 495),
    button("Command5", QStringLiteral("查找(&F)"), 6600, 0, 1095, 495),
    button("Command1", QStringLiteral("刷新(&R)"), 7680, 0, 1095, 495),
    button("Command2", QStringLiteral("选择(&S)"), 8760, 0, 1095, 495),
    label("Label11", QStringLiteral("网址:"), 6600, 600, 600),
    label("Label12", QString(), 7200, 600, 4560, 255, Blue | Underlined),
    grid("DataGrid1", 240, 600, 5175, 1455),
    // The sender.
    label("Label10", QStringLiteral("邮政编码"), 2400, 4740, 840),
    // The recipient.
    label("Label20", QStringLiteral("邮政编码"), 2400, 7740, 840),
    button("Command3", QStringLiteral("打印(&P)"), 7680, 4080, 1095, 495),
    button("Command7", QStringLiteral("退出(&X)"), 7680, 5040, 1095, 495),
};

// Entries without ReadOnly can be edited before printing: the phones, cities, provinces and
// countries. Label tops default to 60 below the box top, so Label3 lands at 2280 + 60 = 2340.
const LabelledBox kBoxes[] = {
    {"Label3", QStringLiteral("寄件人姓名"), 300, "Text4", 1320, 2280, 975, 390, ReadOnly},
    {"Label4", QStringLiteral("电话"), 2760, "Text28", 3360, 2280, 2055},
    {"Label5", QStringLiteral("公司名称"), 300, "Text3", 1320, 2880, 3045, 375, ReadOnly},
    {"Label6", QStringLiteral("地址"), 300, "Text30", 1200, 3480, 4245, 375, ReadOnly},
    {"Label7", QStringLiteral("城市"), 300, "Text24", 840, 4080, 1455},
    {"Label8", QStringLiteral("州/省"), 2400, "Text21", 3000, 4080, 2055},
    {"Label9", QStringLiteral("国家"), 300, "Text26", 840, 4680, 1455},
    {"Label13", QStringLiteral("收件人姓名"), 300, "Text23", 1320, 5280, 1005, 330, ReadOnly},
    {"Label14", QStringLiteral("电话号码"), 2520, "Text29", 3360, 5280, 2055},
    {"Label15", QStringLiteral("收件单位名称"), 300, "Text25", 1560, 5880, 2925, 375, ReadOnly},
    {"Label16", QStringLiteral("详细地址"), 300, "Text2", 1200, 6480, 4245, 375, ReadOnly},
    {"Label17", QStringLiteral("城市"), 300, "Text27", 840, 7080, 1455},
    {"Label18", QStringLiteral("州/省"), 2640, "Text36", 3240, 7080, 1815},
    {"Label19", QStringLiteral("国家"), 300, "Text37", 840, 7680, 1455},
};

const int kRows[] = {2760, 3360, 3960, 4560, 5160, 5760, 6360, 6960, 7560};

using S = Source;
// Joined after the fields common to all these windows. The field dhhqh is read from both records,
// so the source decides whether it lands in the sender's Text26 or the recipient's Text37.
const FillEntry kFill[] = {
    {S::Sender, "hp", "Text21"},       {S::Sender, "hc", "Text24"},    {S::Sender, "dhhqh", "Text26"},
    {S::Customer, "sheng", "Text36"}, {S::Customer, "shi", "Text27"}, {S::Customer, "dhhqh", "Text37"},
};

// Each party's digits share a printed line with its country: Text26 and Text9 to Text14 at 3906,
// Text37 and Text15 to Text20 at 6746. The digits step by 200, from 5830 to 6830.
const PrintField kPrint[] = {
    {"Text4", nullptr, 2740, nullptr, 1458, 9},  {"Text28", nullptr, 5539, nullptr, 1458, 9},
    {"Text3", nullptr, 2332, nullptr, 2000, 9},  {"Text30", nullptr, 2041, nullptr, 2524, 9},
    {"Text24", nullptr, 2041, nullptr, 3400, 9}, {"Text21", nullptr, 5597, nullptr, 3400, 9},
    {"Text26", nullptr, 2041, nullptr, 3906, 9}, {"Text9", nullptr, 5830, nullptr, 3906, 9},
    {"Text10", nullptr, 6030, nullptr, 3906, 9}, {"Text11", nullptr, 6230, nullptr, 3906, 9},
    {"Text12", nullptr, 6430, nullptr, 3906, 9}, {"Text13", nullptr, 6630, nullptr, 3906, 9},
    {"Text14", nullptr, 6830, nullptr, 3906, 9}, {"Text23", nullptr, 2624, nullptr, 4372, 9},
    {"Text29", nullptr, 5539, nullptr, 4372, 9}, {"Text25", nullptr, 2424, nullptr, 4900, 9},
    {"Text2", nullptr, 2124, nullptr, 5389, 9},  {"Text27", nullptr, 2041, nullptr, 6263, 9},
    {"Text36", nullptr, 5597, nullptr, 6213, 9}, {"Text37", nullptr, 2341, nullptr, 6746, 9},
    {"Text15", nullptr, 5830, nullptr, 6746, 9}, {"Text16", nullptr, 6030, nullptr, 6746, 9},
    {"Text17", nullptr, 6230, nullptr, 6746, 9}, {"Text18", nullptr, 6430, nullptr, 6746, 9},
    {"Text19", nullptr, 6630, nullptr, 6746, 9}, {"Text20", nullptr, 6830, nullptr, 6746, 9},
};

// FedEx asks for the company name for both searches and refills on "刷新(&R)".
LookupSpec ownLookup()
{
    LookupSpec l = InternationalWaybillForm::carrierLookup("Text32", QStringLiteral("fedex"));
    l.initialsEmptyMessage = QStringLiteral("请输入公司名称");
    // Replaces the shared EmptySearchBox mode.
    l.refresh = RefreshMode::Refill;
    // carrierLookup() had set this to the search box; here the focus goes to the exit button
    // instead.
    l.refreshFocus = "Command7";
    return l;
}

} // namespace

const InternationalSpec &fedex::waybill()
{
    // Must outlive every window, since the base form holds it by reference. With fixedPage left
    // false, printing keeps the page size that paperFormJob() gives. The last recipient digit box
    // ends at 3240 + 5 x 360 + 375 = 5415, inside the frame's right edge at 5520.
    static const InternationalSpec spec{
        .formName = "fedex",
        .caption = QStringLiteral("fedex"),
        .controls = kControls,
        .boxes = kBoxes,
        .senderDigits = {9, 3240, 360, 4680, 375, 375},
        .recipientDigits = {15, 3240, 360, 7680, 375, 375},
        .mockup = {240, 2160, 5520, 8160, kRows, 2400, 2160, 2760},
        .fill = kFill,
        .print = kPrint,
        .paper = QStringLiteral("fedex"),
        .lookup = ownLookup(),
    };
    return spec;
}

fedex::fedex(Platform &platform, QWidget *parent) : InternationalWaybillForm(platform, waybill(), parent) {}

} // namespace mq
