/*
 * Sets up a fixed-layout waybill with two tick pairs, a two-line recipient address and a print job
 * per waybill. controls() assembles the window from shared row helpers, and waybill() starts from
 * plainFixedSpec() and replaces what this form does differently. Records fill the boxes, the tick
 * handlers write marks into hidden boxes, and the print table reads both. The constructor adds one
 * adjustment that depends on the settings, once the controls exist.
 */
#include "waybill/fixed/cywl.h"
#include "waybill/core/fixedcontrols.h"
#include "waybill/core/fixedlookup.h"
#include "waybill/fixed/plainfixedspec.h"
#include "waybill/core/ticks.h"

namespace mq {

namespace {

using namespace ctl;

// The second address line prints 285 twips (5 mm) below the first, clear of the
// phone line at 5439.
constexpr double kAddressLine1Y = 4664;
// Derived from the first line so that moving the address keeps the gap: 4664 + 285 = 4949, which
// leaves 490 before the phone line.
constexpr double kAddressLine2Y = kAddressLine1Y + 285;

std::vector<ControlSpec> controls()
{
    // Shorthand for the shared row grid: row(n) gives the top of line n, so left and right boxes
    // with the same n line up.
    auto row = fixedRow;
    std::vector<ControlSpec> c = {
        {Kind::Label, "Label1", QStringLiteral("长宇物流网络快递详情单"), 240, 120, 4200, 420, nullptr, "仿宋_GB2312",
         15.75, Bold},
        label("Label11", QStringLiteral("网址:"), 6600, 240, 615),
        label("Label12", QString(), 7215, 240, 3600, 255, Blue | Underlined),
        // The signature switch beside the grid.
        option("Option3", QStringLiteral("打印签名"), 7080, 1260, 1575),
        option("Option4", QStringLiteral("不打印签名"), 7080, 1590, 1815),
        button("Command6", QStringLiteral("电话处填手机(&T)"), 9240, 1260, 2055, 495),
        button("Command1", QStringLiteral("…"), 5160, row(4), 375, 315),
        // The two tick pairs.
        check("Check1", QStringLiteral("其它"), 240, row(6), 855),
        check("Check2", QStringLiteral("包裹"), 1200, row(6), 855),
        label("Label25", QStringLiteral("付款方式"), 2400, row(6) + 30, 975),
        check("Check3", QStringLiteral("现金"), 3420, row(6), 855),
        check("Check4", QStringLiteral("月结"), 4380, row(6), 855),
    };
    // The box and the three buttons named here must be the ones passed to fixedLookup() in
    // waybill(), in the same order, or a button would run another button's action.
    addSearchRow(c, {"Label13", "Text12", "Command8", "Command4", "Command2"}, 720);
    // The right-hand column goes from row 4 to row 6. The gap is for Text16, which is added
    // separately below because it has no label and starts hidden, 420 under row(4).
    addLabelledBoxes(c, {
        {"Label2", QStringLiteral("发件人单位名称"), 240, row(1), "Text3", 3840, ReadOnly, 1575},
        {"Label3", QStringLiteral("发件人详细地址"), 240, row(2), "Text30", 3840, ReadOnly, 1575},
        {"Label4", QStringLiteral("联系方式"), 240, row(3), "Text28", 2400, 0, 1575},
        {"Label5", QStringLiteral("货品名称"), 240, row(4), "Text26", 3360, 0, 1575},
        {"Label6", QStringLiteral("发件人签名"), 240, row(5), "Text21", 2400, 0, 1575},
        {"Label14", QStringLiteral("收件地"), 6000, row(1), "Text9", 2400, 0, 1575},
        {"Label15", QStringLiteral("收件人姓名"), 6000, row(2), "Text23", 2400, ReadOnly, 1575},
        {"Label16", QStringLiteral("收件人单位名称"), 6000, row(3), "Text25", 3840, ReadOnly, 1575},
        {"Label17", QStringLiteral("收件人详细地址"), 6000, row(4), "Text2", 3840, ReadOnly, 1575},
        {"Label18", QStringLiteral("联系方式"), 6000, row(6), "Text29", 2400, 0, 1575},
    });
    // The second address line, shown while it holds text.
    c.push_back(box("Text16", 7575, row(4) + 480 - 60, 3840, 315, Hidden));
    // The height is passed as text in centimetres and equals the 127 mm of the paper.
    addHeightHint(c, QStringLiteral("12.7"), 240, row(7));
    addPrintAndExit(c, 8400, row(7));
    // Several of these boxes carry values between tables. Text10, Text11, Text13 and Text14 take
    // the tick marks and are printed from here; Text4 keeps the sender's contact for the
    // signature; Text15 holds the mobile for the Command6 button.
    addHidden(c, {"Text10", "Text11", "Text13", "Text14", "Text4", "Text5", "Text22", "Text6", "Text8", "Text15",
                  "Text36", "Text37", "Text1", "Text31", "Text7"});
    return c;
}

using S = Source;
const FillEntry kFill[] = {
    {S::Sender, "lxr", "Text4"},        {S::Sender, "dhqh", "Text5"},      {S::Sender, "dh", "Text22"},
    {S::Sender, "gsmc", "Text3"},       {S::Sender, "dzh", "Text30"},      {S::Customer, "lxr", "Text23"},
    {S::Customer, "dhqh", "Text6"},     {S::Customer, "dh", "Text8"},      {S::Customer, "gsmc", "Text25"},
    {S::Customer, "dzh", "Text2"},      {S::Customer, "sj", "Text15"},     {S::Customer, "sheng", "Text36"},
    {S::Customer, "shi", "Text37"},     {S::Adjustment, "djpzup", "Text1"}, {S::Adjustment, "djpzleft", "Text31"},
};

// "其它"/"包裹" and "现金"/"月结".
const std::vector<TickHandler> kTicks =
    checkPairTicks({{"Check1", "Text10", "Check2", "Text11"}, {"Check3", "Text13", "Check4", "Text14"}});

// Every activation: "其它" and "现金" ticked, their partners cleared.
using T = TickOp;
// Marks are set together with the boxes, so the printed state does not depend on a click. After
// these steps a tick prints at 8162, 3207 for the first pair and at 10319, 4314 for the second,
// while Text11 and Text14 print a space. The second pair is stacked: same x, with y 4314 or 4781.
const TickStep kActivationTicks[] = {
    {T::Check, "Check1"}, {T::Mark, "Text10", kTickMark}, {T::Mark, "Text11", kTickBlank},
    {T::Check, "Check3"}, {T::Mark, "Text13", kTickMark}, {T::Mark, "Text14", kTickBlank},
};

// Every field in 9 points; the sender's contact prints only as the signature.
const PrintField kPrint[] = {
    {"Text3", nullptr, 1458, nullptr, 2524, 9},
    {"Text30", nullptr, 1458, nullptr, 3690, 9},
    {"Text28", nullptr, 2524, nullptr, 4389, 9},
    {"Text26", nullptr, 2041, nullptr, 5047, 9},
    {"Text21", nullptr, 2915, nullptr, 4081, 9},
    {"Text9", nullptr, 5830, nullptr, 2757, 9},
    {"Text23", nullptr, 7579, nullptr, 2757, 9},
    {"Text25", nullptr, 5539, nullptr, 3398, 9},
    {"Text2", nullptr, 5539, nullptr, kAddressLine1Y, 9},
    {"Text16", nullptr, 5539, nullptr, kAddressLine2Y, 9},
    {"Text29", nullptr, 6705, nullptr, 5439, 9},
    {"Text10", nullptr, 8162, nullptr, 3207, 9},
    {"Text11", nullptr, 9211, nullptr, 3207, 9},
    {"Text13", nullptr, 10319, nullptr, 4314, 9},
    {"Text14", nullptr, 10319, nullptr, 4781, 9},
};

} // namespace

const FixedLayoutSpec &cywl::waybill()
{
    // Static and declared before spec, because the initialiser below passes the table on and the
    // spec lives until the program ends.
    static const std::vector<ControlSpec> kControls = controls();
    // Runs once, on the first call. plainFixedSpec() has to come first, since its result is the
    // whole object and would wipe out anything assigned before it.
    static const FixedLayoutSpec spec = [] {
        FixedLayoutSpec s = plainFixedSpec("cywl", QStringLiteral("长宇物流"), kControls,
                                           fixedLookup({"Text12", "Command8", "Command4", "Command2"},
                                                       QStringLiteral("长宇物流"), RefreshMode::Refill, nullptr));
        // This replaces the complete set of roles, so a role that is named neither here nor by
        // withCommonBoxes() is not set, even if the plain spec had one.
        s.carrier.roles = withCommonBoxes({.senderPhone = "Text28",
                                           .recipientAddressLine2 = "Text16",
                                           .recipientPhone = "Text29",
                                           .recipientMobile = "Text15",
                                           .recipientProvince = "Text36",
                                           .recipientCity = "Text37",
                                           .destination = "Text9",
                                           .itemName = "Text26",
                                           .heightHint = "Label38",
                                           .siteLabel = "Label12"});
        s.carrier.fill = kFill;
        s.carrier.signature = {.signature = "Text21", .signatureCopy = "Text4"};
        // Only these two controls are assigned one by one, which keeps the others from the plain
        // spec. Button names are local to a form: Command6 copies the mobile here but opens the
        // item picker on the cces form.
        s.carrier.controls.itemPicker = "Command1";
        s.carrier.controls.copyMobile = "Command6";
        s.carrier.ticks = kTicks;
        s.activationTicks = kActivationTicks;
        s.carrier.print = kPrint;
        // Each waybill on the carrier's paper, as a job of its own.
        s.page = paperFormJob(QStringLiteral("长宇物流"));
        return s;
    }();
    return spec;
}

// The base constructor creates the controls, so they can be looked up in the body. The test is
// made once per form; text that reaches Label12 later does not show the caption again.
cywl::cywl(Platform &platform, QWidget *parent) : FixedLayoutWaybillForm(platform, waybill(), parent)
{
    // "网址:" heads the address only where the settings give one.
    control(QStringLiteral("Label11"))->setVisible(!text(QStringLiteral("Label12")).isEmpty());
}

} // namespace mq
