/*
 * Describes one carrier's waybill window almost wholly as data and leaves the work to the base
 * form. The tables refer to each other by control id: controls() creates the boxes, kFill puts
 * record fields into them, kEnter moves between them and kPrint places their text on paper.
 * waybill() gathers these with the box roles, the lookup and a hook into one spec, built once and
 * shared by the windows of this class. An id changed in one table has to change in the others too.
 */
#include "waybill/fixed/fkdwl.h"
#include "waybill/core/fixedcontrols.h"
#include "waybill/core/fixedlookup.h"

namespace mq {

namespace {

using namespace ctl;

// Builds the screen layout from absolute positions. A label stands 60 lower than the box in its
// row, 3180 against 3120 for the signature, so moving a row means changing both numbers. The
// sender's company box ends at 5295 (1200 + 4095) and the recipient half starts at 6000.
std::vector<ControlSpec> controls()
{
    std::vector<ControlSpec> c = {
        {Kind::Label, "Label1", QStringLiteral("飞康达物流快运单"), 360, 240, 3600, 420, nullptr, "仿宋_GB2312", 15.75, Bold},
        // The search row and the customer list.
        label("Label2", QStringLiteral("请输入收件人公司名称"), 360, 780, 2040),
        box("Text21", 2400, 720, 2295, 375),
        button("Command9", QStringLiteral("简码查找(&J)"), 4800, 720, 1215, 375),
        button("Command5", QStringLiteral("查找(&F)"), 6120, 720, 1095, 375),
        button("Command4", QStringLiteral("刷新(&R)"), 7320, 720, 1095, 375),
        button("Command2", QStringLiteral("选择(&S)"), 8520, 720, 1095, 375),
        grid("DataGrid1", 360, 1320, 5415, 1575),
        // Sender on the left, recipient on the right.
        label("Label3", QStringLiteral("寄件人签名："), 360, 3180, 1200),
        box("Text32", 1560, 3120, 1455),
        option("Option3", QStringLiteral("打印签名"), 3120, 3120, 1095),
        option("Option4", QStringLiteral("不打印签名"), 4200, 3120, 1335),
        label("Label4", QStringLiteral("收件人姓名"), 6000, 3180, 1000),
        box("Text23", 7080, 3120, 1815, 315, ReadOnly),
        label("Label5", QStringLiteral("电话"), 360, 3780, 480),
        box("Text28", 840, 3720, 1815),
        label("Label6", QStringLiteral("邮编"), 2760, 3780, 480),
        label("Label7", QStringLiteral("电话"), 6000, 3780, 480),
        box("Text29", 6480, 3720, 1815),
        label("Label8", QStringLiteral("邮编"), 8400, 3780, 480),
        label("Label9", QStringLiteral("单位名称"), 360, 4380, 840),
        box("Text3", 1200, 4320, 4095, 315, ReadOnly),
        label("Label10", QStringLiteral("单位名称"), 6000, 4380, 840),
        box("Text25", 6840, 4320, 4095, 315, ReadOnly),
        label("Label11", QStringLiteral("地址"), 360, 4980, 480),
        box("Text30", 840, 4920, 4455, 315, ReadOnly),
        label("Label13", QStringLiteral("地址"), 6000, 5220, 480),
        box("Text2", 6480, 5160, 4455, 315, ReadOnly),
        box("Text27", 6480, 5640, 4455, 315, Hidden),
        label("Label14", QStringLiteral("内件品名"), 360, 5760, 960),
        box("Text26", 360, 6120, 4455),
        button("Command8", QStringLiteral("…"), 4920, 6120, 375, 315),
        button("Command3", QStringLiteral("打印(&P)"), 360, 6600, 1095, 495),
        button("Command7", QStringLiteral("退出(&X)"), 1560, 6600, 1095, 495),
        button("Command1", QStringLiteral("电话处填写手机(&T)"), 2760, 6600, 2055, 495),
        // The height hint.
        label("Label26", QStringLiteral("本面单高度为12.7厘米，您系统的面单高度为"), 360, 7320, 4200),
        label("Label27", QString(), 4560, 7320, 720),
        label("Label29", QStringLiteral("厘米"), 5280, 7320, 480),
        label("Label28", QStringLiteral("如果采取连续打印请保证系统面单和本面单高度相等，调整方法见帮助"), 360, 7680, 6600),
    };
    // One box per postcode digit, starting where the 邮编 label ends (2760 + 480 = 3240). The fill
    // and print tables reach these boxes as Text9 to Text14.
    addPostCodeDigits(c, false, 3240, 3720, 360);
    // The recipient's digits, again flush with their label (8400 + 480 = 8880) and known to the
    // other tables as Text15 to Text20.
    addPostCodeDigits(c, true, 8880, 3720, 360);
    // Hidden boxes: the sender contact, record parts, mobile, offsets, picked company.
    addHidden(c, {"Text4", "Text5", "Text22", "Text6", "Text8", "Text24", "Text7", "Text1", "Text31"});
    return c;
}

using S = Source;
// Each row sends one record field to one box. The postcode arrives already split, yb1 to yb6, one
// box each. The phone parts dhqh and dh go to hidden boxes; the shown lines Text28 and Text29 have
// no row here because they are joined from such parts, and waybill() names them as phone roles
// instead.
const FillEntry kFill[] = {
    {S::Sender, "lxr", "Text4"},        {S::Sender, "dhqh", "Text5"},       {S::Sender, "dh", "Text22"},
    {S::Sender, "yb1", "Text9"},        {S::Sender, "yb2", "Text10"},       {S::Sender, "yb3", "Text11"},
    {S::Sender, "yb4", "Text12"},       {S::Sender, "yb5", "Text13"},       {S::Sender, "yb6", "Text14"},
    {S::Sender, "gsmc", "Text3"},       {S::Sender, "dzh", "Text30"},       {S::Customer, "lxr", "Text23"},
    {S::Customer, "dhqh", "Text6"},     {S::Customer, "dh", "Text8"},       {S::Customer, "sj", "Text24"},
    {S::Customer, "yb1", "Text15"},     {S::Customer, "yb2", "Text16"},     {S::Customer, "yb3", "Text17"},
    {S::Customer, "yb4", "Text18"},     {S::Customer, "yb5", "Text19"},     {S::Customer, "yb6", "Text20"},
    {S::Customer, "gsmc", "Text25"},    {S::Customer, "dzh", "Text2"},      {S::Adjustment, "djpzup", "Text1"},
    {S::Adjustment, "djpzleft", "Text31"},
};

// Enter in the item name goes through the second address line, skipped while hidden.
const EnterStep kEnter[] = {{"Text26", "Text27"}, {"Text27", "Command3"}};

// Each row gives a box, its place across, its place down and a point size. The postcode digits
// step by 200, from 3856 to 4856 for the sender and from 8505 to 9505 for the recipient. Text27,
// the second address line, lies 300 below Text2 (3702 against 3402).
const PrintField kPrint[] = {
    {"Text32", nullptr, 1985, nullptr, 1814, 11}, {"Text28", nullptr, 1531, nullptr, 2268, 11},
    {"Text9", nullptr, 3856, nullptr, 2268, 9},   {"Text10", nullptr, 4056, nullptr, 2268, 9},
    {"Text11", nullptr, 4256, nullptr, 2268, 9},  {"Text12", nullptr, 4456, nullptr, 2268, 9},
    {"Text13", nullptr, 4656, nullptr, 2268, 9},  {"Text14", nullptr, 4856, nullptr, 2268, 9},
    {"Text3", nullptr, 1418, nullptr, 2948, 11},  {"Text30", nullptr, 1418, nullptr, 3402, 11},
    {"Text26", nullptr, 1418, nullptr, 3969, 11}, {"Text23", nullptr, 5840, nullptr, 1814, 11},
    {"Text29", nullptr, 6237, nullptr, 2266, 11}, {"Text15", nullptr, 8505, nullptr, 2266, 9},
    {"Text16", nullptr, 8705, nullptr, 2266, 9},  {"Text17", nullptr, 8905, nullptr, 2266, 9},
    {"Text18", nullptr, 9105, nullptr, 2266, 9},  {"Text19", nullptr, 9305, nullptr, 2266, 9},
    {"Text20", nullptr, 9505, nullptr, 2266, 9},  {"Text25", nullptr, 5954, nullptr, 2948, 11},
    {"Text2", nullptr, 5954, nullptr, 3402, 11},  {"Text27", nullptr, 5954, nullptr, 3702, 11},
};

// Takes the common lookup settings and changes two of them. The four ids are the search box and
// the buttons for initials search, refresh and selection, in that order.
LookupSpec ownLookup()
{
    LookupSpec l = fixedLookup({"Text21", "Command9", "Command4", "Command2"}, QStringLiteral("飞康达物流"),
                               RefreshMode::EmptySearchBox, "Text26");
    // The example in the message takes the first letter of each syllable, so a four-character name
    // is searched with four letters.
    l.initialsEmptyMessage = QStringLiteral("请输入公司名称的简码，如穆桥软件输入mqrj");
    // Activation fills the boxes again from the customer they show.
    l.activationRefills = true;
    return l;
}

// Every fill writes the sender contact into the signature box again, as far as
// the signature switch lets it.
void afterRecipient(FixedLayoutWaybillForm &w, CustomerLookup::Reason)
{
    w.signatureSwitch().refresh();
}

} // namespace

const FixedLayoutSpec &fkdwl::waybill()
{
    // Initialised before the spec, which is built from it, and static so that the table lasts as
    // long as the spec may be used.
    static const std::vector<ControlSpec> kControls = controls();
    // Designated initialisers must follow the order in which the struct declares its members. The
    // sender switch ids are null because the two options in this window, Option3 and Option4,
    // belong to the signature. The width of 11400 leaves a margin beyond the recipient's company
    // box, which ends at 10935 (6840 + 4095).
    static const FixedLayoutSpec spec{
        .carrier =
            {
                .formName = "fkdwl",
                .caption = QStringLiteral("飞康达"),
                .roles = withCommonBoxes({.senderPhone = "Text28",
                                          .recipientAddressLine2 = "Text27",
                                          .recipientPhone = "Text29",
                                          .recipientMobile = "Text24",
                                          .itemName = "Text26",
                                          .heightHint = "Label27"}),
                .fill = kFill,
                .signature = {"Text32", "Text4"},
                .controls = kUsualControls.with({.copyMobile = "Command1", .senderOn = nullptr, .senderOff = nullptr}),
                .enterChain = kEnter,
                .print = kPrint,
                .overallX = kUsualOverallX,
                .overallY = kUsualOverallY,
            },
        .width = 11400,
        .height = 8160,
        .controls = kControls,
        .lookup = ownLookup(),
        .deriveLines = DeriveLines::OnSelectionAndActivation,
        .afterRecipient = afterRecipient};
    return spec;
}

// waybill() runs before the base class is constructed, which is allowed because it is static and
// touches no member of the window.
fkdwl::fkdwl(Platform &platform, QWidget *parent) : FixedLayoutWaybillForm(platform, waybill(), parent) {}

} // namespace mq
