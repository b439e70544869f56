/*
 * Builds the Nengda waybill on the EMS family spec, adding payment ticks, font sizes by block, an
 * insured amount and hand entry of a recipient. Its keys, print positions and tab are its own; the
 * head, signature row, lookup and basic fill are shared. Ticking a payment method writes a mark
 * into one of three hidden boxes, and those boxes, not the check boxes, are in the print table.
 * waybill() starts from emsFamilySpec() and then replaces what differs, so its assignments must
 * follow that call.
 */
#include "waybill/ems/gznd.h"
#include "waybill/core/splitaddress.h"
#include "waybill/core/carrierfill.h"
#include "ui/controls.h"
#include "waybill/ems/emsfamily.h"

namespace mq {

namespace {

using S = Source;

// In file order; the last three are the font sizes.
const LayoutKey kKeys[] = {
    {"text47", "Text9", Side::Sender, 4, Column::UpDown},        {"text48", "Text10", Side::Sender, 5, Column::UpDown},
    {"text49", "Text11", Side::Sender, 8, Column::LeftRight},    {"text50", "Text12", Side::Sender, 0, Column::UpDown},
    {"text53", "Text13", Side::Sender, 3, Column::LeftRight},    {"text54", "Text14", Side::Sender, 3, Column::UpDown},
    {"text56", "Text15", Side::Recipient, 0, Column::LeftRight}, {"text57", "Text16", Side::Recipient, 1, Column::LeftRight},
    {"text58", "Text17", Side::Sender, 1, Column::LeftRight},    {"text59", "Text18", Side::Recipient, 2, Column::LeftRight},
    {"text60", "Text19", Side::Sender, 0, Column::LeftRight},    {"text61", "Text20", Side::Recipient, 3, Column::LeftRight},
    {"text62", "Text36", Side::Sender, 2, Column::UpDown},       {"text63", "Text37", Side::Sender, 2, Column::LeftRight},
    {"text64", "Text38", Side::Sender, 8, Column::UpDown},       {"text65", "Text39", Side::Sender, 9, Column::LeftRight},
    {"text66", "Text40", Side::Sender, 10, Column::LeftRight},   {"text67", "Text45", Side::Sender, 7, Column::LeftRight},
    {"text68", "Text46", Side::Sender, 7, Column::UpDown},       {"text69", "Text51", Side::Sender, 6, Column::LeftRight},
    {"text70", "Text52", Side::Sender, 6, Column::UpDown},       {"text71", "Text55", Side::Recipient, 4, Column::UpDown},
    {"text72", "Combo1", Side::Sender, 3, Column::Size, KeyKind::Size},
    {"text73", "Combo2", Side::Recipient, 0, Column::Size, KeyKind::Size},
    {"text74", "Combo3", Side::Sender, 8, Column::Size, KeyKind::Size},
};

// The three member lists together cover the 16 boxes of kPrint, each box once. A box added to
// kPrint needs a place in one of them, since its size there is 0.
const char *const kSenderMembers[] = {"Text3", "Text30", "Text4", "Text28"};
const char *const kRecipientMembers[] = {"Text25", "Text2", "Text44", "Text23", "Text29"};
const char *const kRestMembers[] = {"Text41", "Text26", "Text27", "Text32", "Text33", "Text34", "Text35"};
// Links a size key to its boxes. The same keys appear in kKeys with their editors: text72 with
// Combo1, text73 with Combo2 and text74 with Combo3, so the size chosen in Combo1 is the one for
// Text3, Text30, Text4 and Text28.
const FontBlock kBlocks[] = {
    {"text72", QStringLiteral("寄件人"), kSenderMembers},
    {"text73", QStringLiteral("收件人"), kRecipientMembers},
    {"text74", QStringLiteral("其他项目"), kRestMembers},
};

// Sizes come from the blocks.
const PrintField kPrint[] = {
    {"Text3", "text63", 1710, "text62", 1710, 0},   {"Text30", "text53", 1710, "text54", 2166, 0},
    {"Text4", "text60", 1710, "text50", 3135, 0},   {"Text28", "text58", 3363, "text50", 3135, 0},
    {"Text41", "text69", 1881, "text70", 3762, 0},  {"Text26", "text69", 1881, "text48", 4275, 0},
    {"Text27", "text69", 1881, "text47", 4788, 0},  {"Text32", "text67", 1710, "text68", 5415, 0},
    {"Text25", "text59", 5415, "text62", 1710, 0},  {"Text2", "text61", 5415, "text54", 2166, 0},
    {"Text44", "text61", 5415, "text71", 2736, 0},  {"Text23", "text56", 5415, "text50", 3135, 0},
    {"Text29", "text57", 6840, "text50", 3135, 0},  {"Text33", "text49", 6840, "text64", 4503, 0},
    {"Text34", "text65", 7524, "text64", 4503, 0},  {"Text35", "text66", 8151, "text64", 4503, 0},
};

// "现付", "月结", "到付": at most one ticked. Ticking one unticks the others and
// blanks their marks, writes its own mark and moves the focus on; unticking one
// blanks its mark.
using T = TickOp;
// The other two methods are cleared before the own mark is written. Going from "月结" to "现付",
// Check2 is unticked and Text34 blanked, the same is done for Check3 and Text35, then Text33 gets
// the mark and the focus goes to "打印(&P)".
const TickStep kCashOn[] = {{T::Uncheck, "Check2"}, {T::Mark, "Text34", kTickBlank}, {T::Uncheck, "Check3"},
                            {T::Mark, "Text35", kTickBlank}, {T::Mark, "Text33", kTickMark}, {T::Focus, "Command3"}};
const TickStep kMonthlyOn[] = {{T::Uncheck, "Check1"}, {T::Mark, "Text33", kTickBlank}, {T::Uncheck, "Check3"},
                               {T::Mark, "Text35", kTickBlank}, {T::Mark, "Text34", kTickMark}, {T::Focus, "Command3"}};
// Unlike the other two, this one sends the focus to the item box Text26 and not to the print
// button.
const TickStep kCollectOn[] = {{T::Uncheck, "Check1"}, {T::Mark, "Text33", kTickBlank}, {T::Uncheck, "Check2"},
                               {T::Mark, "Text34", kTickBlank}, {T::Mark, "Text35", kTickMark}, {T::Focus, "Text26"}};
// The steps for unticking blank just the method's own mark. Should unticking from another handler
// run them as well, they repeat a blank and leave the new mark alone.
const TickStep kCashOff[] = {{T::Mark, "Text33", kTickBlank}};
const TickStep kMonthlyOff[] = {{T::Mark, "Text34", kTickBlank}};
const TickStep kCollectOff[] = {{T::Mark, "Text35", kTickBlank}};
// Ties each check box to its steps: Check1 to Text33, Check2 to Text34 and Check3 to Text35. A
// fourth method would also need two more steps in each of the lists for ticking.
const TickHandler kTicks[] = {
    {"Check1", kCashOn, kCashOff}, {"Check2", kMonthlyOn, kMonthlyOff}, {"Check3", kCollectOn, kCollectOff}};

// Replaces the family's chain, because Text27 is the quantity box here. From the amount, Enter
// leads to the item, then the quantity, then "打印(&P)".
const EnterStep kEnterChain[] = {{"Text26", "Text27"}, {"Text27", "Command3"}, {"Text41", "Text26"}};

// "临时录入" empties the recipient, its mobile included.
const char *const kHandEntryClears[] = {"Text23", "Text29", "Text25", "Text2", "Text44", "Text24"};

// Creates the boxes that the fill, tick and print tables refer to by name. Controls on a common
// line take their top from emsRow(), so the two halves of the form stay level except where an
// offset is added.
std::vector<ControlSpec> tabTable()
{
    using namespace ctl;
    std::vector<ControlSpec> c;
    // No web-entry button is wanted, which leaves the name Command6 free for the layout editor's
    // save button set in waybill().
    addEmsHead(c, QStringLiteral("港中能达"), false);
    // Stands right of the customer grid, which ends at 240 + 6600 = 6840.
    c.push_back(button("Command10", QStringLiteral("临时录入"), 7080, 1440, 1215, 375));
    addLabelledBox(c, "Label14", QStringLiteral("寄件人公司"), 240, "Text3", 1260, emsRow(1), 4500, ReadOnly);
    addLabelledBox(c, "Label15", QStringLiteral("地址"), 240, "Text30", 1260, emsRow(2), 4500, ReadOnly);
    addLabelledBox(c, "Label16", QStringLiteral("联系人"), 240, "Text4", 1260, emsRow(3), 1800, ReadOnly);
    addLabelledBox(c, "Label17", QStringLiteral("电话"), 3180, "Text28", 3720, emsRow(3), 2040);
    addLabelledBox(c, "Label21", QStringLiteral("收件人公司"), 6120, "Text25", 7140, emsRow(1), 4500);
    addLabelledBox(c, "Label22", QStringLiteral("地址"), 6120, "Text2", 7140, emsRow(2), 4500);
    // The second address line starts at 3600 + 330 = 3930, just under the address box, which ends
    // at 3915. The recipient's contact and phone are set 120 lower than the sender's for this
    // extra line.
    c.push_back(box("Text44", 7140, emsRow(2) + 330, 4500, 315, Hidden));
    addLabelledBox(c, "Label23", QStringLiteral("联系人"), 6120, "Text23", 7140, emsRow(3) + 120, 1800);
    addLabelledBox(c, "Label24", QStringLiteral("电话"), 9060, "Text29", 9600, emsRow(3) + 120, 2040);
    addLabelledBox(c, "Label18", QStringLiteral("保价金额:"), 240, "Text41", 1260, emsRow(4), 1800);
    addLabelledBox(c, "Label19", QStringLiteral("内件品名"), 240, "Text26", 1260, emsRow(5), 3600);
    c.push_back(button("Command8", QStringLiteral("…"), 4920, emsRow(5), 375, 315));
    addLabelledBox(c, "Label25", QStringLiteral("数量"), 240, "Text27", 1260, emsRow(6), 1200);
    addSignatureRow(c, emsRow(7));
    c.push_back(label("Label26", QStringLiteral("付款发式"), 6120, emsRow(4) + 30, 975));
    // These names are the ones the tick handlers use; a check box renamed here loses its steps in
    // kTicks.
    c.push_back({Kind::CheckBox, "Check1", QStringLiteral("现付"), 7140, emsRow(4), 855, 315});
    c.push_back({Kind::CheckBox, "Check2", QStringLiteral("月结"), 8100, emsRow(4), 855, 315});
    c.push_back({Kind::CheckBox, "Check3", QStringLiteral("到付"), 9060, emsRow(4), 855, 315});
    c.push_back(button("Command3", QStringLiteral("打印(&P)"), 7140, emsRow(6), 1215, 495));
    c.push_back(button("Command7", QStringLiteral("退出(&X)"), 8520, emsRow(6), 1215, 495));
    c.push_back(button("Command1", QStringLiteral("电话处填写手机(&T)"), 9900, emsRow(6), 1935, 495));
    // Most of these are working boxes: the phone parts, the recipient mobile Text24, the payment
    // marks Text33 to Text35 and the adjustment values Text76 and Text77. The marks are printed
    // although they are hidden on the form.
    addHiddenBoxes(c, {"Text5", "Text22", "Text6", "Text8", "Text24", "Text33", "Text34", "Text35", "Text76",
                       "Text77", "Text7"});
    return c;
}

} // namespace

const WaybillSpec &gznd::waybill()
{
    // Adds three entries to the shared fill: the mobile, which the copy button and "临时录入" work on,
    // and the two adjustment values for the overall offset boxes.
    static const std::vector<FillEntry> fill =
        joinFill({emsSenderFill(), emsRecipientFill()}, {{S::Customer, "sj", "Text24"},
                                                         {S::Adjustment, "djpzup", "Text76"},
                                                         {S::Adjustment, "djpzleft", "Text77"}});
    static const std::vector<ControlSpec> tab = tabTable();
    static const WaybillSpec spec = [] {
        WaybillSpec s = emsFamilySpec("gznd", QStringLiteral("港中能达"), QStringLiteral("港中能达"));
        s.carrier.fill = fill;
        s.carrier.print = kPrint;
        s.layout.keys = kKeys;
        // Replaces the family's usual offset boxes with the two that the Adjustment entries of the
        // fill load.
        s.carrier.overallX = "Text76";
        s.carrier.overallY = "Text77";
        // The position of a name is the row number in kKeys: "件数" is 4, where text47 sets the
        // height of Text27, and "到付" is 10, where text66 places Text35. Row 6, "保价金额", holds
        // text69, which Text41, Text26 and Text27 share across, so that setting concerns three
        // fields.
        s.layout.senderRows = {"联系人", "电话", "寄件公司", "地址", "件数", "货品名称", "保价金额", "签名", "现付", "月结", "到付"};
        // Row 4 has the recipient side's one vertical key, text71; the other recipient fields
        // share text62, text54 and text50 with the sender.
        s.layout.recipientRows = {"联系人", "电话", "收件公司", "地址", "地址二"};
        s.tab = tab;
        s.recipientStepAtLoad = true;
        s.carrier.roles.recipientAddressLine2 = "Text44";
        s.carrier.roles.recipientMobile = "Text24";
        s.carrier.roles.senderProvince = "Text34";
        s.carrier.roles.senderCity = "Text35";
        s.carrier.roles.recipientProvince = "Text36";
        s.carrier.roles.recipientCity = "Text37";
        s.carrier.controls.copyMobile = "Command1";
        // Button names are particular to each window: Command10 is hand entry here, but the save
        // button of the layout editor in ems.
        s.handEntryButton = "Command10";
        s.layout.unlock = "Command11";
        s.layout.save = "Command6";
        // Activation fills the sender, the recipient and the adjustment again;
        // "刷新(&R)" lists every customer and fills nothing.
        s.lookup = emsLookup(s.callerTag, RefreshMode::EmptySearchBox, true);
        s.carrier.enterChain = kEnterChain;
        s.carrier.ticks = kTicks;
        s.fontBlocks = kBlocks;
        s.handEntryClears = kHandEntryClears;
        s.splitAddress = &splitAddress;
        // Assigns the whole side, with the titles for left-right, up-down and size; the size title
        // goes with the Combo1 and Combo3 rows.
        s.layout.senderSide = {QStringLiteral("发      件      人"), QStringLiteral("左右"), QStringLiteral("上下"),
                        QStringLiteral("字号")};
        s.layout.recipientSide = {QStringLiteral("收    件   人"), QStringLiteral("在右"), QStringLiteral("上下"),
                           QStringLiteral("字号")};
        s.amountBox = "Text41"; // 保价金额, printed in the written form of a number
        return s;
    }();
    return spec;
}

gznd::gznd(Platform &platform, QWidget *parent) : WaybillForm(platform, waybill(), parent) {}

} // namespace mq
