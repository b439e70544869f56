/*
 * Describes one SF waybill window as data and leaves the running of the window to the WaybillForm
 * base class. The tables for controls, fill, print, layout keys and font blocks are tied together
 * by control name: Text22 is made in kTab, printed by kPrint and grouped in kSenderBlock, so a
 * renamed box must be changed in each of them. waybill() gathers the tables into one lasting spec,
 * and the constructor hands that spec to the base.
 */
#include "waybill/blocks/sfkd2.h"
#include "ui/controls.h"
#include "waybill/blocks/blockfamily.h"

namespace mq {

namespace {

using namespace ctl;

// The SF tab with the phones as area code and number, the recipient's fixed
// phone box Text65 beside the grid and the copy-mobile button.
const std::vector<ControlSpec> kTab = blocks::sfLayoutTab(
    QStringLiteral("电话：4008111111"),
    {
        label("Label15", QStringLiteral("区号"), 360, 3900, 375),
        box("Text5", 840, 3840, 735, 375, ReadOnly),
        label("Label16", QStringLiteral("联系电话"), 1680, 3900, 735),
        box("Text22", 2460, 3840, 1695, 375, ReadOnly),
        {Kind::CheckBox, "Check1", QStringLiteral("签收短信通知MSG"), 4320, 3840, 1815, 375},
    },
    true,
    {
        label("Label3", QStringLiteral("区号"), 360, 5700, 375, 255, Blue),
        box("Text6", 840, 5640, 735, 375, ReadOnly),
        label("Label20", QStringLiteral("固定电话"), 1680, 5700, 735, 255, Blue),
        box("Text8", 2460, 5640, 1695, 375, ReadOnly),
        box("Text65", 5400, 2640, 2535, 375),
    },
    {button("Command1", QStringLiteral("收件人电话改手机"), 6360, 6240, 1935, 495)});

const std::vector<FillEntry> kFill = blocks::fill(true, false);

// Text50 is hidden but still printed: it has a row in kPrint and a place in kSenderBlock, so it
// cannot be dropped here alone.
const char *const kHidden[] = {"Text10", "Text7", "Text50"};

using C = Column;
using K = KeyKind;
constexpr Side S = Side::Sender;

// Read in this order: the SF and account keys with the sender's area code on its
// own row, the phone number's offset, then "text69" and "text70" (the "整体" boxes
// as typed, only written) and the overall offset "text1" and "text31".
const std::vector<LayoutKey> kKeys = blocks::sfAccountLayoutKeys(
    true, {
              {"text68", "Text67", S, 4, C::LeftRight},
              {"text69", nullptr, S, 0, C::LeftRight, K::WriteOnly},
              {"text70", nullptr, S, 0, C::LeftRight, K::WriteOnly},
              {"text1", "Text69", S, 8, C::LeftRight},
              {"text31", "Text70", S, 8, C::UpDown},
          });

// Fields that share a key move together: text68 sets the horizontal place of both Text22 and
// Text8, and text39 keeps Text5 and Text22 on one line. The number beside a key belongs to the
// field, not to the key: text36 stands with 1160 for Text30 but with 1450 for Text2.
const PrintField kPrint[] = {
    {"Text3", "text33", 1740, "text34", 2146, 11},  {"Text4", "text35", 4640, "text34", 2146, 11},
    {"Text30", "text36", 1160, "text37", 3074, 11}, {"Text5", "text38", 1450, "text39", 3480, 11},
    {"Text22", "text68", 2900, "text39", 3480, 11}, {"Text50", "text53", 4930, "text54", 3480, 11},
    {"Text25", "text33", 1740, "text41", 4524, 11}, {"Text23", "text35", 4640, "text41", 4524, 11},
    {"Text2", "text36", 1450, "text43", 4930, 11},  {"Text19", "text36", 1160, "text56", 5336, 11},
    {"Text6", "text38", 1450, "text44", 5742, 11},  {"Text8", "text68", 2900, "text44", 5742, 11},
    {"Text26", "text45", 1160, "text46", 6670, 11}, {"Text27", "text47", 4930, "text46", 6670, 11},
    {"Text57", "text61", 9120, "text62", 2280, 11},
};

const char *const kSenderBlock[] = {"Text3", "Text4", "Text30", "Text5", "Text22", "Text50"};
const char *const kRecipientBlock[] = {"Text25", "Text23", "Text2", "Text19", "Text6", "Text8"};
const std::vector<FontBlock> kBlocks = blocks::sfFontBlocks(kSenderBlock, kRecipientBlock, true);

} // namespace

// Built on the first call and shared by every later one. It reads the tables above, which are set
// up at program start, so it must not be called from another file's static initialiser.
const WaybillSpec &sfkd2::waybill()
{
    static const WaybillSpec spec = [] {
        WaybillSpec s = blocks::spec("sfkd2", QStringLiteral("顺丰速运二"), true);
        s.usesPrintAdjustment = false;
        s.carrier.controls.copyMobile = "Command1";
        s.carrier.fill = kFill;
        s.carrier.print = kPrint;
        s.layout.keys = kKeys;
        // Layout keys point at these captions by index from 0: in kKeys row 4 is 联系电话 and row 8 is
        // 整体. A caption inserted or moved here needs the row numbers changed with it.
        s.layout.senderRows = {"寄件公司", "联络人", "地址", "区号", "联系电话", "签收短信通知", "托寄物内容", "数量", "整体"};
        s.layout.recipientRows = {"收件公司", "地址", "地址二", "区号", "固定电话", "月结帐号"};
        s.extraHidden = kHidden;
        s.tab = kTab;
        s.tabCaptions = QStringLiteral(" 顺丰速运打印|顺丰速运打印设置");
        s.carrier.roles = blocks::roles(nullptr, "Text65", true);
        s.carrier.enterChain = blocks::sfEnterChain();
        s.fontBlocks = kBlocks;
        s.layout.recipientSide.leftRight = QStringLiteral("左右");
        s.keyOnActivation = {"Text57", "text64", QStringLiteral("text64")};
        s.layout.contentHead = QStringLiteral("内容");
        s.layoutName = "sfsy2";
        return s;
    }();
    return spec;
}

// CarrierLayout keeps its LayoutSpec by reference, so the spec passed on must outlive the window;
// the static inside waybill() does.
sfkd2::sfkd2(Platform &platform, QWidget *parent) : WaybillForm(platform, waybill(), parent) {}

} // namespace mq
