#include "waybill/blocks/sfkd2.h"
#include "ui/controls.h"
#include "waybill/blocks/blockfamily.h"

namespace mq {

namespace {

using namespace ctl;

const std::vector<ControlSpec> kTab = blocks::tab(
    QStringLiteral("电话：4008111111"), true,
    {
        label("Label17", QStringLiteral("单位名称"), 360, 3300, 735),
        box("Text3", 1080, 3240, 3045, 375, ReadOnly),
        label("Label1", QStringLiteral("联络人"), 4200, 3300, 615),
        box("Text4", 4920, 3240, 1215, 375, ReadOnly),
        label("Label15", QStringLiteral("区号"), 360, 3900, 375),
        box("Text5", 840, 3840, 735, 375, ReadOnly),
        label("Label16", QStringLiteral("联系电话"), 1680, 3900, 735),
        box("Text22", 2460, 3840, 1695, 375, ReadOnly),
        {Kind::CheckBox, "Check1", QStringLiteral("签收短信通知MSG"), 4320, 3840, 1815, 375},
        label("Label40", QStringLiteral("月结帐号"), 6960, 3240, 855),
        box("Text57", 6600, 3600, 1695, 495),
        label("Label4", QStringLiteral("地址"), 1320, 4500, 375),
        box("Text30", 1800, 4440, 4245, 375, ReadOnly),
        label("Label2", QStringLiteral("收件公司"), 360, 5100, 735, 255, Blue),
        box("Text25", 1080, 5040, 2930, 375, ReadOnly),
        label("Label19", QStringLiteral("联络人"), 4200, 5100, 615, 255, Blue),
        box("Text23", 4920, 5040, 1245, 375, ReadOnly),
        label("Label3", QStringLiteral("区号"), 360, 5700, 375, 255, Blue),
        box("Text6", 840, 5640, 735, 375, ReadOnly),
        label("Label20", QStringLiteral("固定电话"), 1680, 5700, 735, 255, Blue),
        box("Text8", 2460, 5640, 1695, 375, ReadOnly),
        box("Text65", 5400, 2640, 2535, 375),
        label("Label14", QStringLiteral("地址"), 480, 6300, 375, 255, Blue),
        box("Text2", 960, 6240, 4725, 375, ReadOnly),
        box("Text19", 720, 6720, 3615, 375, Hidden),
        label("Label8", QStringLiteral("托寄物内容"), 480, 7260, 975, 255, Blue),
        box("Text26", 480, 7560, 2175, 375),
        button("Command6", QStringLiteral("…"), 2640, 7560, 375, 375),
        label("Label9", QStringLiteral("数量"), 3480, 7620, 375),
        box("Text27", 3960, 7560, 1935, 375),
        button("Command3", QStringLiteral("打印(&P)"), 9000, 4320, 1215, 495),
        button("Command7", QStringLiteral("退出(&X)"), 9000, 5040, 1215, 495),
        button("Command1", QStringLiteral("收件人电话改手机"), 6360, 6240, 1935, 495),
    });

const std::vector<FillEntry> kFill = blocks::fill(true, false);

const char *const kHidden[] = {"Text10", "Text7", "Text50"};

using C = Column;
using K = KeyKind;
constexpr Side S = Side::Sender, R = Side::Recipient;

// Read in this order ("text69" and "text70", the "整体" boxes as typed, are only
// written); the overall offset is "text1" and "text31".
const LayoutKey kKeys[] = {
    {"text33", "Text9", S, 0, C::LeftRight},      {"text34", "Text11", S, 0, C::UpDown},
    {"text35", "Text12", S, 1, C::LeftRight},     {"text36", "Text13", S, 2, C::LeftRight},
    {"text37", "Text14", S, 2, C::UpDown},        {"text38", "Text15", S, 3, C::LeftRight},
    {"text39", "Text16", S, 3, C::UpDown},        {"text40", "Text17", R, 4, C::UpDown},
    {"text41", "Text18", R, 0, C::UpDown},        {"text43", "Text20", R, 1, C::UpDown},
    {"text44", "Text24", R, 3, C::UpDown},        {"text45", "Text28", S, 6, C::LeftRight},
    {"text46", "Text29", S, 6, C::UpDown},        {"text47", "Text32", S, 7, C::UpDown},
    {"text42", "Combo1", S, 1, C::Size, K::Size}, {"text48", "Combo2", S, 6, C::Size, K::Size},
    {"text49", "Combo3", R, 1, C::Size, K::Size}, {"text53", "Text51", S, 5, C::LeftRight},
    {"text54", "Text52", S, 5, C::UpDown},        {"text56", "Text55", R, 2, C::UpDown},
    {"text61", "Text58", R, 5, C::LeftRight},     {"text62", "Text59", R, 5, C::UpDown},
    {"text63", "Combo4", R, 5, C::Size, K::Size}, {"text64", "Text60", R, 5, C::Content, K::Text},
    {"text68", "Text67", S, 4, C::LeftRight},     {"text69", nullptr, S, 0, C::LeftRight, K::WriteOnly},
    {"text70", nullptr, S, 0, C::LeftRight, K::WriteOnly}, {"text1", "Text69", S, 8, C::LeftRight},
    {"text31", "Text70", S, 8, C::UpDown},
};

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

const WaybillSpec &sfkd2::waybill()
{
    static const WaybillSpec spec = [] {
        WaybillSpec s = blocks::spec("sfkd2", QStringLiteral("顺丰速运二"), true);
        s.usesPrintAdjustment = false;
        s.carrier.controls.copyMobile = "Command1";
        s.carrier.fill = kFill;
        s.carrier.print = kPrint;
        s.layout.keys = kKeys;
        s.layout.senderRows = {"寄件公司", "联络人", "地址", "区号", "联系电话", "签收短信通知", "托寄物内容", "数量", "整体"};
        s.layout.recipientRows = {"收件公司", "地址", "地址二", "区号", "固定电话", "月结帐号"};
        s.extraHidden = kHidden;
        s.tab = kTab;
        s.tabCaptions = QStringLiteral(" 顺丰速运打印|顺丰速运打印设置");
        s.carrier.roles = blocks::roles(nullptr, "Text65", true);
        s.carrier.enterChain = kEnter;
        s.fontBlocks = kBlocks;
        s.layout.recipientSide.leftRight = QStringLiteral("左右");
        s.keyOnActivation = {"Text57", "text64", QStringLiteral("text64")};
        s.layout.contentHead = QStringLiteral("内容");
        s.layoutName = "sfsy2";
        return s;
    }();
    return spec;
}

sfkd2::sfkd2(Platform &platform, QWidget *parent) : WaybillForm(platform, waybill(), parent) {}

} // namespace mq
