#include "waybill/blocks/sfkd.h"
#include "waybill/blocks/blockfamily.h"

namespace mq {

namespace {

const std::vector<ControlSpec> kTab = blocks::sfLayoutTab(QStringLiteral("电话：4008111111"), true);

const std::vector<FillEntry> kFill = blocks::fill(true, true);

const char *const kHidden[] = {"Text5", "Text22", "Text6", "Text8", "Text7", "Text50", "Text1", "Text31"};

using C = Column;
using K = KeyKind;
constexpr Side S = Side::Sender, R = Side::Recipient;


// In file order: the SF keys, then the account number's.
const std::vector<LayoutKey> kKeys = blocks::sfLayoutKeys({
    {"text61", "Text58", R, 5, C::LeftRight},
    {"text62", "Text59", R, 5, C::UpDown},
    {"text63", "Combo4", R, 5, C::Size, K::Size},
    {"text64", "Text60", R, 5, C::Content, K::Text},
});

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
const char *const kContentsBlock[] = {"Text26", "Text27"};
const char *const kAccountBlock[] = {"Text57"};
const FontBlock kBlocks[] = {
    {"text42", QStringLiteral("寄件人"), kSenderBlock},
    {"text49", QStringLiteral("收件人"), kRecipientBlock},
    {"text48", QStringLiteral("托寄物内容"), kContentsBlock},
    {"text63", QStringLiteral("月结帐号"), kAccountBlock},
};

const EnterStep kEnter[] = {{"Text26", "Text27"}, {"Text27", "Command3"}};

} // namespace

const WaybillSpec &sfkd::waybill()
{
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
        s.carrier.enterChain = kEnter;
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
