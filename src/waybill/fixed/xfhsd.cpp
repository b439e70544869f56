/*
 * Describes a waybill window with tick boxes, a three-way payment choice, a declared value and a
 * sender block, all as tables. Records fill text boxes, ticks and options write marks into hidden
 * text boxes, and the print table then places those boxes on paper. waybill() gathers the tables
 * into one specification on first use and the constructor passes it to the base form. Some tables
 * are vectors built during static initialization, so waybill() must not be called from a static
 * initializer in another source file, where they could still be unbuilt.
 */
#include "waybill/fixed/xfhsd.h"
#include "waybill/core/carrierfill.h"
#include "waybill/core/fixedcontrols.h"
#include "waybill/core/fixedlookup.h"
#include "waybill/core/ticks.h"

namespace mq {

namespace {

using namespace ctl;

// Places the controls particular to this window by hand, then adds the shared blocks through
// helpers. A label is set 30 units lower than its box on the same row, as with Label7 at row(4) +
// 30 beside Text9 at row(4).
std::vector<ControlSpec> controls()
{
    auto row = fixedRow;
    std::vector<ControlSpec> c = {
        {Kind::Label, "Label10", QStringLiteral("鑫飞鸿速递"), 240, 120, 3600, 420, nullptr, "仿宋_GB2312", 15.75, Bold},
        // The phone row, sender (left) and recipient (right).
        label("Label7", QStringLiteral("电话"), 240, row(4) + 30, 975),
        box("Text9", 1260, row(4), 2400),
        label("Label18", QStringLiteral("电话"), 6120, row(4) + 30, 975),
        box("Text10", 7140, row(4), 2400),
        button("Command6", QStringLiteral("电话处填手机(&T)"), 9660, row(4) - 30, 1980, 375),
        // The payment options and the special statements.
        label("Label25", QStringLiteral("付款方式"), 6120, row(5) + 30, 975),
        option("Option5", QStringLiteral("到付"), 7140, row(5), 735),
        option("Option6", QStringLiteral("现金"), 7980, row(5), 735),
        option("Option7", QStringLiteral("协议结算"), 8820, row(5), 1215),
        label("Label26", QStringLiteral("特别声明："), 240, row(8) + 30, 975),
        check("Check3", QStringLiteral("非禁寄品"), 1260, row(8), 1215),
        check("Check8", QStringLiteral("易碎"), 2580, row(8), 735),
        check("Check9", QStringLiteral("加急"), 3420, row(8), 735),
        check("Check4", QStringLiteral("其他"), 4260, row(8), 735),
        label("Label27", QStringLiteral("寄件人签名："), 240, row(9) + 30, 1095),
        box("Text17", 1380, row(9), 1800),
        label("Label28", QStringLiteral("发件日期"), 3420, row(9) + 30, 855),
        box("Text48", 4320, row(9), 1440),
    };
    // Text51 and Text52 are this window's own box names. waybill() gives them the roles of origin
    // and second recipient address line, so the names must match there.
    addParties(c, {QStringLiteral("寄件人姓名"), QStringLiteral("始发地"), QStringLiteral("收件人"),
                   QStringLiteral("目的地名称"), QStringLiteral("寄件公司"), QStringLiteral("收件公司"),
                   QStringLiteral("地址"), QStringLiteral("地址"), "Text51", "Text52"});
    // Command9 is named again in fixedLookup() in waybill(), together with the search box Text26.
    addLookup(c, "Command9", false);
    addSwitches(c, QStringLiteral("打印签名与日期"), QStringLiteral("不打印签名与日期"));
    addSiteLabel(c, "Label5", 6600, 240);
    addDocumentTicks(c, row(5), row(6));
    addDeclaredValue(c, 1920, row(5), row(6));
    addItemRow(c, row(7));
    addPrintAndExit(c, 7140, row(8));
    addHeightHint(c, QStringLiteral("12.7"), 7080, 2160);
    // Ten of these hold printed marks: Text18, Text19, Text42, Text43, Text44, Text24, Text33,
    // Text20, Text21 and Text49. The print table names text boxes, not check boxes or options, so
    // a tick reaches paper only through its hidden box. Others keep values beside a shown box,
    // such as Text46 for the origin in Text51.
    addHidden(c, {"Text5", "Text22", "Text34", "Text35", "Text11", "Text13", "Text12", "Text46", "Text50", "Text6",
                  "Text8", "Text36", "Text37", "Text47", "Text1", "Text31", "Text7", "Text16", "Text18", "Text19",
                  "Text42", "Text43", "Text44", "Text24", "Text33", "Text20", "Text21", "Text49"});
    return c;
}

using S = Source;
// Joins the shared rows with one extra: the customer's sj goes to the hidden Text47, which
// waybill() names as the recipient's mobile for the copy button Command6.
const std::vector<FillEntry> kFill = joinFill({senderFill(), recipientFill(), adjustmentFill()}, {{S::Customer, "sj", "Text47"}});

// No sender mobile in this window.
const BoxCopy kSenderCopies[] = {{"Text30", "Text12"}, {"Text3", "Text13"}, {"Text4", "Text11"}};

using T = TickOp;
// References to the shared marks, so the steps below stay short and follow any change to them.
const QString &kTick = kTickMark;
const QString &kBlank = kTickBlank;

// Ticks of their own.
const TickStep kAllowedOn[] = {{T::Mark, "Text43", kTick}};
// A check box can be cleared on its own, so each one needs an off list that overwrites the mark;
// without it the old tick would still print.
const TickStep kAllowedOff[] = {{T::Mark, "Text43", kBlank}};
// The box numbers do not follow the window's order. Check4 is the last of the four statements in
// the row, and its mark Text33 prints furthest right, at 5130, after Text43 at 3157, Text44 at
// 3964 and Text24 at 4547.
const TickStep kOtherOn[] = {{T::Mark, "Text33", kTick}};
const TickStep kOtherOff[] = {{T::Mark, "Text33", kBlank}};
const TickStep kFragileOn[] = {{T::Mark, "Text44", kTick}};
const TickStep kFragileOff[] = {{T::Mark, "Text44", kBlank}};
const TickStep kUrgentOn[] = {{T::Mark, "Text24", kTick}};
const TickStep kUrgentOff[] = {{T::Mark, "Text24", kBlank}};
// Both insured lists are built at run time and must stay above kTicks, because variables in one
// source file are initialized from top to bottom and kTicks uses them.
const std::vector<TickStep> kInsuredOn = insuredTickedSteps("Text42");
const std::vector<TickStep> kInsuredOff = insuredUntickedSteps("Text42");
// The payment options: each writes all three marks.
const TickStep kCollect[] = {{T::Mark, "Text20", kTick}, {T::Mark, "Text21", QString()}, {T::Mark, "Text49", QString()}};
// For cash, only Text21 is ticked, so the paper shows one mark at 8745; the marks at 7945 and 9857
// are emptied in the same pass.
const TickStep kCash[] = {{T::Mark, "Text20", QString()}, {T::Mark, "Text21", kTick}, {T::Mark, "Text49", QString()}};
const TickStep kAccount[] = {{T::Mark, "Text20", kBlank}, {T::Mark, "Text21", QString()},
                             {T::Mark, "Text49", QStringLiteral(" √")}};
// Differs from kAccount in Text49 alone: the default writes the shared mark, while the option's
// own handler writes a literal that starts with a space.
const TickStep kAccountDefault[] = {{T::Mark, "Text20", kBlank}, {T::Mark, "Text21", QString()},
                                    {T::Mark, "Text49", kTick}};

// Check boxes carry an on list and an off list. The options carry one list, since an option is
// left by choosing another, whose list resets the marks.
const std::vector<TickHandler> kTicks = joinTicks({documentPairTicks()}, {
    {"Check3", kAllowedOn, kAllowedOff}, {"Check4", kOtherOn, kOtherOff},   {"Check5", kInsuredOn, kInsuredOff},
    {"Check8", kFragileOn, kFragileOff}, {"Check9", kUrgentOn, kUrgentOff}, {"Option5", kCollect},
    {"Option6", kCash},                  {"Option7", kAccount},
});

const char *const kPaymentOptions[] = {"Option5", "Option6", "Option7"};
// Option7 is the default, though it stands last among the options. The GroupMarks activation step
// uses the same name to find this group.
const OptionGroup kGroups[] = {{kPaymentOptions, "Option7", kAccountDefault}};

// Every activation: 物品 blank, the payment marks of the chosen option, 文件 and
// 非禁寄品 ticked.
const TickStep kActivationTicks[] = {
    {T::Mark, "Text19", kBlank}, {T::GroupMarks, "Option7"}, {T::Check, "Check1"},
    {T::Mark, "Text18", kTick},  {T::Check, "Check3"},       {T::Mark, "Text43", kTick},
};

// Each pair gives the control where Enter is pressed and the one that follows: from the item name
// Text15 to Text40, then to Command3. Text41 leads separately to Command2.
const EnterStep kEnterChain[] = {{"Text15", "Text40"}, {"Text40", "Command3"}, {"Text41", "Command2"}};

// Positions are in twips, x before y. The second address line Text52 shares x 6496 with Text2 and
// lies 3557 - 3257 = 300 twips lower, which is 15 points and leaves room for 9-point text. The
// date in Text48 is likewise 300 below the signature in Text17.
const PrintField kPrint[] = {
    {"Text4", nullptr, 2041, nullptr, 1674, 9},   {"Text51", nullptr, 4664, nullptr, 1674, 9},
    {"Text3", nullptr, 2141, nullptr, 2241, 9},   {"Text30", nullptr, 1466, nullptr, 3257, 9},
    {"Text9", nullptr, 2832, nullptr, 3798, 9},   {"Text32", nullptr, 10294, nullptr, 1466, 9},
    {"Text25", nullptr, 6579, nullptr, 2241, 9},  {"Text2", nullptr, 6496, nullptr, 3257, 9},
    {"Text52", nullptr, 6496, nullptr, 3557, 9},  {"Text10", nullptr, 7179, nullptr, 3798, 9},
    {"Text23", nullptr, 9694, nullptr, 3798, 9},  {"Text18", nullptr, 1449, nullptr, 4173, 9},
    {"Text19", nullptr, 2599, nullptr, 4173, 9},  {"Text42", nullptr, 1449, nullptr, 4573, 9},
    {"Text27", nullptr, 3040, nullptr, 4573, 9},  {"Text28", nullptr, 3498, nullptr, 4573, 9},
    {"Text29", nullptr, 4081, nullptr, 4573, 9},  {"Text38", nullptr, 4664, nullptr, 4573, 9},
    {"Text39", nullptr, 5297, nullptr, 4573, 9},  {"Text15", nullptr, 1766, nullptr, 5156, 9},
    {"Text40", nullptr, 4583, nullptr, 5156, 9},  {"Text43", nullptr, 3157, nullptr, 5504, 9},
    {"Text44", nullptr, 3964, nullptr, 5504, 9},  {"Text24", nullptr, 4547, nullptr, 5504, 9},
    {"Text33", nullptr, 5130, nullptr, 5504, 9},  {"Text48", nullptr, 1626, nullptr, 6122, 9},
    {"Text17", nullptr, 2332, nullptr, 5822, 9},  {"Text20", nullptr, 7945, nullptr, 4573, 9},
    {"Text21", nullptr, 8745, nullptr, 4573, 9},  {"Text49", nullptr, 9857, nullptr, 4573, 9},
};

} // namespace

const FixedLayoutSpec &xfhsd::waybill()
{
    // Built before spec, which takes it as its control list. Both are local statics, so they are
    // created once and outlive the windows that use them.
    static const std::vector<ControlSpec> kControls = controls();
    // The ship date role is the hidden Text16, while Text48 is the date box that prints; the
    // signature entry links the two, as it links Text17 with Text11. Text11 is also the hidden
    // partner of the sender's name in kSenderCopies, so changing it affects both uses. Width has
    // to cover the controls: Command6 ends at 9660 + 1980 = 11640, within 12000.
    static const FixedLayoutSpec spec{
        .carrier =
            {
                .formName = "xfhsd",
                .caption = QStringLiteral("鑫飞鸿速递"),
                .roles = withCommonBoxes({.senderPhone = "Text9",
                                          .senderProvince = "Text34",
                                          .senderCity = "Text35",
                                          .origin = "Text51",
                                          .originCopy = "Text46",
                                          .recipientAddressLine2 = "Text52",
                                          .recipientPhone = "Text10",
                                          .recipientMobile = "Text47",
                                          .recipientProvince = "Text36",
                                          .recipientCity = "Text37",
                                          .destination = "Text32",
                                          .itemName = "Text15",
                                          .shipDate = "Text16",
                                          .heightHint = "Label38",
                                          .siteLabel = "Label12"}),
                .fill = kFill,
                .signature = {.signature = "Text17", .signatureCopy = "Text11", .date = "Text48", .dateCopy = "Text16"},
                .controls = kUsualControls.with({.copyMobile = "Command6"}),
                .ticks = kTicks,
                .enterChain = kEnterChain,
                .print = kPrint,
                .overallX = kUsualOverallX,
                .overallY = kUsualOverallY,
            },
        .width = 12000,
        .height = 7560,
        .controls = kControls,
        .lookup = fixedLookup({"Text26", "Command9", "Command1", "Command4"}, QStringLiteral("鑫飞鸿速递"),
                              RefreshMode::Refill, "Command3"),
        .senderBlock = {.flag = "Text50",
                        .copies = kSenderCopies,
                        .phone = {"Text9", "Text5", "Text22"},
                        .origin = {"Text51", "Text46"}},
        .capitals = declaredValueBoxes(),
        .optionGroups = kGroups,
        .activationTicks = kActivationTicks,
        .deriveLines = DeriveLines::OnSelectionAndActivation};
    return spec;
}

// waybill() can be called here, before the base is constructed, because it is static and touches
// no member.
xfhsd::xfhsd(Platform &platform, QWidget *parent) : FixedLayoutWaybillForm(platform, waybill(), parent) {}

} // namespace mq
