#include "waybill/yunda/ydky.h"
#include "ui/controls.h"
#include "waybill/core/carrierfill.h"

namespace mq {

namespace {

using S = Source;
// The sender without province and city (this waybill has no origin).
const FillEntry kSender[] = {
    {S::Sender, "lxr", "Text4"},  {S::Sender, "lxr", "Text11"}, {S::Sender, "dhqh", "Text5"}, {S::Sender, "dh", "Text22"},
    {S::Sender, "gsmc", "Text3"}, {S::Sender, "gsmc", "Text13"}, {S::Sender, "dzh", "Text30"}, {S::Sender, "dzh", "Text12"},
};
// The recipient mobile is kept hidden for "电话处填手机(&T)".
const std::vector<FillEntry> kFill = joinFill({kSender, recipientFill(), adjustmentFill()}, {{S::Customer, "sj", "Text24"}});

const BoxCopy kSenderBlock[] = {{"Text30", "Text12"}, {"Text3", "Text13"}, {"Text4", "Text11"}};

const PrintField kPrint[] = {
    {"Text4", "text58", 1995, "text18", 1425, 11},  {"Text3", "text42", 1995, "text43", 1767, 11},
    {"Text30", "text20", 1425, "text21", 2280, 11}, {"Text9", "text44", 2280, "text55", 3591, 11},
    {"Text32", "text77", 7125, "text18", 1425, 11}, {"Text10", "text80", 9690, "text55", 1425, 11},
    {"Text25", "text79", 7125, "text43", 1767, 11}, {"Text2", "text78", 6555, "text21", 2280, 11},
    {"Text23", "text76", 7125, "text18", 3591, 11}, {"Text15", "text51", 3705, "text59", 5472, 11},
    {"Text16", "text74", 3078, "text75", 5871, 9},  {"Text46", "text74", 3705, "text75", 5871, 9},
    {"Text47", "text74", 3990, "text75", 5871, 9},  {"Text48", "text74", 4389, "text75", 5871, 9},
    {"Text17", "text61", 4959, "text67", 5301, 9},
};

// In file order. text19, text57, text82 and text83 move nothing here and have no
// box: they are written back as read.
const LayoutKey kKeys[] = {
    {"text58", "Text40", Side::Sender, 0, Column::LeftRight},    {"text18", "Text54", Side::Sender, 0, Column::UpDown},
    {"text19", nullptr, Side::Sender, 0, Column::LeftRight, KeyKind::Carried},
    {"text20", "Text63", Side::Sender, 2, Column::LeftRight},    {"text21", "Text56", Side::Sender, 2, Column::UpDown},
    {"text42", "Text64", Side::Sender, 3, Column::LeftRight},    {"text43", "Text60", Side::Sender, 3, Column::UpDown},
    {"text44", "Text27", Side::Sender, 4, Column::LeftRight},    {"text55", "Text28", Side::Sender, 4, Column::UpDown},
    {"text57", nullptr, Side::Sender, 0, Column::LeftRight, KeyKind::Carried},
    {"text51", "Text68", Side::Sender, 5, Column::LeftRight},    {"text59", "Text69", Side::Sender, 5, Column::UpDown},
    {"text61", "Text70", Side::Sender, 6, Column::LeftRight},    {"text67", "Text71", Side::Sender, 6, Column::UpDown},
    {"text74", "Text72", Side::Sender, 7, Column::LeftRight},    {"text75", "Text73", Side::Sender, 7, Column::UpDown},
    {"text76", "Text29", Side::Recipient, 0, Column::LeftRight}, {"text77", "Text38", Side::Recipient, 1, Column::LeftRight},
    {"text78", "Text39", Side::Recipient, 2, Column::LeftRight}, {"text79", "Text41", Side::Recipient, 3, Column::LeftRight},
    {"text80", "Text65", Side::Recipient, 4, Column::LeftRight},
    {"text82", nullptr, Side::Sender, 0, Column::LeftRight, KeyKind::Carried},
    {"text83", nullptr, Side::Sender, 0, Column::LeftRight, KeyKind::Carried},
};

using namespace ctl;

// Places as the Yunda form has them (left, top in twips). The title stands 120
// twips higher than there: its line in the face it is shown in is taller, and at
// 480 its foot would lie on the search box's top border (840).
const ControlSpec kTab[] = {
    {Kind::Label, "Label1", QStringLiteral("韵达快运"), 1800, 360, 3600, 420, nullptr, "仿宋_GB2312", 15.75, Bold},
    label("Label11", QStringLiteral("网址："), 5520, 600, 735),
    label("Label12", QString(), 6240, 600, 4200, 255, Blue | Underlined),
    label("Label13", QStringLiteral("请输入收件人公司名称"), 120, 900, 2175),
    box("Text26", 2280, 840, 2295, 375),
    button("Command10", QStringLiteral("简码查找(&J)"), 4560, 840, 1335, 495),
    button("Command5", QStringLiteral("查找(&F)"), 5880, 840, 1095, 495),
    button("Command1", QStringLiteral("刷新(&R)"), 6960, 840, 1095, 495),
    button("Command4", QStringLiteral("选择(&S)"), 8040, 840, 975, 495),
    button("Command2", QStringLiteral("网页录入(&L)"), 9000, 840, 1335, 495),
    grid("DataGrid1", 120, 1320, 5175, 1455),
    {Kind::Option, "Option1", QStringLiteral("打印本司信息"), 6360, 1440, 1935, 300},
    {Kind::Option, "Option2", QStringLiteral("不打印本司信息"), 6360, 1800, 2175, 300},
    // The sender half.
    label("Label2", QStringLiteral("寄件人姓名"), 360, 2910, 1035),
    box("Text4", 1440, 2880, 1815),
    label("Label5", QStringLiteral("单位名称"), 360, 3510, 855),
    box("Text3", 1200, 3480, 3855),
    label("Label4", QStringLiteral("寄件地址"), 480, 4260, 855),
    box("Text30", 480, 4560, 4575),
    label("Label6", QStringLiteral("电话"), 360, 5310, 495),
    box("Text9", 840, 5280, 2415),
    // The recipient half.
    label("Label15", QStringLiteral("目的地"), 5520, 2910, 735),
    box("Text32", 6240, 2880, 1335),
    label("Label18", QStringLiteral("电话"), 7680, 2910, 495),
    box("Text10", 8160, 2880, 2415),
    label("Label17", QStringLiteral("单位名称"), 5640, 3510, 855),
    box("Text25", 6480, 3480, 4095),
    label("Label16", QStringLiteral("收件地址"), 5400, 4260, 855),
    box("Text2", 5400, 4560, 5175),
    label("Label14", QStringLiteral("收件人姓名"), 5400, 5310, 975),
    box("Text23", 6360, 5280, 2415),
    // Item name, signature, date; print, exit and the mobile button.
    label("Label7", QStringLiteral("内件名："), 360, 5850, 855),
    box("Text15", 1200, 5820, 2295),
    button("Command8", QStringLiteral("…"), 3480, 5820, 375, 375),
    button("Command3", QStringLiteral("打印(&P)"), 5520, 6000, 1215, 495),
    button("Command7", QStringLiteral("退出(&X)"), 7080, 6000, 1095, 495),
    button("Command6", QStringLiteral("电话处填手机(&T)"), 8400, 6000, 1575, 495),
    label("Label8", QStringLiteral("寄件人签名："), 360, 6390, 1215),
    box("Text17", 1560, 6360, 1815),
    {Kind::Option, "Option3", QStringLiteral("打印签名"), 3480, 6360, 1335, 300},
    {Kind::Option, "Option4", QStringLiteral("不打印签名"), 3480, 6720, 1455, 300},
    box("Text16", 720, 6840, 615),
    label("Label9", QStringLiteral("年"), 1335, 6870, 225),
    box("Text46", 1560, 6840, 375),
    label("Label10", QStringLiteral("月"), 1935, 6870, 225),
    box("Text47", 2160, 6840, 375),
    label("Label19", QStringLiteral("日"), 2535, 6870, 225),
    box("Text48", 2760, 6840, 375),
    label("Label20", QStringLiteral("时"), 3135, 6870, 225),
};

// Hidden boxes: the switch's copies, the phone parts, province and city, the
// recipient mobile, the picked company, the print adjustment.
const char *const kHidden[] = {"Text7", "Text49", "Text11", "Text12", "Text13", "Text5",  "Text22",
                               "Text6", "Text8",  "Text36", "Text37", "Text24", "Text1", "Text31"};

// The record boxes take no typing.
const char *const kReadOnly[] = {"Text4", "Text3", "Text30", "Text25", "Text2", "Text23"};

} // namespace

const WaybillSpec &ydky::waybill()
{
    static const WaybillSpec spec = [] {
        WaybillSpec s{.carrier = {.formName = "ydky",
                                  .caption = QStringLiteral("韵达快运"),
                                  .roles = withStoDate(stoTabRoles(), "Text48"), // no origin on this waybill
                                  .signature = kStoFamilySignature,
                                  .controls = kStoFamilyControls.with({.copyMobile = "Command6"}),
                                  .overallX = kUsualOverallX,
                                  .overallY = kUsualOverallY}};
        s.callerTag = QStringLiteral("韵达快运");
        s.title = s.carrier.caption;
        s.showsMobiles = false;
        s.carrier.fill = kFill;
        s.senderBlock = kSenderBlock;
        s.carrier.print = kPrint;
        s.layout.keys = kKeys;
        s.layout.senderRows = {"寄件人", QString(), "地址", "单位名称", "联系电话", "内件名", "寄件人", "时间"};
        s.layout.recipientRows = {"收件人", "目的地", "地址", "单位名称", "联系电话"};
        s.extraHidden = kHidden;
        s.tab = kTab;
        s.readOnly = kReadOnly;
        s.activation.origin = false;
        return s;
    }();
    return spec;
}

ydky::ydky(Platform &platform, QWidget *parent) : WaybillForm(platform, waybill(), parent) {}

} // namespace mq
