/*
 * Describes a fixed-layout waybill whose post codes are split into single digits and whose
 * recipient city follows the sender's city. controls() builds the window, kFill maps record
 * columns to boxes, and kPrint maps boxes to paper positions; waybill() joins them in one static
 * spec for the base form. City lines are derived from hidden province and city boxes when a
 * customer is selected or the window is activated. The mirror then copies changes between the two
 * city boxes, so the order of those writes decides what the recipient's box shows.
 */
#include "waybill/fixed/dtkd.h"
#include "waybill/core/fixedcontrols.h"
#include "waybill/core/fixedlookup.h"
#include <QLineEdit>

namespace mq {

namespace {

using namespace ctl;

std::vector<ControlSpec> controls()
{
    // Sender and recipient blocks have the same inner layout, the second 1920 lower: the contact
    // boxes have tops 2760 and 4680, the city boxes 4020 and 5940. Shift both blocks together to
    // keep them alike.
    std::vector<ControlSpec> c = {
        {Kind::Label, "Label9", QStringLiteral("大田快递"), 120, 120, 2400, 420, nullptr, "仿宋_GB2312", 15.75, Bold},
        label("Label5", QStringLiteral("网址:"), 6000, 120, 600),
        label("Label12", QString(), 6600, 120, 4560, 255, Blue | Underlined),
        // The search row and the customer list.
        label("Label6", QStringLiteral("请输入收件人公司名称"), 120, 600, 2040),
        box("Text21", 2160, 540, 2295, 375),
        button("Command6", QStringLiteral("简称查找(&J)"), 4560, 540, 1215, 375),
        button("Command5", QStringLiteral("查找(&F)"), 5880, 540, 1095, 375),
        button("Command4", QStringLiteral("刷新(&R)"), 7080, 540, 1095, 375),
        button("Command2", QStringLiteral("选择(&S)"), 8280, 540, 1095, 375),
        grid("DataGrid1", 120, 1080, 5175, 1455),
        // The sender block.
        label("Label13", QStringLiteral("寄件人姓名"), 120, 2820, 1000),
        box("Text4", 1200, 2760, 1815, 315, ReadOnly),
        label("Label14", QStringLiteral("电话号码"), 3120, 2820, 840),
        box("Text28", 3960, 2760, 2055),
        label("Label15", QStringLiteral("发件单位名称"), 120, 3240, 1200),
        box("Text3", 1320, 3180, 4695, 315, ReadOnly),
        label("Label16", QStringLiteral("详细地址"), 120, 3660, 840),
        box("Text30", 960, 3600, 5055, 315, ReadOnly),
        label("Label17", QStringLiteral("城市"), 120, 4080, 480),
        box("Text24", 600, 4020, 1815),
        label("Label18", QStringLiteral("邮政编码"), 2520, 4080, 840),
        button("Command3", QStringLiteral("打印(&P)"), 6360, 2760, 1095, 495),
        button("Command7", QStringLiteral("退出(&X)"), 6360, 3480, 1095, 495),
        // The recipient block.
        label("Label19", QStringLiteral("收件人姓名"), 120, 4740, 1000),
        box("Text23", 1200, 4680, 1815, 315, ReadOnly),
        label("Label20", QStringLiteral("电话号码"), 3120, 4740, 840),
        box("Text29", 3960, 4680, 2055),
        label("Label21", QStringLiteral("收件单位名称"), 120, 5160, 1200),
        box("Text25", 1320, 5100, 4695, 315, ReadOnly),
        label("Label22", QStringLiteral("详细地址"), 120, 5580, 840),
        box("Text2", 960, 5520, 5055, 315, ReadOnly),
        label("Label23", QStringLiteral("城市"), 120, 6000, 480),
        box("Text27", 600, 5940, 1815),
        label("Label24", QStringLiteral("邮政编码"), 2520, 6000, 840),
        // The goods description.
        label("Label25", QStringLiteral("货物描述"), 120, 6660, 840),
        box("Text26", 960, 6600, 4455),
        button("Command1", QStringLiteral("…"), 5520, 6600, 375, 315),
    };
    // The flag selects the block: false for the sender, true for the recipient. The digit boxes
    // are not in the list above, yet kFill and kPrint rely on Text9 to Text14 for the sender and
    // Text15 to Text20 for the recipient, so these calls must produce those names. The tops 4020
    // and 5940 put them on the city rows, right of the post code captions.
    addPostCodeDigits(c, false, 3360, 4020, 360);
    addPostCodeDigits(c, true, 3360, 5940, 360);
    // The height hint beside the recipient block.
    addHeightHint(c, QStringLiteral("14"), 6360, 4740);
    // Parts that the user sees only when joined: Text32 and Text33 are the sender's province and
    // city behind Text24, Text34 and Text35 the recipient's behind Text27. Text5 with Text22 and
    // Text6 with Text8 receive the phone columns.
    addHidden(c, {"Text5", "Text22", "Text32", "Text33", "Text6", "Text8", "Text34", "Text35", "Text7", "Text1",
                  "Text31"});
    return c;
}

using S = Source;
// The post code comes as six columns, yb1 to yb6, one digit box each, so their order here is the
// order of the digits on paper. For example, the sender's yb3 goes into Text11 and prints third.
// No customer column for a mobile is read, and accordingly the spec names neither a mobile box nor
// a button to copy it.
const FillEntry kFill[] = {
    {S::Sender, "lxr", "Text4"},        {S::Sender, "dhqh", "Text5"},       {S::Sender, "dh", "Text22"},
    {S::Sender, "gsmc", "Text3"},       {S::Sender, "dzh", "Text30"},       {S::Sender, "yb1", "Text9"},
    {S::Sender, "yb2", "Text10"},       {S::Sender, "yb3", "Text11"},       {S::Sender, "yb4", "Text12"},
    {S::Sender, "yb5", "Text13"},       {S::Sender, "yb6", "Text14"},       {S::Sender, "hp", "Text32"},
    {S::Sender, "hc", "Text33"},        {S::Customer, "lxr", "Text23"},     {S::Customer, "dhqh", "Text6"},
    {S::Customer, "dh", "Text8"},       {S::Customer, "gsmc", "Text25"},    {S::Customer, "dzh", "Text2"},
    {S::Customer, "yb1", "Text15"},     {S::Customer, "yb2", "Text16"},     {S::Customer, "yb3", "Text17"},
    {S::Customer, "yb4", "Text18"},     {S::Customer, "yb5", "Text19"},     {S::Customer, "yb6", "Text20"},
    {S::Customer, "sheng", "Text34"},   {S::Customer, "shi", "Text35"},     {S::Adjustment, "djpzup", "Text1"},
    {S::Adjustment, "djpzleft", "Text31"},
};

// Digits advance by 350 in x, from 5189 for the first to 5189 + 5 × 350 = 6939 for the sixth, at y
// 3615 for the sender and 5653 for the recipient. A new position for a post code therefore means
// moving six rows by the same amount. City lines share the y of their digits.
const PrintField kPrint[] = {
    {"Text4", nullptr, 2624, nullptr, 2041, 9},   {"Text28", nullptr, 4956, nullptr, 2041, 9},
    {"Text3", nullptr, 2424, nullptr, 2457, 9},   {"Text30", nullptr, 2024, nullptr, 3107, 9},
    {"Text24", nullptr, 2041, nullptr, 3615, 9},  {"Text9", nullptr, 5189, nullptr, 3615, 9},
    {"Text10", nullptr, 5539, nullptr, 3615, 9},  {"Text11", nullptr, 5889, nullptr, 3615, 9},
    {"Text12", nullptr, 6239, nullptr, 3615, 9},  {"Text13", nullptr, 6589, nullptr, 3615, 9},
    {"Text14", nullptr, 6939, nullptr, 3615, 9},  {"Text23", nullptr, 2624, nullptr, 3998, 9},
    {"Text29", nullptr, 4956, nullptr, 3998, 9},  {"Text25", nullptr, 2424, nullptr, 4464, 9},
    {"Text2", nullptr, 2024, nullptr, 5047, 9},   {"Text27", nullptr, 2041, nullptr, 5653, 9},
    {"Text15", nullptr, 5189, nullptr, 5653, 9},  {"Text16", nullptr, 5539, nullptr, 5653, 9},
    {"Text17", nullptr, 5889, nullptr, 5653, 9},  {"Text18", nullptr, 6239, nullptr, 5653, 9},
    {"Text19", nullptr, 6589, nullptr, 5653, 9},  {"Text20", nullptr, 6939, nullptr, 5653, 9},
    {"Text26", nullptr, 2041, nullptr, 6696, 9},
};

// The source comes first and the target second, and the copy runs one way. If Text24 becomes A,
// Text27 becomes A as well and both print it; typing B into Text27 afterwards leaves Text24 at A.
// Swapping the names would let the recipient's city overwrite the origin.
const BoxMirror kMirrors[] = {{"Text24", "Text27"}};

} // namespace

const FixedLayoutSpec &dtkd::waybill()
{
    // Kept in a static of its own, so the table is complete before the spec refers to it and lasts
    // as long as the spec does.
    static const std::vector<ControlSpec> kControls = controls();
    // Members must be named in the order of their declaration. Signature, ticks and sender block
    // are left out and keep their defaults, as this form has no controls for them. The carrier's
    // controls are listed in full instead of being taken from kUsualControls, so a button that
    // needs a role must be added here by name.
    static const FixedLayoutSpec spec{
        .carrier =
            {
                .formName = "dtkd",
                .caption = QStringLiteral("大田快递"),
                .roles = withCommonBoxes({.senderPhone = "Text28",
                                          .senderProvince = "Text32",
                                          .senderCity = "Text33",
                                          .origin = "Text24",
                                          .recipientPhone = "Text29",
                                          .recipientProvince = "Text34",
                                          .recipientCity = "Text35",
                                          .destination = "Text27",
                                          .itemName = "Text26",
                                          .heightHint = "Label38",
                                          .siteLabel = "Label12"}),
                .fill = kFill,
                .controls = {.itemPicker = "Command1", .print = "Command3", .exit = "Command7"},
                .print = kPrint,
                .overallX = kUsualOverallX,
                .overallY = kUsualOverallY,
            },
        .width = 11880,
        .height = 7320,
        .controls = kControls,
        // After a search with hits the focus stays on the pressed button.
        .lookup = fixedLookup({"Text21", "Command6", "Command4", "Command2"}, QStringLiteral("大田快递"),
                              RefreshMode::Refill, nullptr),
        .deriveLines = DeriveLines::OnSelectionAndActivation,
        // Every change of the sender's city line, typed or written, is copied into the
        // recipient's at once; the recipient's own line comes back when it is joined again
        // (at every activation, unless the user typed into it: a copy is not typing).
        .mirrors = kMirrors};
    return spec;
}

// The base gets a reference to the shared static spec, so creating a second form builds no new
// tables.
dtkd::dtkd(Platform &platform, QWidget *parent) : FixedLayoutWaybillForm(platform, waybill(), parent) {}

} // namespace mq
