/*
 * Describes the cash-on-delivery window as tables: controls on a tab page, tick rules, print
 * fields with an offset key for each direction, and the editor for those offsets. The shared
 * blocks come from zjsboxes; this code adds the amount, special handling, notes and dated
 * signature. Ticks write marks into small text boxes and the amount ends up in Text48, and
 * printTable() names those boxes, so what is printed is what the form shows. Control names and
 * offset keys are the only links between the tables, and waybill() joins them once into the spec
 * that the constructor passes to the base class.
 */
#include "waybill/fixed/zjsdsyd.h"
#include "waybill/core/fixedcontrols.h"
#include "waybill/core/ticks.h"
#include "waybill/fixed/zjsboxes.h"

namespace mq {

namespace {

using namespace ctl;

const char *const kWaybillPage = "SSTab1.0";
// controls() puts nothing on this page; waybill() hands its name on together with the layout.
const char *const kSettingsPage = "SSTab1.1";

// A mark over the indicator of its option or check box: the form shows what prints.
ControlSpec markOver(const char *mark, int left, int top)
{
    return box(mark, left, top, 255, 270);
}

// Lists the first page without naming a parent. Text15 is the typed amount here, whereas the plain
// ZJS waybill uses that name for a payment mark, so the two tick tables are not interchangeable.
// The mark Text93 stays on row(4) although Check4 starts 120 higher: the box is 495 tall, its
// middle is at about row(4) + 127, and that of the 270 tall mark is at row(4) + 135.
std::vector<ControlSpec> waybillTab()
{
    auto row = fixedRow;
    const int right = 6600, field = 7680;
    std::vector<ControlSpec> c = {
        {Kind::Label, "Label1", QStringLiteral("宅急送代收运单"), 240, 120, 3000, 420, nullptr, "仿宋_GB2312", 15.75,
         Bold},
        label("Label2", QStringLiteral("全国统一服务热线：4006789000"), 3360, 240, 2880),
        // Payment, a group of its own.
        label("Label25", QStringLiteral("付款方式"), right, row(1) + 30, 975),
        option("Option8", QStringLiteral("现结"), field, row(1), 855),
        option("Option7", QStringLiteral("月结"), field + 960, row(1), 855),
        markOver("Text20", field, row(1)),
        markOver("Text14", field + 960, row(1)),
        // The amount collected, typed, and as it prints.
        label("Label26", QStringLiteral("代收款"), right, row(2) + 30, 975),
        box("Text15", field, row(2), 1200),
        button("Command9", QStringLiteral("确定"), field + 1260, row(2), 615, 315),
        box("Text48", field + 1935, row(2), 1800),
        // Special handling: at most one.
        label("Label27", QStringLiteral("特殊处理"), right, row(3) + 30, 975),
        check("Check1", QStringLiteral("不许开箱验货"), field, row(3), 1575),
        check("Check2", QStringLiteral("可验货但不可开内包装"), field + 1680, row(3), 2415),
        check("Check3", QStringLiteral("可开内包装禁止试用"), field, row(4), 2175),
        check("Check4", QStringLiteral("可开箱和试用"), field + 2280, row(4) - 120, 1575, 495),
        markOver("Text90", field, row(3)),
        markOver("Text91", field + 1680, row(3)),
        markOver("Text92", field, row(4)),
        markOver("Text93", field + 2280, row(4)), // the middle of the taller box
        // The signature with its date and hour.
        option("Option3", QStringLiteral("打印签名与时间"), right, row(8), 2055),
        option("Option4", QStringLiteral("不打印签名与时间"), right + 2160, row(8), 2295),
        button("Command8", QStringLiteral("添加新客户(&A)"), right + 2760, row(9), 1815, 495),
    };
    addLabelledBoxes(c, {
        {"Label28", QStringLiteral("重要说明"), right, row(5), "Text85", 3840, 0, 975},
        {"Label10", QStringLiteral("寄件人签名"), right, row(6), "Text21", 1800, 0, 975},
    });
    // Year, month, day and hour, in the order in which waybill() assigns the same boxes to
    // signatureTime.
    const struct {
        const char *label, *box;
        QString unit;
    } stamp[] = {{"Label29", "Text86", QStringLiteral("年")},
                 {"Label31", "Text87", QStringLiteral("月")},
                 {"Label33", "Text88", QStringLiteral("日")},
                 {"Label34", "Text89", QStringLiteral("时")}};
    // Each pair takes 645 + 255 = 900 and the step is 960, which leaves a gap of 60. The boxes
    // start at 7680, 8640, 9600 and 10560, and the last unit label ends at 11460, inside the 12000
    // of the tab control.
    int x = field;
    for (const auto &s : stamp) {
        c.push_back(box(s.box, x, row(7), 615));
        c.push_back(label(s.label, s.unit, x + 645, row(7) + 30, 255));
        x += 960;
    }
    addSiteLabel(c, "Label11", 6600, 240);
    addSearchRow(c, {"Label13", "Text18", "Command6", "Command1", "Command2"}, 720);
    // No parent is named, because controls() puts the whole list on the first page afterwards.
    zjsboxes::addWaybillBoxes(c, nullptr, row(1));
    // The name Command3 is not free to change: zjsboxes::baseSpec() passes it to the lookup.
    c.push_back(button("Command3", QStringLiteral("打印(&P)"), right, row(9), 1215, 495));
    c.push_back(button("Command7", QStringLiteral("退出(&X)"), right + 1380, row(9), 1215, 495));
    addHeightHint(c, QStringLiteral("14"), 240, row(10));
    // The payment marks Text20 and Text14 are left out of this list because here they are visible,
    // drawn over their options.
    addHidden(c, {"Text5", "Text22", "Text6", "Text8", "Text1", "Text31", "Text7"});
    return c;
}

std::vector<ControlSpec> controls()
{
    // The tab control is as tall as the 9000 that waybill() sets as the window's height, so change
    // both together. The two captions, split by a bar, belong to the pages SSTab1.0 and SSTab1.1
    // in that order.
    std::vector<ControlSpec> c = {
        {Kind::Tabs, "SSTab1", QStringLiteral("宅急送代收运单打印|宅急送代收运单打印位置调整"), 0, 0, 12000, 9000}};
    for (const ControlSpec &e : waybillTab())
        c.push_back(in(kWaybillPage, e));
    return c;
}

// The layout file "zjsdsyd.ini": 39 offsets, one editor box each. The left table
// holds the sender and recipient blocks and the upper right of the paper, the
// right table the special handling, the notes and the dated signature.
constexpr Side L = Side::Sender, R = Side::Recipient;
constexpr Column X = Column::LeftRight, Y = Column::UpDown;
// The number after the side is the index of the row in senderRows (0 to 16) or recipientRows (0 to
// 9) of layoutSpec(). A row has only one entry where its other direction is shared: the sender's
// province, row 1, has its own X key text58 but moves vertically with the name's text57. The same
// text58 also moves the recipient's province, which therefore has no row. The keys are exactly
// those that printTable() uses, so a new key needs an entry in both.
const LayoutKey kKeys[] = {
    {"text56", "Text28", L, 0, X},   {"text57", "Text29", L, 0, Y},   {"text58", "Text32", L, 1, X},
    {"text59", "Text33", L, 2, X},   {"text60", "Text34", L, 3, X},   {"text61", "Text35", L, 3, Y},
    {"text62", "Text36", L, 4, X},   {"text63", "Text37", L, 4, Y},   {"text64", "Text38", L, 5, Y},
    {"text65", "Text39", L, 6, X},   {"text66", "Text40", L, 7, Y},   {"text67", "Text41", L, 8, Y},
    {"text68", "Text42", L, 9, Y},   {"text69", "Text43", L, 10, Y},  {"text70", "Text44", L, 11, X},
    {"text71", "Text45", L, 11, Y},  {"text72", "Text46", L, 12, X},  {"text73", "Text47", L, 12, Y},
    {"text74", "Text49", L, 13, X},  {"text75", "Text50", L, 13, Y},  {"text76", "Text51", L, 14, X},
    {"text77", "Text52", L, 14, Y},  {"text78", "Text53", L, 15, X},  {"text79", "Text54", L, 15, Y},
    {"text80", "Text55", L, 16, X},  {"text83", "Text81", R, 5, X},   {"text84", "Text82", R, 5, Y},
    {"text106", "Text94", R, 0, X},  {"text107", "Text95", R, 0, Y},  {"text108", "Text96", R, 1, X},
    {"text109", "Text97", R, 2, X},  {"text110", "Text98", R, 3, X},  {"text111", "Text99", R, 4, X},
    {"text112", "Text100", R, 4, Y}, {"text113", "Text101", R, 6, X}, {"text114", "Text102", R, 6, Y},
    {"text115", "Text103", R, 7, X}, {"text116", "Text104", R, 8, X}, {"text117", "Text105", R, 9, X},
};

const LayoutSpec &layoutSpec()
{
    static const LayoutSpec s = [] {
        LayoutSpec l;
        l.keys = kKeys;
        // Row titles by index; inserting or reordering one shifts the meaning of the row numbers
        // in kKeys.
        l.senderRows = {QStringLiteral("发件人姓名"), QStringLiteral("省"),         QStringLiteral("市"),
                        QStringLiteral("地址"),       QStringLiteral("单位"),       QStringLiteral("电话"),
                        QStringLiteral("手机"),       QStringLiteral("收件人姓名"), QStringLiteral("地址"),
                        QStringLiteral("单位"),       QStringLiteral("电话"),       QStringLiteral("原件数"),
                        QStringLiteral("品名"),       QStringLiteral("代收款"),     QStringLiteral("目的城市区号"),
                        QStringLiteral("付款方式现金"), QStringLiteral("付款发式月结")};
        l.recipientRows = {QStringLiteral("不许开箱验货"), QStringLiteral("可验货但不可开内包装"),
                           QStringLiteral("可开内包装禁止试用"), QStringLiteral("可开箱和试用"),
                           QStringLiteral("重要说明"), QStringLiteral("寄件人签名"), QStringLiteral("年"),
                           QStringLiteral("月"), QStringLiteral("日"), QStringLiteral("时")};
        // The right table needs the vertical column too, since text107, text112, text84 and
        // text114 are Y keys on that side.
        l.recipientUpDown = true;
        l.unlock = "Command10";
        l.save = "Command11";
        const EditorSide table{QString(), QStringLiteral("左右"), QStringLiteral("上下"), QString(),
                               QStringLiteral("调整项目")};
        l.senderSide = table;
        l.recipientSide = table;
        // The seventeen rows on the left take 17 * 300 = 5100, which leaves 1800 above the foot at
        // 6900 for whatever precedes them. More rows or a larger step use up that space.
        l.editorRowStep = 300;
        l.editorFootTop = 6900;
        return l;
    }();
    return s;
}

using T = TickOp;
// Has to stay above the step tables that read it: objects at namespace scope in one source file
// are initialised in the order of their definition.
const QString kMarkBlank = QStringLiteral("√ "); // the mark of the last three, a blank after it

// Payment: a group of its own, "现结" at every activation.
const TickStep kCash[] = {{T::Mark, "Text20", kTickMark}, {T::Mark, "Text14", QString()}};
// Both marks are written by either option, so choosing one also empties the other and no separate
// step for leaving an option is needed.
const TickStep kAccount[] = {{T::Mark, "Text20", QString()}, {T::Mark, "Text14", kTickMark}};
const char *const kPayment[] = {"Option8", "Option7"};
// Names the group's members, its default and the steps that write the default's mark. The default
// has to agree with the Option8 that kActivationTicks checks.
const OptionGroup kGroups[] = {{kPayment, "Option8", kCash}};

// Special handling: ticking one unticks the others, then writes all four marks;
// unticking one by hand empties its own mark.
const TickStep kNoOpening[] = {{T::Uncheck, "Check2"},         {T::Uncheck, "Check3"},       {T::Uncheck, "Check4"},
                               {T::Mark, "Text90", kTickMark}, {T::Mark, "Text91", kTickBlank},
                               {T::Mark, "Text92", kTickBlank}, {T::Mark, "Text93", kTickBlank}};
// The Uncheck steps come first, so the marks written after them are the final state whatever
// unticking does. Ticking Check2 while Check1 is set clears Check1, empties Text90, puts the mark
// into Text91 and kTickBlank into Text92 and Text93. Text90 differs from the other three: it takes
// kTickMark when chosen and an empty string, not kTickBlank, when another one is.
const TickStep kInspectOnly[] = {{T::Uncheck, "Check1"},          {T::Uncheck, "Check3"},        {T::Uncheck, "Check4"},
                                 {T::Mark, "Text90", QString()},   {T::Mark, "Text91", kMarkBlank},
                                 {T::Mark, "Text92", kTickBlank},  {T::Mark, "Text93", kTickBlank}};
const TickStep kNoTrial[] = {{T::Uncheck, "Check1"},         {T::Uncheck, "Check2"},        {T::Uncheck, "Check4"},
                             {T::Mark, "Text90", QString()},  {T::Mark, "Text91", kTickBlank},
                             {T::Mark, "Text92", kMarkBlank}, {T::Mark, "Text93", kTickBlank}};
const TickStep kOpenAndTry[] = {{T::Uncheck, "Check1"},         {T::Uncheck, "Check2"},        {T::Uncheck, "Check3"},
                                {T::Mark, "Text90", QString()},  {T::Mark, "Text91", kTickBlank},
                                {T::Mark, "Text92", kTickBlank}, {T::Mark, "Text93", kMarkBlank}};
// Touches one mark only. After Check1 is ticked and unticked again, Text90 is empty while Text91
// to Text93 still hold kTickBlank until the next activation empties them.
const TickStep kClear90[] = {{T::Mark, "Text90", QString()}};
const TickStep kClear91[] = {{T::Mark, "Text91", QString()}};
const TickStep kClear92[] = {{T::Mark, "Text92", QString()}};
const TickStep kClear93[] = {{T::Mark, "Text93", QString()}};

// The second list holds the steps for unticking. Check boxes need it because all four may be off;
// the payment options do not, since one replaces the other.
const TickHandler kTicks[] = {
    {"Option8", kCash},
    {"Option7", kAccount},
    {"Check1", kNoOpening, kClear90},
    {"Check2", kInspectOnly, kClear91},
    {"Check3", kNoTrial, kClear92},
    {"Check4", kOpenAndTry, kClear93},
};

// Every activation: "现结" with its mark, no special handling.
const TickStep kActivationTicks[] = {
    {T::Check, "Option8"},         {T::GroupMarks, "Option8"},   {T::Uncheck, "Check1"},
    {T::Uncheck, "Check2"},        {T::Uncheck, "Check3"},       {T::Uncheck, "Check4"},
    {T::Mark, "Text90", QString()}, {T::Mark, "Text91", QString()}, {T::Mark, "Text92", QString()},
    {T::Mark, "Text93", QString()},
};

// Enter in the typed amount leads to the button that codAmount in waybill() links with Text15 and
// Text48. Text48 is the box that prints, so the typed amount has to pass through that button.
const EnterStep kEnterChain[] = {{"Text15", "Command9"}};

// Items 1 to 19 as on the ZJS waybill in 10 points, then the amount, the special
// handling, the notes and the dated signature; each moved by its keys.
std::vector<PrintField> printTable()
{
    std::vector<PrintField> t = zjsboxes::printRows(10, true);
    // Boxes that belong to one line share a Y key: text107 moves all four special handling marks,
    // text114 the whole date. The marks keep separate X keys and start 300 apart, at 6726, 7026,
    // 7326 and 7626, so the place of the mark on the paper tells which handling was chosen.
    const PrintField rest[] = {
        {"Text48", "text74", 6726, "text75", 4600, 12},   {"Text90", "text106", 6726, "text107", 5000, 12},
        {"Text91", "text108", 7026, "text107", 5000, 12}, {"Text92", "text109", 7326, "text107", 5000, 12},
        {"Text93", "text110", 7626, "text107", 5000, 12}, {"Text85", "text111", 6726, "text112", 5400, 12},
        {"Text21", "text83", 6726, "text84", 5985, 10},   {"Text86", "text113", 6726, "text114", 6285, 10},
        {"Text87", "text115", 7126, "text114", 6285, 10}, {"Text88", "text116", 7526, "text114", 6285, 10},
        {"Text89", "text117", 7926, "text114", 6285, 10},
    };
    t.insert(t.end(), std::begin(rest), std::end(rest));
    return t;
}

} // namespace

const FixedLayoutSpec &zjsdsyd::waybill()
{
    // This table and kPrint are declared ahead of spec because its initializer reads both. Each is
    // built once, at the first call, and shared by every window of this class.
    static const std::vector<ControlSpec> kControls = controls();
    static const std::vector<PrintField> kPrint = printTable();
    static const FixedLayoutSpec spec = [] {
        FixedLayoutSpec s = zjsboxes::baseSpec("zjsdsyd", QStringLiteral("宅急送代收运单"), kControls);
        s.height = 9000;
        s.signatureTime[0] = "Text86";
        s.signatureTime[1] = "Text87";
        s.signatureTime[2] = "Text88";
        s.signatureTime[3] = "Text89";
        s.carrier.ticks = kTicks;
        s.optionGroups = kGroups;
        s.activationTicks = kActivationTicks;
        s.carrier.enterChain = kEnterChain;
        s.carrier.print = kPrint;
        s.codAmount = {"Command9", "Text15", "Text48"};
        s.addCustomerButton = "Command8";
        // A pointer to a function-local static, so it stays valid for as long as the spec does.
        s.layout = &layoutSpec();
        s.settingsPage = kSettingsPage;
        return s;
    }();
    return spec;
}

zjsdsyd::zjsdsyd(Platform &platform, QWidget *parent) : FixedLayoutWaybillForm(platform, waybill(), parent) {}

} // namespace mq
