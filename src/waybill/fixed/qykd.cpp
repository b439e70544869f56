/*
 * Describes a waybill window with a content pair, a choice of three payers, insured delivery and
 * postcode digits. Check boxes and options do not print themselves: their steps write marks into
 * hidden boxes, which kPrint places on paper beside the ordinary text. kFill loads record fields,
 * the base form joins the lines named by the roles, and afterRecipient joins the origin again.
 * waybill() ties the tables together by control id in one spec, built on the first call and used
 * for each window.
 */
#include "waybill/fixed/qykd.h"
#include "waybill/core/fixedcontrols.h"
#include "waybill/core/fixedlookup.h"

namespace mq {

namespace {

using namespace ctl;

std::vector<ControlSpec> controls()
{
    // Positions are absolute, and a label usually stands 60 lower than its box. The two block
    // titles are 255 wide and over 1000 high, so that their captions run downwards beside the rows
    // they cover. The lowest buttons end at 8175 (7680 + 495), inside the window height of 8400.
    std::vector<ControlSpec> c = {
        {Kind::Label, "Label9", QStringLiteral("中外运全一"), 120, 120, 2400, 420, nullptr, "仿宋_GB2312", 15.75, Bold},
        // The search row and the customer list.
        label("Label6", QStringLiteral("请输入收件人公司名称"), 120, 540, 2040),
        box("Text21", 2160, 480, 2295, 375),
        button("Command8", QStringLiteral("简码查找(&J)"), 4560, 480, 1215, 375),
        button("Command5", QStringLiteral("查找(&F)"), 5880, 480, 1095, 375),
        button("Command4", QStringLiteral("刷新(&R)"), 7080, 480, 1095, 375),
        button("Command2", QStringLiteral("选择(&S)"), 8280, 480, 1095, 375),
        label("Label30", QStringLiteral("请选择收件人名称"), 120, 840, 2040),
        grid("DataGrid1", 120, 1080, 5175, 1455),
        label("Label11", QStringLiteral("寄件日期"), 5520, 1800, 960),
        box("Text35", 5520, 2160, 2055),
        // The sender block.
        {Kind::Label, "Label4", QStringLiteral("发  件  人"), 480, 3240, 255, 1200},
        label("Label13", QStringLiteral("单位名称"), 840, 2820, 840),
        box("Text3", 1680, 2760, 3615, 315, ReadOnly),
        label("Label14", QStringLiteral("地址"), 840, 3300, 840),
        box("Text30", 1680, 3240, 3615, 315, ReadOnly),
        label("Label5", QStringLiteral("邮政编码"), 840, 3780, 840),
        label("Label15", QStringLiteral("姓名"), 840, 4260, 480),
        box("Text4", 1320, 4200, 1455, 315, ReadOnly),
        label("Label18", QStringLiteral("电话"), 2880, 4260, 480),
        box("Text28", 3360, 4200, 1935),
        // The recipient block.
        {Kind::Label, "Label1", QStringLiteral("收    件    人"), 480, 5400, 255, 1440},
        label("Label17", QStringLiteral("单位名称"), 840, 4860, 840),
        box("Text25", 1680, 4800, 3615, 315, ReadOnly),
        label("Label19", QStringLiteral("地址"), 840, 5340, 840),
        box("Text2", 1680, 5280, 3615, 315, ReadOnly),
        label("Label2", QStringLiteral("姓名"), 840, 6300, 480),
        box("Text23", 1320, 6240, 1455, 315, ReadOnly),
        label("Label3", QStringLiteral("电话"), 2880, 6300, 480),
        box("Text29", 3360, 6240, 1935),
        // The right half: origin, destination, content, payer, insured delivery.
        label("Label7", QStringLiteral("启运地"), 5520, 2760, 1200),
        label("Label10", QStringLiteral("目的地"), 7560, 2760, 1200),
        box("Text27", 5520, 3120, 1935),
        box("Text34", 7560, 3120, 1935),
        check("Check1", QStringLiteral("资料"), 5520, 3840, 960),
        check("Check2", QStringLiteral("包裹"), 6600, 3840, 960),
        label("Label8", QStringLiteral("内件详情"), 5520, 4200, 960),
        box("Text26", 5520, 4440, 3495),
        button("Command6", QStringLiteral("…"), 9120, 4440, 375, 315),
        option("Option1", QStringLiteral("寄件人付款"), 5520, 5040, 1455),
        option("Option2", QStringLiteral("收件人付款"), 7080, 5040, 1455),
        option("Option3", QStringLiteral("第三方付款"), 5520, 5400, 1455),
        label("Label12", QStringLiteral("保价运送"), 5520, 5880, 960),
        check("Check3", QStringLiteral("Yes(是)"), 5520, 6240, 1095),
        label("Label16", QStringLiteral("保价金额"), 6720, 6270, 840),
        box("Text44", 7560, 6240, 1455),
        // Signature, height hint, buttons.
        label("Label20", QStringLiteral("签字："), 840, 6900, 600),
        box("Text37", 1440, 6840, 1455),
        option("Option5", QStringLiteral("打印签字"), 3000, 6840, 1095),
        option("Option6", QStringLiteral("不打印签字"), 4080, 6840, 1335),
        button("Command3", QStringLiteral("确认打印(&P)"), 840, 7680, 1335, 495),
        button("Command7", QStringLiteral("退出(&X)"), 2280, 7680, 1095, 495),
        button("Command1", QStringLiteral("电话处填写手机(&T)"), 3480, 7680, 2055, 495),
    };
    // Adds one box per digit, starting at 1680, the left edge of the company and address boxes.
    // The other tables know them as Text9 to Text14.
    addPostCodeDigits(c, false, 1680, 3720, 360);
    // The recipient's digits, Text15 to Text20 in the other tables, in the free line between the
    // address at 5280 and the name at 6240.
    addPostCodeDigits(c, true, 1680, 5760, 360);
    addHeightHint(c, QStringLiteral("14"), 5520, 6840);
    // Text32, Text33, Text41 to Text43 and Text45 hold the marks for content, payer and insurance.
    // They are hidden on screen but printed, so they must exist although nobody types into them.
    addHidden(c, {"Text5", "Text22", "Text36", "Text38", "Text6", "Text8", "Text24", "Text39", "Text40", "Text32",
                  "Text33", "Text41", "Text42", "Text43", "Text45", "Text7", "Text1", "Text31"});
    return c;
}

using S = Source;
// The fields hp and hc fill the hidden Text36 and Text38, from which the origin is joined; sheng
// and shi fill Text39 and Text40, the recipient's province and city. The shown origin, destination
// and phone lines have no row here, since they are made from such parts.
const FillEntry kFill[] = {
    {S::Sender, "lxr", "Text4"},        {S::Sender, "dhqh", "Text5"},       {S::Sender, "dh", "Text22"},
    {S::Sender, "gsmc", "Text3"},       {S::Sender, "dzh", "Text30"},       {S::Sender, "hp", "Text36"},
    {S::Sender, "hc", "Text38"},        {S::Sender, "yb1", "Text9"},        {S::Sender, "yb2", "Text10"},
    {S::Sender, "yb3", "Text11"},       {S::Sender, "yb4", "Text12"},       {S::Sender, "yb5", "Text13"},
    {S::Sender, "yb6", "Text14"},       {S::Customer, "lxr", "Text23"},     {S::Customer, "dhqh", "Text6"},
    {S::Customer, "dh", "Text8"},       {S::Customer, "gsmc", "Text25"},    {S::Customer, "dzh", "Text2"},
    {S::Customer, "sheng", "Text39"},   {S::Customer, "shi", "Text40"},     {S::Customer, "yb1", "Text15"},
    {S::Customer, "yb2", "Text16"},     {S::Customer, "yb3", "Text17"},     {S::Customer, "yb4", "Text18"},
    {S::Customer, "yb5", "Text19"},     {S::Customer, "yb6", "Text20"},     {S::Customer, "sj", "Text24"},
    {S::Adjustment, "djpzup", "Text1"}, {S::Adjustment, "djpzleft", "Text31"},
};

using T = TickOp;
// This file defines its own marks. The blank is a real space, so a box holding it is not empty,
// unlike one given QString().
const QString kTick = QStringLiteral("√");
const QString kBlank = QStringLiteral(" ");
const QString kTickBlank = QStringLiteral("√ "); // a tick followed by a blank

// 资料 and 包裹: a pair, 资料 the default at every activation.
const TickStep kPapersOn[] = {{T::Uncheck, "Check2"}, {T::Mark, "Text32", kTick}, {T::Mark, "Text33", kBlank}};
// Clearing 资料 moves the choice to 包裹 and never leaves the pair without a tick: Check1 is off,
// Check2 goes on, Text33 becomes the tick and Text32 a space. The marks come last, so they stand
// whatever the changes to the check boxes may have written.
const TickStep kPapersOff[] = {
    {T::Uncheck, "Check1"}, {T::Check, "Check2"}, {T::Mark, "Text33", kTick}, {T::Mark, "Text32", kBlank}};
// The mirror of kPapersOn: the other box is cleared first, then both marks are written.
const TickStep kParcelOn[] = {{T::Uncheck, "Check1"}, {T::Mark, "Text33", kTick}, {T::Mark, "Text32", kBlank}};
// Clearing 包裹 returns to the default 资料, with the tick in Text32 and a space in Text33.
const TickStep kParcelOff[] = {
    {T::Uncheck, "Check2"}, {T::Check, "Check1"}, {T::Mark, "Text32", kTick}, {T::Mark, "Text33", kBlank}};
// Insured delivery: a tick of its own; the amount stays when it is cleared.
const TickStep kInsuredOn[] = {{T::Mark, "Text45", kTick}};
// The mark becomes a space, which prints nothing visible. Text44 is not touched, so an amount
// typed there remains in a box that is printed.
const TickStep kInsuredOff[] = {{T::Mark, "Text45", kBlank}};
// Who pays: each option writes all three marks; the first is emptied, not blanked.
const TickStep kSenderPays[] = {{T::Mark, "Text41", kTick}, {T::Mark, "Text42", kBlank}, {T::Mark, "Text43", kBlank}};
// The tick has a space after it here, unlike the sender's. Going from sender to recipient turns
// the three marks from tick, space, space into empty, tick with space, space.
const TickStep kRecipientPays[] = {
    {T::Mark, "Text41", QString()}, {T::Mark, "Text42", kTickBlank}, {T::Mark, "Text43", kBlank}};
// Writes all three marks as well, so the result does not depend on which payer was chosen before:
// empty, space, tick with space.
const TickStep kThirdPartyPays[] = {
    {T::Mark, "Text41", QString()}, {T::Mark, "Text42", kBlank}, {T::Mark, "Text43", kTickBlank}};
// The check boxes have steps for ticking and for clearing. The options have just one list, because
// choosing another payer rewrites the marks of the previous one.
const TickHandler kTicks[] = {
    {"Check1", kPapersOn, kPapersOff}, {"Check2", kParcelOn, kParcelOff}, {"Check3", kInsuredOn, kInsuredOff},
    {"Option1", kSenderPays},          {"Option2", kRecipientPays},       {"Option3", kThirdPartyPays},
};

// The members of the payer group. Option5 and Option6 are left out, as they switch the signature
// and must not take part in this choice.
const char *const kPayers[] = {"Option1", "Option2", "Option3"};
// Names the members, the default option and the steps that go with the default. Option1 is named
// again in kActivationTicks, so a new default has to be set in both places.
const OptionGroup kGroups[] = {{kPayers, "Option1", kSenderPays}};

// Text32 and Text33 are written directly and not left to the handler of Check1, so they are right
// even if Check1 is ticked already and ticking it changes nothing.
const TickStep kActivationTicks[] = {{T::Mark, "Text32", kTick},
                                     {T::Mark, "Text33", QString()},
                                     {T::GroupMarks, "Option1"},
                                     {T::Check, "Check1"}};

// Enter in the item box leads straight to the print button.
const EnterStep kEnter[] = {{"Text26", "Command3"}};

// Each row gives a box, its place across, its place down and a point size, 9 throughout. Postcode
// digits step by 250, from 5656 to 6906, at the same places for both parties. The payer marks
// follow the screen: Text41 and Text42 share a line at 4198, and Text43 lies below the first at
// 4431.
const PrintField kPrint[] = {
    {"Text3", nullptr, 2041, nullptr, 2040, 9},   {"Text30", nullptr, 2041, nullptr, 2640, 9},
    {"Text9", nullptr, 5656, nullptr, 3015, 9},   {"Text10", nullptr, 5906, nullptr, 3015, 9},
    {"Text11", nullptr, 6156, nullptr, 3015, 9},  {"Text12", nullptr, 6406, nullptr, 3015, 9},
    {"Text13", nullptr, 6656, nullptr, 3015, 9},  {"Text14", nullptr, 6906, nullptr, 3015, 9},
    {"Text4", nullptr, 2041, nullptr, 3581, 9},   {"Text28", nullptr, 4373, nullptr, 3581, 9},
    {"Text25", nullptr, 2041, nullptr, 4498, 9},  {"Text2", nullptr, 2041, nullptr, 5015, 9},
    {"Text15", nullptr, 5656, nullptr, 5421, 9},  {"Text16", nullptr, 5906, nullptr, 5421, 9},
    {"Text17", nullptr, 6156, nullptr, 5421, 9},  {"Text18", nullptr, 6406, nullptr, 5421, 9},
    {"Text19", nullptr, 6656, nullptr, 5421, 9},  {"Text20", nullptr, 6906, nullptr, 5421, 9},
    {"Text23", nullptr, 2041, nullptr, 5922, 9},  {"Text29", nullptr, 4373, nullptr, 5922, 9},
    {"Text35", nullptr, 7287, nullptr, 1458, 9},  {"Text27", nullptr, 7287, nullptr, 2041, 9},
    {"Text34", nullptr, 9328, nullptr, 2041, 9},  {"Text32", nullptr, 7171, nullptr, 2624, 9},
    {"Text33", nullptr, 8337, nullptr, 2624, 9},  {"Text26", nullptr, 7579, nullptr, 3498, 9},
    {"Text41", nullptr, 7171, nullptr, 4198, 9},  {"Text42", nullptr, 9153, nullptr, 4198, 9},
    {"Text43", nullptr, 7171, nullptr, 4431, 9},  {"Text45", nullptr, 7171, nullptr, 5613, 9},
    {"Text44", nullptr, 9153, nullptr, 5613, 9},  {"Text37", nullptr, 1458, nullptr, 7171, 9},
};

// The origin is joined again with every customer shown, not only at activation.
void afterRecipient(FixedLayoutWaybillForm &w, CustomerLookup::Reason)
{
    // Joins province and city without a separator, so 浙江 and 杭州 give 浙江杭州, and two empty parts
    // give an empty box. Text27 can be edited, and whatever was typed there is replaced each time
    // this runs. The reason is ignored, so each call does the same.
    w.setText(QStringLiteral("Text27"), w.text(QStringLiteral("Text36")) + w.text(QStringLiteral("Text38")));
}

} // namespace

const FixedLayoutSpec &qykd::waybill()
{
    static const std::vector<ControlSpec> kControls = controls();
    // The button ids are listed in full instead of being taken from kUsualControls, because here
    // Option1 to Option3 are payers and the signature switch is Option5 and Option6. No sender
    // switch is named. The insured entry pairs the mark box Text45 with the amount box Text44, the
    // same mark box that the steps of Check3 write.
    static const FixedLayoutSpec spec{
        .carrier =
            {
                .formName = "qykd",
                .caption = QStringLiteral("中外运全一"),
                .roles = withCommonBoxes({.senderPhone = "Text28",
                                          .senderProvince = "Text36",
                                          .senderCity = "Text38",
                                          .origin = "Text27",
                                          .recipientPhone = "Text29",
                                          .recipientMobile = "Text24",
                                          .recipientProvince = "Text39",
                                          .recipientCity = "Text40",
                                          .destination = "Text34",
                                          .itemName = "Text26",
                                          .shipDate = "Text35",
                                          .heightHint = "Label38"}),
                .fill = kFill,
                // The signature is the shown sender contact: the window keeps no copy.
                .signature = {"Text37", "Text4"},
                .controls = {.itemPicker = "Command6",
                             .print = "Command3",
                             .exit = "Command7",
                             .copyMobile = "Command1",
                             .signatureOn = "Option5",
                             .signatureOff = "Option6"},
                .ticks = kTicks,
                .enterChain = kEnter,
                .print = kPrint,
                .overallX = kUsualOverallX,
                .overallY = kUsualOverallY,
            },
        .width = 11880,
        .height = 8400,
        .controls = kControls,
        .lookup = fixedLookup({"Text21", "Command8", "Command4", "Command2"}, QStringLiteral("全一快递"),
                              RefreshMode::EmptySearchBox, "Text26"),
        .optionGroups = kGroups,
        .activationTicks = kActivationTicks,
        .deriveLines = DeriveLines::OnSelectionAndActivation,
        .insured = {"Text45", "Text44"},
        .afterRecipient = afterRecipient};
    return spec;
}

// The spec is fetched before the base class exists, so waybill() has to stay static. It outlives
// the window, being a static object inside that function.
qykd::qykd(Platform &platform, QWidget *parent) : FixedLayoutWaybillForm(platform, waybill(), parent) {}

} // namespace mq
