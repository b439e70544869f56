/*
 * Describes the 快捷快递 waybill, which prints sender and recipient side by side and adds a pair of
 * payment ticks. Area codes and numbers are visible boxes printed one by one, so no joined phone
 * lines are built. Ticks print through hidden text boxes that hold their marks, which kPrint
 * places like other text. waybill() combines the tables with the shared spec on its first call,
 * and the constructor hands the result to WaybillForm.
 */
#include "waybill/blocks/kjkd.h"
#include "ui/controls.h"
#include "waybill/blocks/blockfamily.h"

namespace mq {

namespace {

using namespace ctl;

// The `false` leaves the web entry button out of the search row and has to agree with the `false`
// given to blocks::spec(). The check boxes are written out as plain control entries, with their
// kind first.
const std::vector<ControlSpec> kTab = blocks::tab(
    QString(), false,
    {
        label("Label17", QStringLiteral("公司名称"), 360, 3300, 735),
        box("Text3", 1080, 3240, 3045, 375, ReadOnly),
        label("Label4", QStringLiteral("地址"), 360, 3780, 735),
        box("Text30", 1080, 3720, 4245, 375, ReadOnly),
        label("Label15", QStringLiteral("电话"), 360, 4260, 735),
        box("Text5", 1080, 4200, 735, 375, ReadOnly),
        box("Text22", 1860, 4200, 1695, 375, ReadOnly),
        label("Label1", QStringLiteral("寄件人"), 3720, 4260, 615),
        box("Text4", 4380, 4200, 1215, 375, ReadOnly),
        {Kind::CheckBox, "Check1", QStringLiteral("信息"), 5760, 4200, 855, 375},
        label("Label2", QStringLiteral("收件公司"), 360, 4860, 735, 255, Blue),
        box("Text25", 1080, 4800, 3045, 375, ReadOnly),
        label("Label14", QStringLiteral("地址"), 360, 5340, 735, 255, Blue),
        box("Text2", 1080, 5280, 4725, 375, ReadOnly),
        box("Text19", 1080, 5760, 3615, 375, Hidden),
        label("Label3", QStringLiteral("电话"), 360, 6300, 735, 255, Blue),
        box("Text6", 1080, 6240, 735, 375, ReadOnly),
        box("Text8", 1860, 6240, 1695, 375, ReadOnly),
        label("Label19", QStringLiteral("收件人"), 3720, 6300, 615, 255, Blue),
        box("Text23", 4380, 6240, 1215, 375, ReadOnly),
        label("Label8", QStringLiteral("托寄物内容"), 360, 6900, 975, 255, Blue),
        box("Text26", 1440, 6840, 2175, 375),
        button("Command6", QStringLiteral("…"), 3660, 6840, 375, 375),
        label("Label9", QStringLiteral("件数"), 4200, 6900, 375),
        box("Text27", 4680, 6840, 975, 375),
        label("Label10", QStringLiteral("付款方式"), 360, 7440, 975),
        {Kind::CheckBox, "Check2", QStringLiteral("寄付"), 1440, 7380, 855, 375},
        {Kind::CheckBox, "Check3", QStringLiteral("到付"), 2400, 7380, 855, 375},
        button("Command3", QStringLiteral("打印(&P)"), 5880, 7800, 1215, 495),
        button("Command7", QStringLiteral("退出(&X)"), 7200, 7800, 1215, 495),
        button("Command1", QStringLiteral("电话处填手机(&T)"), 8520, 7800, 1935, 495),
    });

// The mobile is fetched although the tab shows no box for it: it goes to the hidden Text10, from
// where Command1 can copy it over the recipient's number in Text8, which is the box that prints.
const std::vector<FillEntry> kFill = blocks::fill(true, true);

// Text50, Text70 and Text71 hold the marks of Check1, Check2 and Check3. They are out of sight on
// the tab but appear in kPrint, so removing one would take away the text its tick prints.
const char *const kHidden[] = {"Text7", "Text10", "Text50", "Text70", "Text71", "Text1", "Text31"};

using C = Column;
using K = KeyKind;
// The number after S or R in the key table is a zero-based row in senderRows or recipientRows.
// File order does not follow the sides: text36 with R, 5 is the recipient's "收件人" although sender
// keys surround it.
constexpr Side S = Side::Sender, R = Side::Recipient;

// In file order. "text48" moves nothing and has no box; it is written back as it was read.
const LayoutKey kKeys[] = {
    {"text33", "Text9", S, 0, C::LeftRight},      {"text34", "Text11", S, 0, C::UpDown},
    {"text35", "Text12", S, 4, C::LeftRight},     {"text36", "Text13", R, 5, C::LeftRight},
    {"text37", "Text14", S, 8, C::UpDown},        {"text38", "Text15", S, 2, C::LeftRight},
    {"text39", "Text16", S, 2, C::UpDown},        {"text40", "Text17", S, 3, C::LeftRight},
    {"text41", "Text18", R, 0, C::LeftRight},     {"text42", "Text20", S, 1, C::LeftRight},
    {"text69", "Text24", R, 3, C::LeftRight},     {"text43", "Text28", S, 6, C::LeftRight},
    {"text44", "Text29", S, 6, C::UpDown},        {"text45", "Text32", S, 7, C::LeftRight},
    {"text46", "Text51", S, 5, C::LeftRight},     {"text47", "Text52", S, 5, C::UpDown},
    {"text48", nullptr, S, 0, C::LeftRight, K::Carried}, {"text49", "Text55", R, 2, C::UpDown},
    {"text53", "Text57", S, 1, C::UpDown},        {"text54", "Text58", R, 1, C::LeftRight},
    {"text56", "Text59", R, 4, C::LeftRight},     {"text63", "Text60", S, 8, C::LeftRight},
    {"text64", "Text61", S, 9, C::LeftRight},     {"text65", "Text62", S, 9, C::UpDown},
    {"text66", "Combo1", S, 1, C::Size, K::Size}, {"text67", "Combo2", R, 2, C::Size, K::Size},
    {"text68", "Combo3", S, 7, C::Size, K::Size},
};

// Sender bases lie between 1140 and 4674 across, recipient bases between 5415 and 8550. The two
// sides share heights: text39 moves both contacts, area codes and numbers at once, six boxes
// starting at 4275, and text53 moves both first address lines. The SMS mark Text50 also starts at
// 4275 but follows its own text47, so it stays behind when only text39 changes.
const PrintField kPrint[] = {
    {"Text3", "text33", 1710, "text34", 2280, 11},  {"Text4", "text35", 3990, "text39", 4275, 11},
    {"Text30", "text42", 1140, "text53", 3135, 11}, {"Text5", "text38", 1425, "text39", 4275, 11},
    {"Text22", "text40", 1995, "text39", 4275, 11}, {"Text50", "text46", 4674, "text47", 4275, 11},
    {"Text25", "text41", 5985, "text34", 2280, 11}, {"Text23", "text36", 8550, "text39", 4275, 11},
    {"Text2", "text54", 5415, "text53", 3135, 11},  {"Text19", "text54", 5415, "text49", 3876, 11},
    {"Text6", "text69", 5700, "text39", 4275, 11},  {"Text8", "text56", 6384, "text39", 4275, 11},
    {"Text26", "text63", 9690, "text37", 3990, 11}, {"Text27", "text64", 9690, "text65", 5700, 11},
    {"Text70", "text43", 3135, "text44", 5130, 11}, {"Text71", "text45", 4560, "text44", 5130, 11},
};

const char *const kSenderBlock[] = {"Text3", "Text4", "Text30", "Text5", "Text22"};
const char *const kRecipientBlock[] = {"Text25", "Text23", "Text2", "Text19", "Text6", "Text8"};
// Marks, contents and quantity share one size key, text68, so enlarging the contents enlarges the
// ticks too. With the two lists above, this covers all sixteen boxes of kPrint, each once.
const char *const kMarksBlock[] = {"Text50", "Text26", "Text27", "Text70", "Text71"};
const FontBlock kBlocks[] = {
    {"text66", QStringLiteral("寄件人"), kSenderBlock},
    {"text67", QStringLiteral("收件人"), kRecipientBlock},
    {"text68", QStringLiteral("标记和托寄物"), kMarksBlock},
};

// "寄付" and "到付": one of the two stays ticked once either was. Ticking one writes
// its mark and empties the other's, then unticks the other; unticking one empties
// its mark and writes "√ " into the other's, then ticks the other.
using T = TickOp;
// These four lists are two mirrored pairs: the collect lists are the prepaid ones with Text70 and
// Text71 swapped and Check2 and Check3 swapped. A change to one pair belongs in the other as well.
const TickStep kPrepaidOn[] = {{T::Mark, "Text70", kTickMark}, {T::Mark, "Text71", QString()}, {T::Uncheck, "Check3"}};
// Example: unticking Check2 empties Text70, puts the mark with a trailing blank into Text71 and
// ticks Check3, so the printed mark moves from base 3135 to base 4560 on the same height key,
// text44.
const TickStep kPrepaidOff[] = {{T::Mark, "Text70", QString()}, {T::Mark, "Text71", kTickMark + kTickBlank}, {T::Check, "Check3"}};
const TickStep kCollectOn[] = {{T::Mark, "Text71", kTickMark}, {T::Mark, "Text70", QString()}, {T::Uncheck, "Check2"}};
const TickStep kCollectOff[] = {{T::Mark, "Text71", QString()}, {T::Mark, "Text70", kTickMark + kTickBlank}, {T::Check, "Check2"}};
// Each handler names its check box, then the steps for ticking, then those for unticking; swapping
// the two lists would reverse the payment choice.
const TickHandler kTicks[] = {{"Check2", kPrepaidOn, kPrepaidOff}, {"Check3", kCollectOn, kCollectOff}};

// Enter moves from contents to quantity and from there to the print button, passing over the
// payment ticks, which come later on the tab.
const EnterStep kEnter[] = {{"Text26", "Text27"}, {"Text27", "Command3"}};

} // namespace

const WaybillSpec &kjkd::waybill()
{
    // Runs once, on the first call, and every later call returns the same object. blocks::spec()
    // supplies the shared settings before the window's own are laid over them. The ten sender and
    // six recipient captions match the row numbers in kKeys one for one, so the lists and the
    // table have to change together.
    static const WaybillSpec spec = [] {
        WaybillSpec s = blocks::spec("kjkd", QStringLiteral("快捷快递"), false);
        s.carrier.controls.copyMobile = "Command1";
        s.carrier.fill = kFill;
        s.carrier.print = kPrint;
        s.layout.keys = kKeys;
        s.layout.senderRows = {"公司名称", "地址", "区号", "联系电话", "寄件人", "签收短信通知", "寄付", "到付", "托寄物内容", "数量"};
        s.layout.recipientRows = {"公司名称", "地址", "地址二", "区号", "电话", "收件人"};
        s.extraHidden = kHidden;
        s.tab = kTab;
        s.carrier.roles = blocks::roles(nullptr, nullptr, true);
        s.carrier.enterChain = kEnter;
        s.carrier.ticks = kTicks;
        s.fontBlocks = kBlocks;
        return s;
    }();
    return spec;
}

kjkd::kjkd(Platform &platform, QWidget *parent) : WaybillForm(platform, waybill(), parent) {}

} // namespace mq
