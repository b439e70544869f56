/*
 * Describes a fixed-layout waybill as constant tables and gathers them in one static
 * FixedLayoutSpec for the base form. Record columns are filled into named boxes, roles mark the
 * boxes that take derived lines such as phones and cities, tick steps keep two mark boxes in line
 * with the check boxes, and the print table places the box texts on paper. The only procedural
 * step is afterRecipient(), which puts the origin back after certain ways of choosing a recipient.
 * All tables refer to boxes by name, so the names must agree across them.
 */
#include "waybill/fixed/cces.h"
#include "waybill/core/fixedcontrols.h"
#include "waybill/core/fixedlookup.h"

namespace mq {

namespace {

using namespace ctl;

// The numbers after a caption or name are left, top and width, then height where it is given.
// Text27 starts hidden directly under the recipient's address: Text2 has top 3060 and Text27 has
// 3420. It is the second address line named in the roles. Label12 and Label27 start with empty
// text because their content comes through the siteLabel and heightHint roles.
const ControlSpec kControls[] = {
    {Kind::Label, "Label1", QStringLiteral("CCES快递详情单"), 120, 0, 3600, 420, nullptr, "仿宋_GB2312", 15.75, Bold},
    label("Label5", QStringLiteral("网址："), 6000, 120, 600),
    label("Label12", QString(), 6600, 120, 4560, 255, Blue | Underlined),
    // The search row and the customer list.
    label("Label2", QStringLiteral("请输入收件人公司名称"), 120, 540, 2040),
    box("Text18", 2160, 480, 2295, 375),
    button("Command8", QStringLiteral("简码查找(&J)"), 4560, 480, 1215, 375),
    button("Command5", QStringLiteral("查找(&F)"), 5880, 480, 1095, 375),
    button("Command1", QStringLiteral("刷新(&R)"), 7080, 480, 1095, 375),
    button("Command4", QStringLiteral("选择(&S)"), 8280, 480, 1095, 375),
    grid("DataGrid1", 120, 960, 5175, 1455),
    option("Option1", QStringLiteral("打印本司信息"), 5520, 2040, 1815),
    option("Option2", QStringLiteral("不打印本司信息"), 5520, 2400, 1815),
    // The addresses, the origin and the destination.
    label("Label3", QStringLiteral("寄件人详细地址"), 120, 2760, 1800),
    box("Text30", 120, 3060, 3735, 315, ReadOnly),
    label("Label4", QStringLiteral("收件人详细地址"), 4080, 2760, 1800),
    box("Text2", 4080, 3060, 3735, 315, ReadOnly),
    box("Text27", 4080, 3420, 3735, 315, Hidden),
    label("Label6", QStringLiteral("始发地"), 8100, 2820, 720),
    box("Text26", 8880, 2760, 2700),
    label("Label7", QStringLiteral("目的地"), 8100, 3300, 720),
    box("Text32", 8880, 3240, 2700),
    // Companies and the number of pieces.
    label("Label8", QStringLiteral("单位名称"), 120, 4020, 840),
    box("Text3", 1000, 3960, 2855, 315, ReadOnly),
    label("Label9", QStringLiteral("单位名称"), 4080, 4020, 840),
    box("Text25", 4960, 3960, 2855, 315, ReadOnly),
    label("Label10", QStringLiteral("件数"), 8100, 4020, 720),
    box("Text15", 8880, 3960, 1200),
    // Contacts and phones.
    label("Label11", QStringLiteral("寄件人姓名"), 120, 4740, 1000),
    box("Text4", 1200, 4680, 2655, 315, ReadOnly),
    label("Label13", QStringLiteral("收件人姓名"), 4080, 4740, 1000),
    box("Text23", 5160, 4680, 2655, 315, ReadOnly),
    label("Label14", QStringLiteral("电话"), 120, 5220, 600),
    box("Text9", 720, 5160, 3135),
    label("Label15", QStringLiteral("电话"), 4080, 5220, 600),
    box("Text10", 4680, 5160, 3135),
    // Payment, print and exit.
    label("Label16", QStringLiteral("付款方式"), 120, 5940, 840),
    check("Check1", QStringLiteral("月结"), 1080, 5880, 900),
    check("Check2", QStringLiteral("现付"), 2040, 5880, 900),
    button("Command3", QStringLiteral("打印(&P)"), 8100, 5760, 1095, 495),
    button("Command7", QStringLiteral("退出(&X)"), 9300, 5760, 1095, 495),
    // Signature and item description.
    label("Label17", QStringLiteral("寄件人签名："), 120, 6420, 1200),
    box("Text17", 1320, 6360, 2535),
    option("Option3", QStringLiteral("打印签名"), 1320, 6840, 1200),
    option("Option4", QStringLiteral("不打印签名"), 2640, 6840, 1335),
    label("Label18", QStringLiteral("内件说明"), 4080, 6420, 840),
    box("Text16", 4960, 6360, 2500),
    button("Command6", QStringLiteral("…"), 7500, 6360, 375, 315),
    button("Command2", QStringLiteral("电话处填手机(&T)"), 8100, 6360, 1935, 375),
    // The height hint.
    label("Label20", QStringLiteral("本面单高度为12.7厘米，您系统的面单高度为"), 120, 7560, 4200),
    label("Label27", QString(), 4320, 7560, 720),
    label("Label29", QStringLiteral("厘米"), 5040, 7560, 480),
    label("Label28", QStringLiteral("如果采取连续打印请保证系统面单和本面单高度相等，调整方法见帮助"), 120, 7920, 6600),
    // Hidden boxes: record parts, copies, flag, marks, mobile, offsets, picked company.
    hiddenBox("Text5"), hiddenBox("Text22"), hiddenBox("Text34"), hiddenBox("Text35"), hiddenBox("Text11"),
    hiddenBox("Text13"), hiddenBox("Text12"), hiddenBox("Text33"), hiddenBox("Text24"), hiddenBox("Text6"),
    hiddenBox("Text8"), hiddenBox("Text19"), hiddenBox("Text36"), hiddenBox("Text37"), hiddenBox("Text20"),
    hiddenBox("Text21"), hiddenBox("Text7"), hiddenBox("Text1"), hiddenBox("Text31"),
};

using S = Source;
// Each entry reads one column of a source record into one box. The sender's lxr, dzh and gsmc are
// read twice, once into the visible box and once into a hidden copy, for example dzh into Text30
// and Text12. The copy keeps the record's value whatever happens to the visible box. The phones
// arrive in parts, such as Text5 and Text22, and are shown as one line in Text9.
const FillEntry kFill[] = {
    {S::Sender, "lxr", "Text4"},       {S::Sender, "dhqh", "Text5"},        {S::Sender, "dh", "Text22"},
    {S::Sender, "gsmc", "Text3"},      {S::Sender, "dzh", "Text30"},        {S::Sender, "hp", "Text34"},
    {S::Sender, "hc", "Text35"},       {S::Sender, "lxr", "Text11"},        {S::Sender, "dzh", "Text12"},
    {S::Sender, "gsmc", "Text13"},     {S::Customer, "lxr", "Text23"},      {S::Customer, "dhqh", "Text6"},
    {S::Customer, "dh", "Text8"},      {S::Customer, "gsmc", "Text25"},     {S::Customer, "dzh", "Text2"},
    {S::Customer, "sheng", "Text36"},  {S::Customer, "shi", "Text37"},      {S::Customer, "sj", "Text19"},
    {S::Adjustment, "djpzup", "Text1"}, {S::Adjustment, "djpzleft", "Text31"},
};

// The visible box comes first, its hidden copy second. The pairs must match kFill, where one
// column feeds both boxes of a pair; a crossed pair would bring an address back into a name box.
const BoxCopy kSenderCopies[] = {{"Text30", "Text12"}, {"Text3", "Text13"}, {"Text4", "Text11"}};

using T = TickOp;
// These two strings must stay above the tick tables: objects in one source file are initialised in
// order of definition, and the tables below take their values from them.
const QString kTick = QStringLiteral("√");
const QString kBlank = QStringLiteral(" ");

// 月结 and 现付: a pair, 月结 the default at every activation.
const TickStep kMonthlyOn[] = {{T::Uncheck, "Check2"}, {T::Mark, "Text20", kTick}, {T::Mark, "Text21", kBlank}};
// Clearing one box ticks the other, so a click cannot leave the pair without a choice. Clearing
// Check1 ticks Check2, writes the tick into Text21 and a space into Text20. Text20 belongs to
// Check1 and Text21 to Check2 in all four tables.
const TickStep kMonthlyOff[] = {
    {T::Uncheck, "Check1"}, {T::Check, "Check2"}, {T::Mark, "Text21", kTick}, {T::Mark, "Text20", kBlank}};
const TickStep kCashOn[] = {{T::Uncheck, "Check1"}, {T::Mark, "Text21", kTick}, {T::Mark, "Text20", kBlank}};
const TickStep kCashOff[] = {
    {T::Uncheck, "Check2"}, {T::Check, "Check1"}, {T::Mark, "Text20", kTick}, {T::Mark, "Text21", kBlank}};
// For each check box the steps for ticking come first, then those for clearing. Swapping them
// would print the mark at the other payment method.
const TickHandler kTicks[] = {{"Check1", kMonthlyOn, kMonthlyOff}, {"Check2", kCashOn, kCashOff}};
// The marks are written as well as the box ticked, so they are right even if Check1 was already
// ticked and setting it changes nothing. They are the same values that kMonthlyOn writes, so
// running that handler too does no harm.
const TickStep kActivationTicks[] = {{T::Mark, "Text20", kTick}, {T::Mark, "Text21", kBlank}, {T::Check, "Check1"}};

// Each row gives the box, its x and y on paper and the font size; the null pointers mean that no
// name goes with a coordinate. Sender fields share x 2332 and recipient fields x 6996. Both
// payment marks are printed each time at y 4664: with Check1 ticked, the tick lands at x 5422 and
// an invisible space at 6879.
const PrintField kPrint[] = {
    {"Text30", nullptr, 2332, nullptr, 2915, 9},  {"Text3", nullptr, 2332, nullptr, 3207, 9},
    {"Text4", nullptr, 2332, nullptr, 3615, 9},   {"Text9", nullptr, 2332, nullptr, 3906, 9},
    {"Text2", nullptr, 6996, nullptr, 2915, 9},   {"Text27", nullptr, 6996, nullptr, 3215, 9},
    {"Text25", nullptr, 6996, nullptr, 3207, 9},  {"Text23", nullptr, 6996, nullptr, 3615, 9},
    {"Text10", nullptr, 6996, nullptr, 3906, 9},  {"Text26", nullptr, 11077, nullptr, 2041, 9},
    {"Text32", nullptr, 11077, nullptr, 2624, 9}, {"Text15", nullptr, 11077, nullptr, 3032, 9},
    {"Text17", nullptr, 2041, nullptr, 5539, 9},  {"Text20", nullptr, 5422, nullptr, 4664, 9},
    {"Text21", nullptr, 6879, nullptr, 4664, 9},  {"Text16", nullptr, 8745, nullptr, 6122, 9},
};

LookupSpec ownLookup()
{
    // The names are the search box, then the buttons for initials search, refresh and select. They
    // must match the captions in kControls, since other forms give the same button names other
    // jobs.
    LookupSpec l = fixedLookup({"Text18", "Command8", "Command1", "Command4"}, QStringLiteral("CCES"),
                               RefreshMode::EmptyAndRefill, "Command3");
    // Both searches ask for the company name.
    l.initialsEmptyMessage = QStringLiteral("请输入公司名称");
    return l;
}

// A row click leaves an origin typed by hand while the block is on; every other
// way to a recipient ("刷新(&R)", a search, a pick) puts the sender's back.
void afterRecipient(FixedLayoutWaybillForm &w, CustomerLookup::Reason why)
{
    using R = CustomerLookup::Reason;
    // Activation is left out as well as a row click, so coming back to the window does not
    // overwrite Text26 from here. Suppose the user typed A and Text33 holds B: a refresh or search
    // gives B, a row click keeps A. With the sender switch off nothing is written, so an origin
    // emptied by EmptyWhenOff stays empty.
    if (why != R::Row && why != R::Activation && w.senderSwitch().isOn())
        w.setText(QStringLiteral("Text26"), w.text(QStringLiteral("Text33")));
}

} // namespace

const FixedLayoutSpec &cces::waybill()
{
    // Designated initialisers must follow the order in which the structs declare their members,
    // and a member left out keeps its default. Some names have to agree between members:
    // originCopy and the last pair of senderBlock both use Text33, and the signature takes its
    // text from Text11, which kFill loads with the sender's lxr.
    static const FixedLayoutSpec spec{
        .carrier =
            {
                .formName = "cces",
                .caption = QStringLiteral("希伊艾斯"),
                .roles = withCommonBoxes({.senderPhone = "Text9",
                                          .senderProvince = "Text34",
                                          .senderCity = "Text35",
                                          .origin = "Text26",
                                          .originCopy = "Text33",
                                          .recipientAddressLine2 = "Text27",
                                          .recipientPhone = "Text10",
                                          .recipientMobile = "Text19",
                                          .recipientProvince = "Text36",
                                          .recipientCity = "Text37",
                                          .destination = "Text32",
                                          .itemName = "Text16",
                                          .heightHint = "Label27",
                                          .siteLabel = "Label12"}),
                .fill = kFill,
                .signature = {"Text17", "Text11"},
                .controls = kUsualControls.with({.itemPicker = "Command6", .copyMobile = "Command2"}),
                .ticks = kTicks,
                .print = kPrint,
                .overallX = kUsualOverallX,
                .overallY = kUsualOverallY,
            },
        .width = 11880,
        .height = 8400,
        .controls = kControls,
        .lookup = ownLookup(),
        .senderBlock = {"Text24", kSenderCopies, {"Text9", "Text5", "Text22"}, {"Text26", "Text33"}},
        .originOnApply = OriginOnApply::EmptyWhenOff,
        .activationTicks = kActivationTicks,
        .deriveLines = DeriveLines::OnSelectionAndActivation,
        .afterRecipient = afterRecipient};
    return spec;
}

cces::cces(Platform &platform, QWidget *parent) : FixedLayoutWaybillForm(platform, waybill(), parent) {}

} // namespace mq
