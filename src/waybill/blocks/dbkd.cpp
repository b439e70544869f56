/*
 * Describes the 德邦快递 waybill, mostly by borrowing the SF layout's tab, first twenty keys, font
 * blocks and Enter chain. Its own parts are the print positions, the row captions and the hidden
 * boxes. waybill() joins them to the shared spec once, and the constructor gives that spec to
 * WaybillForm.
 */
#include "waybill/blocks/dbkd.h"
#include "waybill/blocks/blockfamily.h"

namespace mq {

namespace {

const std::vector<ControlSpec> kTab = blocks::sfLayoutTab(QStringLiteral("电话：95353"), false);

// The first `false` leaves out the mobile, in step with the tab, which has no Text10, and with the
// nullptr mobile role in waybill().
const std::vector<FillEntry> kFill = blocks::fill(false, true);

const char *const kHidden[] = {"Text5", "Text22", "Text6", "Text8", "Text7", "Text1", "Text31"};

using C = Column;
using K = KeyKind;
constexpr Side S = Side::Sender, R = Side::Recipient;


// In file order. "移动电话" and "签收短信通知" are kept but move nothing printed; the
// last four keys are kept as read (absent: empty).
const std::vector<LayoutKey> kKeys = blocks::sfLayoutKeys({
    {"text61", nullptr, S, 0, C::LeftRight, K::Text},
    {"text62", nullptr, S, 0, C::LeftRight, K::Text},
    {"text63", nullptr, S, 0, C::LeftRight, K::Text},
    {"text64", nullptr, S, 0, C::LeftRight, K::Text},
});

// The recipient's contact Text23 and phone Text65 both start at height 3770 but follow different
// keys, text41 and text44, so keeping them level means changing both. Contents and quantity share
// text46 and stay level by themselves.
const PrintField kPrint[] = {
    {"Text3", "text33", 1160, "text34", 1450, 11},  {"Text4", "text35", 1450, "text34", 1740, 11},
    {"Text30", "text36", 1160, "text37", 2320, 11}, {"Text66", "text38", 3480, "text39", 1740, 11},
    {"Text25", "text33", 1160, "text41", 3480, 11}, {"Text23", "text35", 1160, "text41", 3770, 11},
    {"Text2", "text36", 1160, "text43", 4350, 11},  {"Text19", "text36", 1160, "text56", 4640, 11},
    {"Text65", "text38", 3480, "text44", 3770, 11}, {"Text26", "text45", 1160, "text46", 5800, 11},
    {"Text27", "text47", 4640, "text46", 5800, 11},
};

const char *const kSenderBlock[] = {"Text3", "Text4", "Text30", "Text66"};
const char *const kRecipientBlock[] = {"Text25", "Text23", "Text2", "Text19", "Text65"};
const std::vector<FontBlock> kBlocks = blocks::sfFontBlocks(kSenderBlock, kRecipientBlock, false);

} // namespace

const WaybillSpec &dbkd::waybill()
{
    // The captions for the SMS notice and the mobile stay in the row lists because the shared keys
    // find their rows by position; without "签收短信通知", the contents key on row 5 would fall on "数量".
    static const WaybillSpec spec = [] {
        WaybillSpec s = blocks::spec("dbkd", QStringLiteral("德邦快递"), true);
        s.carrier.fill = kFill;
        s.carrier.print = kPrint;
        s.layout.keys = kKeys;
        s.layout.senderRows = {"寄件公司", "联络人", "地址", "联系电话", "签收短信通知", "托寄物内容", "数量"};
        s.layout.recipientRows = {"收件公司", "地址", "地址二", "固定电话", "移动电话"};
        s.extraHidden = kHidden;
        s.tab = kTab;
        s.tabCaptions = QStringLiteral(" 德邦快递打印|德邦快递打印设置");
        s.carrier.roles = blocks::roles("Text66", "Text65", false, nullptr); // no mobile box
        s.carrier.enterChain = blocks::sfEnterChain();
        s.fontBlocks = kBlocks;
        return s;
    }();
    return spec;
}

dbkd::dbkd(Platform &platform, QWidget *parent) : WaybillForm(platform, waybill(), parent) {}

} // namespace mq
