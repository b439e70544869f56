/*
 * Describes a waybill window with paired tick boxes, a declared value and a sender block that can
 * be switched. The check boxes are not printed themselves: their handlers write marks into hidden
 * text boxes, and kPrint places those boxes on paper. kActivationTicks puts the default ticks and
 * marks back, while kFill brings in the sender, customer and adjustment fields. waybill() binds
 * the tables, which refer to each other by control id, into one spec that the base form works
 * from.
 */
#include "waybill/fixed/htky.h"
#include "waybill/core/carrierfill.h"
#include "waybill/core/fixedcontrols.h"
#include "waybill/core/fixedlookup.h"
#include "waybill/core/ticks.h"

namespace mq {

namespace {

using namespace ctl;

std::vector<ControlSpec> controls()
{
    // row(n) gives the top of line n; labels add 30 to it, so they sit slightly lower than their
    // boxes. The sender's phone row ends at 5760 (3960 + 1800) and the recipient's starts at 6120.
    auto row = fixedRow;
    std::vector<ControlSpec> c = {
        {Kind::Label, "Label1", QStringLiteral("汇通快运详情单"), 240, 120, 3600, 420, nullptr, "仿宋_GB2312", 15.75, Bold},
        // The phone row, sender (left) and recipient (right).
        label("Label6", QStringLiteral("电话"), 240, row(4) + 30, 975),
        box("Text9", 1260, row(4), 2000),
        label("Label7", QStringLiteral("手机"), 3420, row(4) + 30, 495),
        box("Text50", 3960, row(4), 1800),
        label("Label18", QStringLiteral("电话"), 6120, row(4) + 30, 975),
        box("Text10", 7140, row(4), 2000),
        label("Label23", QStringLiteral("手机"), 9300, row(4) + 30, 495),
        box("Text24", 9840, row(4), 1800),
        // The payment pair and the special statements.
        label("Label25", QStringLiteral("付款方式"), 6120, row(5) + 30, 975),
        check("Check6", QStringLiteral("现金"), 7140, row(5), 855),
        check("Check7", QStringLiteral("协议结算"), 8040, row(5), 1215),
        label("Label26", QStringLiteral("特别声明："), 240, row(8) + 30, 975),
        check("Check3", QStringLiteral("非禁寄品"), 1260, row(8), 1215),
        check("Check8", QStringLiteral("加急"), 2580, row(8), 735),
        check("Check4", QStringLiteral("其他"), 3420, row(8), 735),
        label("Label10", QStringLiteral("寄件人签名："), 240, row(9) + 30, 1095),
        box("Text17", 1380, row(9), 1800),
        label("Label27", QStringLiteral("发件日期"), 3420, row(9) + 30, 855),
        box("Text16", 4320, row(9), 1440),
    };
    // The captions are followed by two box ids that the roles name again: Text49 as the origin and
    // Text51 as the recipient's second address line.
    addParties(c, {QStringLiteral("寄件人姓名"), QStringLiteral("始发地"), QStringLiteral("收件人姓名"),
                   QStringLiteral("目的地"), QStringLiteral("单位名称"), QStringLiteral("单位名称"),
                   QStringLiteral("寄件人详细地址"), QStringLiteral("收件人详细地址"), "Text49", "Text51"});
    addLookup(c, "Command6", true);
    addSwitches(c, QStringLiteral("打印签名"), QStringLiteral("不打印签名"));
    addSiteLabel(c, "Label11", 6600, 240);
    // Shares rows 5 and 6 with the declared value below. The payment pair also stands in row 5,
    // but in the right half, from 6120 on.
    addDocumentTicks(c, row(5), row(6));
    addDeclaredValue(c, 1920, row(5), row(6));
    addItemRow(c, row(7));
    addPrintAndExit(c, 7140, row(8));
    addHeightHint(c, QStringLiteral("12.7"), 7080, 2160);
    // Hidden does not mean unused. Text18 to Text21, Text42 to Text44 and Text47 hold the tick
    // marks that kPrint puts on paper, and others hold the phone parts, provinces, cities and
    // copies named in waybill(). Removing an id here takes the box away from those tables.
    addHidden(c, {"Text5", "Text22", "Text34", "Text35", "Text11", "Text13", "Text12", "Text46", "Text33", "Text48",
                  "Text6", "Text8", "Text36", "Text37", "Text1", "Text31", "Text7", "Text18", "Text19", "Text42",
                  "Text43", "Text44", "Text20", "Text21", "Text47"});
    return c;
}

using S = Source;
// The common rows come first and this carrier's mobile rows are added. The sender's sj goes to two
// boxes, the shown Text50 and the hidden Text46, so the pair starts out equal after a fill.
const std::vector<FillEntry> kFill = joinFill({senderFill(), recipientFill(), adjustmentFill()},
                                              {{S::Sender, "sj", "Text46"},
                                               {S::Sender, "sj", "Text50"},
                                               {S::Customer, "sj", "Text24"}});

// Pairs a sender box with its hidden counterpart. Text11 is also the signatureCopy in waybill(),
// so the pair with Text4 ties the sender's contact to the signature. The phone and origin are not
// listed, because senderBlock names their boxes separately.
const BoxCopy kSenderCopies[] = {{"Text30", "Text12"}, {"Text3", "Text13"}, {"Text4", "Text11"}, {"Text50", "Text46"}};

// The tick handlers, each write in its order.
using T = TickOp;
// A reference to the common constant, not a second definition, so these handlers and the
// helper-made ones agree on the mark.
const QString &kTick = kTickMark;
const QString &kBlank = kTickBlank;
// Check3 and Check4 exclude each other. The mark of the opposite box is written after that box is
// unticked, so the value given here stands whatever the change to Check4 may have written to
// Text43.
const TickStep kAllowedOn[] = {{T::Mark, "Text42", kTick}, {T::Uncheck, "Check4"}, {T::Mark, "Text43", kBlank}};
// Clearing one of the pair ticks the other. With Check3 cleared, Text42 is emptied, Check4 is
// ticked and Text43 gets the tick, so the paper still shows one statement.
const TickStep kAllowedOff[] = {{T::Mark, "Text42", QString()}, {T::Check, "Check4"}, {T::Mark, "Text43", kTick}};
const TickStep kOtherOn[] = {{T::Mark, "Text43", kTick}, {T::Uncheck, "Check3"}, {T::Mark, "Text42", kBlank}};
const TickStep kOtherOff[] = {{T::Mark, "Text43", kBlank}, {T::Check, "Check3"}, {T::Mark, "Text42", kTick}};
// Here both marks follow the change to Check7, so the last word on Text20 and Text21 belongs to
// this list.
const TickStep kCashOn[] = {{T::Uncheck, "Check7"}, {T::Mark, "Text20", kTick}, {T::Mark, "Text21", kBlank}};
const TickStep kCashOff[] = {{T::Check, "Check7"}, {T::Mark, "Text20", kBlank}, {T::Mark, "Text21", kTick}};
const TickStep kAccountOn[] = {{T::Uncheck, "Check6"}, {T::Mark, "Text20", kBlank},
                               {T::Mark, "Text21", QStringLiteral("√ ")}};
// Clearing 协议结算 goes back to cash: Check6 is ticked, Text21 emptied and Text20 given a tick with a
// blank after it.
const TickStep kAccountOff[] = {{T::Check, "Check6"}, {T::Mark, "Text21", QString()},
                                {T::Mark, "Text20", QStringLiteral("√ ")}};
// Must stand before kTicks, which uses it: objects at namespace scope in one source file are
// initialised in the order of their definitions.
const std::vector<TickStep> kInsuredOn = insuredTickedSteps("Text44");
const std::vector<TickStep> kInsuredOff = insuredUntickedSteps("Text44");
const TickStep kUrgentOn[] = {{T::Mark, "Text47", kTick}};
// Check8 has no partner, so clearing it just empties its own mark.
const TickStep kUrgentOff[] = {{T::Mark, "Text47", QString()}};

// Joins the handlers of the document pair with this window's own. Each row gives a check box, the
// steps for ticking it and the steps for clearing it; swapping the last two would reverse the
// printed marks.
const std::vector<TickHandler> kTicks = joinTicks({documentPairTicks()}, {
    {"Check3", kAllowedOn, kAllowedOff}, {"Check4", kOtherOn, kOtherOff},     {"Check6", kCashOn, kCashOff},
    {"Check7", kAccountOn, kAccountOff}, {"Check5", kInsuredOn, kInsuredOff}, {"Check8", kUrgentOn, kUrgentOff},
});

// Every activation: 文件, 非禁寄品 and 现金 ticked again.
const TickStep kActivationTicks[] = {
    {T::Mark, "Text19", kBlank}, {T::Mark, "Text20", kTick},   {T::Mark, "Text21", kBlank},
    {T::Check, "Check1"},        {T::Mark, "Text18", kTick},   {T::Check, "Check3"},
    {T::Mark, "Text42", kTick},  {T::Check, "Check6"},
};

// Two separate paths: Text15 leads to Text40 and on to Command3, while Text41 leads straight to
// Command2.
const EnterStep kEnterChain[] = {{"Text15", "Text40"}, {"Text40", "Command3"}, {"Text41", "Command2"}};

// Each row gives a box, its place across, its place down and a point size. The five boxes from
// Text27 to Text39 stand 583 apart, 2873 to 5205, level with the insured mark Text44 at 4364.
// Text51 continues the address 300 below Text2 (3381 against 3081).
const PrintField kPrint[] = {
    {"Text4", nullptr, 2040, nullptr, 1749, 9},    {"Text49", nullptr, 4373, nullptr, 1749, 9},
    {"Text3", nullptr, 2040, nullptr, 2332, 9},    {"Text30", nullptr, 1166, nullptr, 3081, 11},
    {"Text9", nullptr, 2432, nullptr, 3548, 10},   {"Text50", nullptr, 4732, nullptr, 3548, 10},
    {"Text23", nullptr, 7579, nullptr, 1749, 9},   {"Text32", nullptr, 9911, nullptr, 1749, 9},
    {"Text25", nullptr, 7579, nullptr, 2332, 9},   {"Text2", nullptr, 6704, nullptr, 3081, 11},
    {"Text51", nullptr, 6704, nullptr, 3381, 11},  {"Text10", nullptr, 7971, nullptr, 3548, 10},
    {"Text24", nullptr, 10221, nullptr, 3548, 10}, {"Text18", nullptr, 1049, nullptr, 4014, 9},
    {"Text19", nullptr, 2020, nullptr, 4014, 9},   {"Text44", nullptr, 1049, nullptr, 4364, 9},
    {"Text27", nullptr, 2873, nullptr, 4364, 9},   {"Text28", nullptr, 3456, nullptr, 4364, 9},
    {"Text29", nullptr, 4039, nullptr, 4364, 9},   {"Text38", nullptr, 4622, nullptr, 4364, 9},
    {"Text39", nullptr, 5205, nullptr, 4364, 9},   {"Text15", nullptr, 1166, nullptr, 5064, 9},
    {"Text40", nullptr, 4664, nullptr, 5064, 9},   {"Text42", nullptr, 2873, nullptr, 5314, 9},
    {"Text47", nullptr, 3606, nullptr, 5314, 9},   {"Text43", nullptr, 4664, nullptr, 5314, 9},
    {"Text16", nullptr, 1715, nullptr, 6222, 9},   {"Text17", nullptr, 2066, nullptr, 5905, 9},
    {"Text20", nullptr, 8571, nullptr, 4364, 9},   {"Text21", nullptr, 10221, nullptr, 4364, 9},
};

} // namespace

const FixedLayoutSpec &htky::waybill()
{
    static const std::vector<ControlSpec> kControls = controls();
    // Several ids appear twice and must agree: Text49 and Text33 are the origin and its copy both
    // in the roles and in senderBlock. In the phone entry, the joined line Text9 comes first and
    // its two parts follow. The width of 12000 leaves 360 beyond the recipient's mobile box, which
    // ends at 11640 (9840 + 1800).
    static const FixedLayoutSpec spec{
        .carrier =
            {
                .formName = "htky",
                .caption = QStringLiteral("汇通快运"),
                .roles = withCommonBoxes({.senderPhone = "Text9",
                                          .senderProvince = "Text34",
                                          .senderCity = "Text35",
                                          .origin = "Text49",
                                          .originCopy = "Text33",
                                          .recipientAddressLine2 = "Text51",
                                          .recipientPhone = "Text10",
                                          .recipientMobile = "Text24",
                                          .recipientProvince = "Text36",
                                          .recipientCity = "Text37",
                                          .destination = "Text32",
                                          .itemName = "Text15",
                                          .shipDate = "Text16",
                                          .heightHint = "Label38",
                                          .siteLabel = "Label12"}),
                .fill = kFill,
                .signature = {.signature = "Text17", .signatureCopy = "Text11"},
                .controls = kUsualControls.with({.webEntry = "Command9"}),
                .ticks = kTicks,
                .enterChain = kEnterChain,
                .print = kPrint,
                .overallX = kUsualOverallX,
                .overallY = kUsualOverallY,
            },
        .width = 12000,
        .height = 7560,
        .controls = kControls,
        .lookup = fixedLookup({"Text26", "Command6", "Command1", "Command4"}, QStringLiteral("汇通快运"),
                              RefreshMode::Refill, "Text15"),
        .senderBlock = {.flag = "Text48",
                        .copies = kSenderCopies,
                        .phone = {"Text9", "Text5", "Text22"},
                        .origin = {"Text49", "Text33"}},
        .capitals = declaredValueBoxes(),
        .activationTicks = kActivationTicks};
    return spec;
}

htky::htky(Platform &platform, QWidget *parent) : FixedLayoutWaybillForm(platform, waybill(), parent) {}

} // namespace mq
