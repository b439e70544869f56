/*
 * Describes the international EMS waybill window as data. controls() gives the window its boxes,
 * kFill says which record field goes into which box, kPrint says where each box's text lands on
 * the paper, and ownLookup() sets up the customer search. waybill() joins these into one
 * FixedLayoutSpec, which the constructor hands to the base form. The tables are tied together by
 * control names held as plain strings, so a box renamed in one table has to be renamed in the
 * others, in the roles and in the lookup.
 */
#include "waybill/fixed/emsgj.h"
#include "waybill/core/fixedcontrols.h"
#include "waybill/core/fixedlookup.h"

namespace mq {

namespace {

using namespace ctl;

// A box of the waybill area with its caption to the left, on its text line.
struct CaptionedBox {
    const char *label;
    QString caption;
    // There is no top for the caption: it is derived from the box's top, which keeps the two on
    // one line when a box is moved.
    int labelLeft, labelWidth;
    const char *box;
    int left, top, width, height;
    // ReadOnly for a box that shows record text, 0 for one the user can type over.
    unsigned flags;
};

std::vector<ControlSpec> controls()
{
    // The rulings meet at shared coordinates, so moving one means moving its neighbours. Line2
    // starts at 2760, the height of Line1, and ends at 2760 + 3720 = 6480, where Line3 runs. Line4
    // ends at 120 + 4980 = 5100, where Line2 stands, and Line1 and Line3 both end at 11760.
    std::vector<ControlSpec> c = {
        {Kind::Label, "Label1", QStringLiteral("国际邮政特快专递邮件详情单"), 120, 120, 4800, 420, nullptr,
         "仿宋_GB2312", 15.75, Bold},
        label("Label2", QStringLiteral("电话：11185"), 5160, 240, 1455),
        // The web address is shown only: clicking it does nothing.
        label("Label3", QStringLiteral("网址："), 6840, 240, 615),
        label("Label5", QStringLiteral("www.ems.com.cn"), 7455, 240, 2400, 255, Blue | Underlined),
        // The search row and the customer list.
        label("Label6", QStringLiteral("请输入收件人公司名称"), 120, 900, 2040),
        box("Text21", 2160, 840, 2295, 375),
        button("Command6", QStringLiteral("简码查找(&J)"), 4560, 840, 1215, 375),
        button("Command5", QStringLiteral("查找(&F)"), 5880, 840, 1095, 375),
        button("Command4", QStringLiteral("刷新(&R)"), 7080, 840, 1095, 375),
        button("Command2", QStringLiteral("选择(&S)"), 8280, 840, 1095, 375),
        grid("DataGrid1", 120, 1320, 4935, 1935),
        button("Command3", QStringLiteral("打印(&P)"), 5400, 1440, 1215, 495),
        button("Command7", QStringLiteral("退出(&X)"), 6780, 1440, 1215, 495),
        button("Command1", QStringLiteral("电话处填写手机(&T)"), 8160, 1440, 2055, 495),
        // The waybill area, ruled like the paper: sender left, recipient right.
        {Kind::Line, "Line1", {}, 5160, 2760, 6600, 0, nullptr, nullptr, 0, Blue},
        {Kind::Line, "Line4", {}, 120, 3360, 4980, 0, nullptr, nullptr, 0, Blue},
        {Kind::Line, "Line2", {}, 5100, 2760, 0, 3720, nullptr, nullptr, 0, Blue},
        {Kind::Line, "Line3", {}, 120, 6480, 11640, 0, nullptr, nullptr, 0, Blue},
        label("Label14", QStringLiteral("邮政编码"), 120, 6120, 915),
        label("Label21", QStringLiteral("邮政编码"), 5130, 5640, 735),
        // The printable-height hint.
        label("Label20", QStringLiteral("本面单高度为15.3厘米，您系统的面单高度为"), 5400, 6720, 3630),
        label("Label7", QString(), 9030, 6720, 555),
        label("Label29", QStringLiteral("厘米"), 9600, 6720, 435),
        label("Label28", QStringLiteral("如果采取连续打印请保证系统面单和本面单高度相等，调整方法见帮助"), 5400, 7020,
              4800, 480),
    };
    // The sender (left) and the recipient (right); city, country and phone lines
    // can be typed over.
    const CaptionedBox boxes[] = {
        {"Label8", QStringLiteral("寄件人"), 120, 700, "Text4", 840, 3525, 1095, 345, ReadOnly},
        {"Label9", QStringLiteral("电话"), 2280, 555, "Text28", 2880, 3480, 2055, 375, 0},
        {"Label10", QStringLiteral("城市"), 120, 555, "Text26", 840, 4080, 1095, 375, 0},
        {"Label11", QStringLiteral("国家"), 2400, 555, "Text27", 3000, 4080, 1695, 375, 0},
        {"Label12", QStringLiteral("公司"), 120, 555, "Text3", 720, 4680, 3405, 375, ReadOnly},
        {"Label13", QStringLiteral("地址"), 120, 555, "Text30", 720, 5520, 4245, 375, ReadOnly},
        {"Label15", QStringLiteral("收件人"), 5400, 700, "Text23", 6120, 2880, 1005, 330, ReadOnly},
        {"Label16", QStringLiteral("城市"), 5160, 555, "Text32", 5760, 3480, 1095, 375, 0},
        {"Label17", QStringLiteral("国家"), 7080, 555, "Text33", 7680, 3480, 1695, 375, 0},
        {"Label18", QStringLiteral("公司"), 5160, 555, "Text25", 5760, 4080, 3645, 375, ReadOnly},
        {"Label19", QStringLiteral("地址"), 5160, 555, "Text2", 5760, 4680, 3765, 375, ReadOnly},
        {"Label22", QStringLiteral("电话"), 7440, 555, "Text29", 8040, 5520, 1935, 375, 0},
    };
    for (const CaptionedBox &b : boxes) {
        // The caption sits 60 below the top of its box so that its text lines up with the text
        // inside. For Text4 at 3525 the caption Label8 goes to 3585.
        c.push_back(label(b.label, b.caption, b.labelLeft, b.top + 60, b.labelWidth));
        c.push_back(box(b.box, b.left, b.top, b.width, b.height, b.flags));
    }
    // The digits start just right of their caption: Label14 ends at 120 + 915 = 1035, the digits
    // begin at 1080. On the recipient's side Label21 ends at 5865 and the digits begin at 5880.
    // The tables below reach them as Text9 to Text14 for the sender and Text15 to Text20 for the
    // recipient.
    addPostCodeDigits(c, false, 1080, 6120, 240);
    addPostCodeDigits(c, true, 5880, 5640, 240);
    // Hidden boxes: phone parts, the mobile, the print adjustment, the picked company.
    addHidden(c, {"Text5", "Text22", "Text6", "Text8", "Text24", "Text1", "Text31", "Text7"});
    return c;
}

using S = Source;
// Post codes arrive already split, one field per digit box. Text28 and Text29, the visible phone
// lines, have no row here because the spec names them as phone roles; the area code and number go
// to hidden boxes instead (Text5 and Text22 for the sender, Text6 and Text8 for the customer).
// None of those four is in kPrint, so a phone reaches the paper through its visible line.
const FillEntry kFill[] = {
    {S::Sender, "lxr", "Text4"},        {S::Sender, "dhqh", "Text5"},       {S::Sender, "dh", "Text22"},
    {S::Sender, "gsmc", "Text3"},       {S::Sender, "dzh", "Text30"},       {S::Sender, "yb1", "Text9"},
    {S::Sender, "yb2", "Text10"},       {S::Sender, "yb3", "Text11"},       {S::Sender, "yb4", "Text12"},
    {S::Sender, "yb5", "Text13"},       {S::Sender, "yb6", "Text14"},       {S::Sender, "hc", "Text26"},
    {S::Sender, "dhhqh", "Text27"},     {S::Customer, "lxr", "Text23"},     {S::Customer, "dhqh", "Text6"},
    {S::Customer, "dh", "Text8"},       {S::Customer, "gsmc", "Text25"},    {S::Customer, "dzh", "Text2"},
    {S::Customer, "yb1", "Text15"},     {S::Customer, "yb2", "Text16"},     {S::Customer, "yb3", "Text17"},
    {S::Customer, "yb4", "Text18"},     {S::Customer, "yb5", "Text19"},     {S::Customer, "yb6", "Text20"},
    {S::Customer, "shi", "Text32"},     {S::Customer, "dhhqh", "Text33"},   {S::Customer, "sj", "Text24"},
    {S::Adjustment, "djpzup", "Text1"}, {S::Adjustment, "djpzleft", "Text31"},
};

// Every field in 9 points; the sender's post-code digits 150 twips apart, the
// recipient's 200.
const PrintField kPrint[] = {
    {"Text4", nullptr, 1458, nullptr, 2041, 9},   {"Text28", nullptr, 4081, nullptr, 2041, 9},
    {"Text26", nullptr, 1924, nullptr, 2507, 9},  {"Text27", nullptr, 4956, nullptr, 2507, 9},
    {"Text3", nullptr, 2332, nullptr, 3090, 9},   {"Text30", nullptr, 1832, nullptr, 4256, 9},
    {"Text9", nullptr, 2624, nullptr, 4839, 9},   {"Text10", nullptr, 2774, nullptr, 4839, 9},
    {"Text11", nullptr, 2924, nullptr, 4839, 9},  {"Text12", nullptr, 3074, nullptr, 4839, 9},
    {"Text13", nullptr, 3224, nullptr, 4839, 9},  {"Text14", nullptr, 3374, nullptr, 4839, 9},
    {"Text23", nullptr, 8162, nullptr, 1341, 9},  {"Text32", nullptr, 8162, nullptr, 2041, 9},
    {"Text33", nullptr, 9911, nullptr, 2041, 9},  {"Text25", nullptr, 8162, nullptr, 2507, 9},
    {"Text2", nullptr, 7662, nullptr, 3673, 9},   {"Text15", nullptr, 7288, nullptr, 4373, 9},
    {"Text16", nullptr, 7488, nullptr, 4373, 9},  {"Text17", nullptr, 7688, nullptr, 4373, 9},
    {"Text18", nullptr, 7888, nullptr, 4373, 9},  {"Text19", nullptr, 8088, nullptr, 4373, 9},
    {"Text20", nullptr, 8288, nullptr, 4373, 9},  {"Text29", nullptr, 9911, nullptr, 4373, 9},
};

LookupSpec ownLookup()
{
    // These names must exist in controls(): Text21 is the search box, Command6 searches by
    // initials, Command4 refreshes, Command2 opens the choice and Command3 prints.
    LookupSpec l = fixedLookup({"Text21", "Command6", "Command4", "Command2"}, QStringLiteral("ems国际"),
                               RefreshMode::EmptySearchBox, "Command3");
    // The sample in the message shows the expected input: one pinyin initial per character, so a
    // name of four characters is typed as four letters.
    l.initialsEmptyMessage = QStringLiteral("请输入公司名称的字母简码，如穆桥软件输入mqrj");
    // With three sender rows the third one is the sender, so a row added at the end changes who
    // sends this waybill.
    l.senderRow = SenderRow::Last;
    // Activation re-runs the list and keeps the customer the boxes show: a picker
    // closed without a choice does not replace the customer chosen in the grid.
    l.activationRefills = true;
    return l;
}

} // namespace

const FixedLayoutSpec &emsgj::waybill()
{
    // Built on the first call and kept until the program ends. It has to stand before the spec,
    // which takes its controls from it.
    static const std::vector<ControlSpec> kControls = controls();
    // The form receives this spec by reference, so it must outlive each window; a function static
    // does. Designated initialisers have to keep the order in which the members are declared, so a
    // new setting cannot be put in just anywhere. Text24, the recipient's mobile, is a hidden box
    // without a kPrint row: Command1 is the button that brings it into the phone line Text29,
    // which does print.
    static const FixedLayoutSpec spec{
        .carrier =
            {
                .formName = "emsgj",
                .caption = QStringLiteral("国际邮政特快专递"),
                .roles = withCommonBoxes({.senderPhone = "Text28",
                                          .recipientPhone = "Text29",
                                          .recipientMobile = "Text24",
                                          .heightHint = "Label7"}),
                .fill = kFill,
                .controls = {.print = "Command3", .exit = "Command7", .copyMobile = "Command1"},
                .print = kPrint,
                .overallX = kUsualOverallX,
                .overallY = kUsualOverallY,
            },
        .width = 11880,
        .height = 8490,
        .controls = kControls,
        .lookup = ownLookup(),
        .deriveLines = DeriveLines::OnSelectionAndActivation,
        .activationFillsSender = true};
    return spec;
}

// waybill() is static, so it can be called here before any part of the object exists.
emsgj::emsgj(Platform &platform, QWidget *parent) : FixedLayoutWaybillForm(platform, waybill(), parent) {}

} // namespace mq
