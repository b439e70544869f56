/*
 * Describes the 百世快运 waybill as tables and leaves the behaviour to WaybillForm. Strings tie the
 * tables together: a box name such as Text26 links the tab, the print list, the font blocks and
 * the Enter chain, while a key such as text45 links the layout settings to where a box prints.
 * waybill() lays these tables over the family's shared spec on its first call, and the constructor
 * passes the result to the base.
 */
#include "waybill/blocks/bsky.h"
#include "ui/controls.h"
#include "waybill/blocks/blockfamily.h"

namespace mq {

namespace {

using namespace ctl;

// The `true` puts the web entry button in the search row and has to agree with the `true` passed
// to blocks::spec() in waybill(), which sets up the buttons by number.
const std::vector<ControlSpec> kTab = blocks::tab(
    QStringLiteral("电话：4008856561"), true,
    {
        label("Label17", QStringLiteral("单位名称"), 360, 3300, 735),
        box("Text3", 1080, 3240, 3045, 375, ReadOnly),
        label("Label1", QStringLiteral("寄件人"), 4200, 3360, 615),
        box("Text4", 4920, 3240, 1215, 375, ReadOnly),
        label("Label4", QStringLiteral("详细地址"), 360, 3960, 735),
        box("Text30", 1200, 3840, 4245, 375, ReadOnly),
        label("Label15", QStringLiteral("联系电话"), 360, 4440, 735),
        box("Text66", 1200, 4440, 2895, 375),
        label("Label2", QStringLiteral("收件公司"), 360, 5100, 735, 255, Blue),
        box("Text25", 1080, 5040, 2930, 375, ReadOnly),
        label("Label19", QStringLiteral("收件人"), 4200, 5160, 615, 255, Blue),
        box("Text23", 4920, 5040, 1245, 375, ReadOnly),
        label("Label14", QStringLiteral("详细地址"), 360, 5760, 735, 255, Blue),
        box("Text2", 1080, 5640, 4725, 375, ReadOnly),
        box("Text19", 1080, 6120, 3615, 375, Hidden),
        label("Label3", QStringLiteral("固定电话"), 360, 6840, 735, 255, Blue),
        box("Text65", 1200, 6720, 2535, 375),
        label("Label20", QStringLiteral("移动电话"), 3840, 6840, 735, 255, Blue),
        box("Text10", 4800, 6720, 1335, 375, ReadOnly),
        label("Label8", QStringLiteral("托寄物内容"), 600, 7320, 975, 255, Blue),
        box("Text26", 480, 7560, 2175, 375),
        button("Command6", QStringLiteral("…"), 2640, 7560, 375, 375),
        button("Command3", QStringLiteral("打印(&P)"), 7080, 3240, 1215, 495),
        button("Command7", QStringLiteral("退出(&X)"), 7080, 4320, 1215, 495),
    });

const std::vector<FillEntry> kFill = blocks::fill(true, true);

// Boxes the tab does not lay out but the window still works with: the phone lines Text66 and
// Text65 are built from the area codes and numbers in Text5, Text22, Text6 and Text8, and the
// adjustment requested in kFill lands in Text1 and Text31.
const char *const kHidden[] = {"Text5", "Text22", "Text6", "Text8", "Text7", "Text1", "Text31"};

using C = Column;
using K = KeyKind;
// In the key table, the number after S or R counts from zero into senderRows or recipientRows in
// waybill(): text45 with S, 4 belongs to "托寄物内容". Inserting a caption there means renumbering the
// keys below it.
constexpr Side S = Side::Sender, R = Side::Recipient;

// In file order. Seven keys no field uses are kept as read (absent: empty).
const LayoutKey kKeys[] = {
    {"text33", "Text9", S, 0, C::LeftRight},      {"text34", "Text11", S, 0, C::UpDown},
    {"text35", "Text12", S, 1, C::LeftRight},     {"text36", "Text13", S, 2, C::LeftRight},
    {"text37", "Text14", S, 2, C::UpDown},        {"text38", "Text15", S, 3, C::LeftRight},
    {"text39", "Text16", S, 3, C::UpDown},        {"text40", "Text17", R, 4, C::UpDown},
    {"text41", "Text18", R, 0, C::UpDown},        {"text43", "Text20", R, 1, C::UpDown},
    {"text44", "Text24", R, 3, C::UpDown},        {"text45", "Text28", S, 4, C::LeftRight},
    {"text46", "Text29", S, 4, C::UpDown},        {"text47", nullptr, S, 0, C::LeftRight, K::Text},
    {"text42", "Combo1", S, 1, C::Size, K::Size}, {"text48", "Combo2", S, 4, C::Size, K::Size},
    {"text49", "Combo3", R, 1, C::Size, K::Size}, {"text53", nullptr, S, 0, C::LeftRight, K::Text},
    {"text54", nullptr, S, 0, C::LeftRight, K::Text}, {"text56", "Text55", R, 2, C::UpDown},
    {"text61", nullptr, S, 0, C::LeftRight, K::Text}, {"text62", nullptr, S, 0, C::LeftRight, K::Text},
    {"text63", nullptr, S, 0, C::LeftRight, K::Text}, {"text64", nullptr, S, 0, C::LeftRight, K::Text},
};

// Each entry names a box, then a key and base position across, then a key and base position down.
// Boxes sharing a key shift together: text36 moves Text30, Text2 and Text19 sideways, while text43
// and text56 set the heights of the two address lines separately, from 3944 and 4408.
const PrintField kPrint[] = {
    {"Text3", "text33", 1740, "text34", 1740, 11},  {"Text4", "text35", 4640, "text34", 1740, 11},
    {"Text30", "text36", 1740, "text37", 2088, 11}, {"Text66", "text38", 1450, "text39", 2900, 11},
    {"Text25", "text33", 1740, "text41", 3480, 11}, {"Text23", "text35", 4640, "text41", 3480, 11},
    {"Text2", "text36", 1740, "text43", 3944, 11},  {"Text19", "text36", 1740, "text56", 4408, 11},
    {"Text65", "text38", 1740, "text44", 4756, 11}, {"Text10", "text40", 4350, "text44", 4756, 11},
    {"Text26", "text45", 1740, "text46", 5394, 11},
};

const char *const kSenderBlock[] = {"Text3", "Text4", "Text30", "Text66"};
const char *const kRecipientBlock[] = {"Text25", "Text23", "Text2", "Text19", "Text65", "Text10"};
const char *const kContentsBlock[] = {"Text26"};
// Each of the eleven boxes in kPrint sits in exactly one block, so a newly printed box needs a
// place in one of these lists to follow a size key.
const FontBlock kBlocks[] = {
    {"text42", QStringLiteral("寄件人"), kSenderBlock},
    {"text49", QStringLiteral("收件人"), kRecipientBlock},
    {"text48", QStringLiteral("托寄物内容"), kContentsBlock},
};

const EnterStep kEnter[] = {{"Text26", "Command3"}};

} // namespace

const WaybillSpec &bsky::waybill()
{
    // Built once, on the first call. blocks::spec() has to come first because the later lines
    // replace some of its shared values; zeroWhenEmpty(false), for instance, drops Text32 and
    // leaves the thirteen offset boxes of text33 to text46.
    static const WaybillSpec spec = [] {
        WaybillSpec s = blocks::spec("bsky", QStringLiteral("百世快运"), true);
        s.carrier.fill = kFill;
        s.carrier.print = kPrint;
        s.layout.keys = kKeys;
        s.layout.senderRows = {"寄件公司", "联络人", "地址", "联系电话", "托寄物内容"};
        s.layout.recipientRows = {"收件公司", "地址", "地址二", "固定电话", "移动电话"};
        s.extraHidden = kHidden;
        s.tab = kTab;
        s.carrier.roles = blocks::roles("Text66", "Text65", false);
        s.carrier.enterChain = kEnter;
        s.fontBlocks = kBlocks;
        s.layout.zeroWhenEmpty = blocks::zeroWhenEmpty(false); // no "数量" box
        return s;
    }();
    return spec;
}

bsky::bsky(Platform &platform, QWidget *parent) : WaybillForm(platform, waybill(), parent) {}

} // namespace mq
