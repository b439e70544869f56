/*
 * Describes the 顺丰速运 waybill: the full SF layout with SMS tick, mobile and account number. Tab,
 * keys, font blocks and Enter chain come from the family's SF helpers, while print positions,
 * captions and hidden boxes are set here. waybill() assembles them once for the constructor to
 * pass on.
 */
#include "waybill/blocks/sfkd.h"
#include "waybill/blocks/blockfamily.h"

namespace mq {

namespace {

const std::vector<ControlSpec> kTab = blocks::sfLayoutTab(QStringLiteral("电话：4008111111"), true);

const std::vector<FillEntry> kFill = blocks::fill(true, true);

// Text50 carries the printed mark of the SMS tick, which is why it is hidden here and still listed
// in kPrint.
const char *const kHidden[] = {"Text5", "Text22", "Text6", "Text8", "Text7", "Text50", "Text1", "Text31"};

// In file order: the SF keys, then the account number's.
const std::vector<LayoutKey> kKeys = blocks::sfAccountLayoutKeys(false);

// Contents and quantity share the height key text46 but start at 6090 and 6670, so an offset moves
// both and keeps them 580 apart. The account number Text57 has its own pair, text61 and text62.
const PrintField kPrint[] = {
    {"Text3", "text33", 2030, "text34", 2030, 11},  {"Text4", "text35", 5220, "text34", 2030, 11},
    {"Text30", "text36", 2030, "text37", 2784, 11}, {"Text66", "text38", 2030, "text39", 2436, 11},
    {"Text50", "text53", 4698, "text54", 2436, 11}, {"Text25", "text33", 2030, "text41", 4060, 11},
    {"Text23", "text35", 5220, "text41", 4060, 11}, {"Text2", "text36", 2030, "text43", 4930, 11},
    {"Text19", "text36", 2030, "text56", 5278, 11}, {"Text65", "text38", 2030, "text44", 4524, 11},
    {"Text10", "text40", 4640, "text44", 4524, 11}, {"Text26", "text45", 2030, "text46", 6090, 11},
    {"Text27", "text47", 2030, "text46", 6670, 11}, {"Text57", "text61", 8550, "text62", 5187, 11},
};

const char *const kSenderBlock[] = {"Text3", "Text4", "Text30", "Text66", "Text50"};
const char *const kRecipientBlock[] = {"Text25", "Text23", "Text2", "Text19", "Text65", "Text10"};
const std::vector<FontBlock> kBlocks = blocks::sfFontBlocks(kSenderBlock, kRecipientBlock, true);

} // namespace

const WaybillSpec &sfkd::waybill()
{
    // The `true` for sfFontBlocks(), the account keys and the sixth recipient caption "月结帐号"
    // belong together. layoutName is "sfsy" while the form is "sfkd", so the two names are not
    // interchangeable.
    static const WaybillSpec spec = [] {
        WaybillSpec s = blocks::spec("sfkd", QStringLiteral("顺丰速运"), true);
        s.carrier.fill = kFill;
        s.carrier.print = kPrint;
        s.layout.keys = kKeys;
        s.layout.senderRows = {"寄件公司", "联络人", "地址", "联系电话", "签收短信通知", "托寄物内容", "数量"};
        s.layout.recipientRows = {"收件公司", "地址", "地址二", "固定电话", "移动电话", "月结帐号"};
        s.extraHidden = kHidden;
        s.tab = kTab;
        s.tabCaptions = QStringLiteral(" 顺丰速运打印|顺丰速运打印设置");
        s.carrier.roles = blocks::roles("Text66", "Text65", true);
        s.carrier.enterChain = blocks::sfEnterChain();
        s.fontBlocks = kBlocks;
        s.keyOnActivation = {"Text57", "text64", QStringLiteral("text64")};
        s.layout.contentHead = QStringLiteral("内容");
        s.layoutName = "sfsy";
        return s;
    }();
    return spec;
}

sfkd::sfkd(Platform &platform, QWidget *parent) : WaybillForm(platform, waybill(), parent) {}

} // namespace mq
