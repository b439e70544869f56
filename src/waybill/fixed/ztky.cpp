/*
 * Describes the China Railway Express window as data: one page of controls, the record fields that
 * fill them, and the fixed places where they print. A sender or customer record goes through kFill
 * into visible boxes and into hidden ones that hold parts, such as province and city. The roles in
 * waybill() tell the base class which boxes are phone, fax, origin and destination lines and which
 * hold their parts. kPrint then takes the finished boxes by name, so a renamed control has to be
 * changed in every table that mentions it. There are no ticks and no offsets for single fields.
 */
#include "waybill/fixed/ztky.h"
#include "waybill/core/fixedcontrols.h"
#include "waybill/core/fixedlookup.h"

namespace mq {

namespace {

using namespace ctl;

// The places are written out instead of computed. Rows from 1800 down are 600 apart and a label
// beside a box starts 60 below the top of that box. The recipient block repeats the sender block
// 2400 lower, 5400 against 3000, though the last row has e-mail and fax in the opposite order.
// Boxes for names and addresses are read only because kFill supplies them, while the phone, fax,
// e-mail, origin and destination boxes can be edited before printing.
std::vector<ControlSpec> controls()
{
    std::vector<ControlSpec> c = {
        {Kind::Label, "Label1", QStringLiteral("中铁快运股份有限公司"), 120, 120, 3600, 420, nullptr, "仿宋_GB2312", 15.75, Bold},
        label("Label2", QStringLiteral("电话：95105366"), 4080, 240, 2400),
        // The search row and the customer list.
        label("Label3", QStringLiteral("请输入收件人公司名称"), 120, 780, 2040),
        box("Text42", 2160, 720, 2295, 375),
        button("Command6", QStringLiteral("简称查找(&J)"), 4560, 720, 1215, 375),
        button("Command5", QStringLiteral("查找(&F)"), 5880, 720, 1095, 375),
        button("Command1", QStringLiteral("刷新(&R)"), 7080, 720, 1095, 375),
        button("Command2", QStringLiteral("选择(&S)"), 8280, 720, 1095, 375),
        grid("DataGrid1", 120, 1320, 4815, 1455),
        label("Label4", QStringLiteral("发送地"), 5160, 1860, 720),
        box("Text26", 5880, 1800, 2775),
        label("Label5", QStringLiteral("到达地"), 5160, 2460, 720),
        box("Text27", 5880, 2400, 2775),
        // The sender block.
        {Kind::Label, "Label6", QStringLiteral("托  运  人"), 120, 3000, 255, 2160},
        label("Label7", QStringLiteral("名称"), 480, 3060, 480),
        box("Text3", 960, 3000, 3615, 315, ReadOnly),
        label("Label8", QStringLiteral("托运人"), 4680, 3060, 720),
        box("Text4", 5400, 3000, 1815, 315, ReadOnly),
        label("Label9", QStringLiteral("地址"), 480, 3660, 480),
        box("Text30", 960, 3600, 6255, 315, ReadOnly),
        label("Label10", QStringLiteral("邮编"), 480, 4260, 480),
        label("Label11", QStringLiteral("电话"), 4680, 4260, 480),
        box("Text29", 5160, 4200, 2055),
        label("Label13", QStringLiteral("传真电话"), 480, 4860, 840),
        box("Text21", 1320, 4800, 2295),
        label("Label14", QStringLiteral("电子邮件"), 3720, 4860, 840),
        box("Text38", 4560, 4800, 2655),
        // The recipient block.
        {Kind::Label, "Label15", QStringLiteral("收  货  人"), 120, 5400, 255, 2160},
        label("Label16", QStringLiteral("名称"), 480, 5460, 480),
        box("Text25", 960, 5400, 3615, 315, ReadOnly),
        label("Label17", QStringLiteral("收件人姓名"), 4680, 5460, 1000),
        box("Text23", 5760, 5400, 1455, 315, ReadOnly),
        label("Label18", QStringLiteral("地址"), 480, 6060, 480),
        box("Text2", 960, 6000, 6255, 315, ReadOnly),
        label("Label19", QStringLiteral("邮编"), 480, 6660, 480),
        label("Label20", QStringLiteral("电话"), 4680, 6660, 480),
        box("Text28", 5160, 6600, 2055),
        label("Label21", QStringLiteral("电子邮件"), 480, 7260, 840),
        box("Text39", 1320, 7200, 2295),
        label("Label22", QStringLiteral("传真电话"), 3720, 7260, 840),
        box("Text40", 4560, 7200, 2655),
        // Notes and signature.
        label("Label23", QStringLiteral("托运人记事"), 120, 7860, 1000),
        box("Text41", 1200, 7800, 3375),
        label("Label24", QStringLiteral("托运人"), 4680, 7860, 720),
        box("Text37", 5400, 7800, 1815),
        // The buttons right of the blocks.
        button("Command3", QStringLiteral("打印(&P)"), 7560, 3720, 1095, 495),
        button("Command7", QStringLiteral("退出(&X)"), 7560, 4320, 1095, 495),
        button("Command4", QStringLiteral("电话处填手机(&T)"), 7560, 4920, 1935, 495),
    };
    // The sender's six digits, on the row of the postcode label at 4260. kFill and kPrint refer to
    // them as Text9 to Text14.
    addPostCodeDigits(c, false, 960, 4200, 360);
    // The recipient's digits, which those tables call Text15 to Text20. The flag tells the two
    // sets apart, so swapping it would put each set on the other's row.
    addPostCodeDigits(c, true, 960, 6600, 360);
    // Hidden boxes: record parts, mobile, offsets, picked company.
    addHidden(c, {"Text5", "Text22", "Text24", "Text32", "Text33", "Text6", "Text8", "Text43", "Text36", "Text34",
                  "Text35", "Text7", "Text1", "Text31"});
    return c;
}

using S = Source;
// Text29, Text28, Text21 and Text40, the visible phone and fax lines, are absent here on purpose
// of the roles: records supply only their parts, for example the sender's fax number in the hidden
// Text24. Origin Text26 and destination Text27 work alike, with province and city in Text32 and
// Text33 or Text34 and Text35. The postcode arrives as six separate fields, one for each digit
// box. The customer's area code, number and mobile go to hidden boxes as well.
const FillEntry kFill[] = {
    {S::Sender, "lxr", "Text4"},        {S::Sender, "gsmc", "Text3"},       {S::Sender, "dzh", "Text30"},
    {S::Sender, "dhqh", "Text5"},       {S::Sender, "dh", "Text22"},        {S::Sender, "chzh", "Text24"},
    {S::Sender, "dzyj", "Text38"},      {S::Sender, "hp", "Text32"},        {S::Sender, "hc", "Text33"},
    {S::Sender, "yb1", "Text9"},        {S::Sender, "yb2", "Text10"},       {S::Sender, "yb3", "Text11"},
    {S::Sender, "yb4", "Text12"},       {S::Sender, "yb5", "Text13"},       {S::Sender, "yb6", "Text14"},
    {S::Customer, "lxr", "Text23"},     {S::Customer, "gsmc", "Text25"},    {S::Customer, "dzh", "Text2"},
    {S::Customer, "dhqh", "Text6"},     {S::Customer, "dh", "Text8"},       {S::Customer, "sj", "Text43"},
    {S::Customer, "chzh", "Text36"},    {S::Customer, "dzyj", "Text39"},    {S::Customer, "sheng", "Text34"},
    {S::Customer, "shi", "Text35"},     {S::Customer, "yb1", "Text15"},     {S::Customer, "yb2", "Text16"},
    {S::Customer, "yb3", "Text17"},     {S::Customer, "yb4", "Text18"},     {S::Customer, "yb5", "Text19"},
    {S::Customer, "yb6", "Text20"},     {S::Adjustment, "djpzup", "Text1"}, {S::Adjustment, "djpzleft", "Text31"},
};

// Both keys are nullptr in every row, so each field has a fixed X and Y and no offset of its own.
// Postcode digits are separate fields 200 apart: the sender's run from X 1458 to 2458 at Y 6413.
// The recipient's lines lie 1224 below the matching sender's lines, for example 5830 + 1224 = 7054
// for the company name, so a correction to one block usually concerns the other too. The hidden
// parts are not listed; their text reaches the paper only through the visible lines.
const PrintField kPrint[] = {
    {"Text26", nullptr, 1458, nullptr, 5247, 9},  {"Text27", nullptr, 1458, nullptr, 5539, 9},
    {"Text3", nullptr, 1458, nullptr, 5830, 9},   {"Text4", nullptr, 5247, nullptr, 5830, 9},
    {"Text30", nullptr, 1458, nullptr, 6122, 9},  {"Text9", nullptr, 1458, nullptr, 6413, 9},
    {"Text10", nullptr, 1658, nullptr, 6413, 9},  {"Text11", nullptr, 1858, nullptr, 6413, 9},
    {"Text12", nullptr, 2058, nullptr, 6413, 9},  {"Text13", nullptr, 2258, nullptr, 6413, 9},
    {"Text14", nullptr, 2458, nullptr, 6413, 9},  {"Text29", nullptr, 4373, nullptr, 6413, 9},
    {"Text21", nullptr, 1749, nullptr, 6705, 9},  {"Text38", nullptr, 4664, nullptr, 6705, 9},
    {"Text25", nullptr, 1458, nullptr, 7054, 9},  {"Text23", nullptr, 5247, nullptr, 7054, 9},
    {"Text2", nullptr, 1458, nullptr, 7346, 9},   {"Text15", nullptr, 1458, nullptr, 7637, 9},
    {"Text16", nullptr, 1658, nullptr, 7637, 9},  {"Text17", nullptr, 1858, nullptr, 7637, 9},
    {"Text18", nullptr, 2058, nullptr, 7637, 9},  {"Text19", nullptr, 2258, nullptr, 7637, 9},
    {"Text20", nullptr, 2458, nullptr, 7637, 9},  {"Text28", nullptr, 4373, nullptr, 7637, 9},
    {"Text39", nullptr, 1749, nullptr, 7929, 9},  {"Text40", nullptr, 4664, nullptr, 7929, 9},
    {"Text41", nullptr, 1749, nullptr, 8454, 9},  {"Text37", nullptr, 1749, nullptr, 9736, 9},
};

} // namespace

// Returns the same object at every call, so all windows of this class share one read-only
// description.
const FixedLayoutSpec &ztky::waybill()
{
    // Has to come before spec, whose initializer reads it.
    static const std::vector<ControlSpec> kControls = controls();
    // Designated initializers must follow the order in which the members are declared, so a new
    // one cannot go just anywhere. Members left out keep their defaults; that is how this form
    // goes without tick handlers, option groups and a layout editor. Command4 is the button that
    // copies the mobile number here, with the hidden Text43 as the recipient's mobile, whereas the
    // ZJS forms use the same name for their item picker. Names are therefore local to a form, and
    // entries cannot be moved between specs unchecked.
    static const FixedLayoutSpec spec{
        .carrier =
            {
                .formName = "ztky",
                .caption = QStringLiteral("中铁快运"),
                .roles = withCommonBoxes({.senderPhone = "Text29",
                                          .senderProvince = "Text32",
                                          .senderCity = "Text33",
                                          .origin = "Text26",
                                          .senderFax = "Text21",
                                          .senderFaxNumber = "Text24",
                                          .recipientPhone = "Text28",
                                          .recipientMobile = "Text43",
                                          .recipientProvince = "Text34",
                                          .recipientCity = "Text35",
                                          .destination = "Text27",
                                          .recipientFax = "Text40",
                                          .recipientFaxNumber = "Text36"}),
                .fill = kFill,
                // The signature starts as the sender contact at every activation; no switch.
                .signature = {"Text37", "Text4"},
                .controls = {.print = "Command3", .exit = "Command7", .copyMobile = "Command4"},
                .print = kPrint,
                .overallX = kUsualOverallX,
                .overallY = kUsualOverallY,
            },
        .width = 11880,
        .height = 8400,
        .controls = kControls,
        .lookup = fixedLookup({"Text42", "Command6", "Command1", "Command2"}, QStringLiteral("中铁快运"),
                              RefreshMode::EmptySearchBox, "Command3"),
        .deriveLines = DeriveLines::OnSelectionAndActivation,
        .page = sizedJob(15000, 10000)};
    return spec;
}

// The base class receives a reference to a function-local static, built by the first window and
// still valid for later ones.
ztky::ztky(Platform &platform, QWidget *parent) : FixedLayoutWaybillForm(platform, waybill(), parent) {}

} // namespace mq
