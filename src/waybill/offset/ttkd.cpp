#include "waybill/offset/ttkd.h"
#include "waybill/core/splitaddress.h"
#include "ui/controls.h"
#include "waybill/core/carrierfill.h"

namespace mq {

namespace {

using S = Source;
// Both mobiles; no print adjustment.
const std::vector<FillEntry> kFill = joinFill({senderFill(), recipientFill()},
                                              {{S::Sender, "sj", "Text53"}, {S::Customer, "sj", "Text24"}});

const BoxCopy kSenderBlock[] = {{"Text30", "Text12"}, {"Text3", "Text13"}, {"Text4", "Text11"}};

const PrintField kPrint[] = {
    {"Text4", "text58", 1995, "text18", 1824, 11},  {"Text50", "text19", 5415, "text18", 1824, 11},
    {"Text3", "text42", 2280, "text43", 2280, 11},  {"Text30", "text20", 1995, "text21", 2850, 11},
    {"Text53", "text57", 1995, "text55", 3705, 11}, {"Text9", "text44", 4560, "text55", 3705, 11},
    {"Text23", "text76", 7410, "text18", 1824, 11}, {"Text32", "text77", 10260, "text18", 1824, 11},
    {"Text25", "text79", 7980, "text43", 2280, 11}, {"Text2", "text78", 7410, "text21", 2850, 11},
    {"Text48", "text78", 7410, "text83", 3135, 11}, {"Text24", "text80", 7410, "text55", 3705, 11},
    {"Text10", "text80", 9975, "text55", 3705, 11}, {"Text15", "text51", 2850, "text59", 4275, 11},
    {"Text86", "text82", 2850, "text59", 5700, 11}, {"Text17", "text61", 1710, "text67", 5985, 9},
    {"Text16", "text74", 1995, "text75", 6270, 9},  {"Text46", "text74", 2565, "text75", 6270, 9},
    {"Text47", "text74", 2964, "text75", 6270, 9},
};

// In file order; the overall offset last.
const LayoutKey kKeys[] = {
    {"text58", "Text40", Side::Sender, 0, Column::LeftRight},   {"text18", "Text54", Side::Sender, 0, Column::UpDown},
    {"text19", "Text62", Side::Sender, 1, Column::LeftRight},   {"text20", "Text63", Side::Sender, 2, Column::LeftRight},
    {"text21", "Text56", Side::Sender, 2, Column::UpDown},      {"text42", "Text64", Side::Sender, 3, Column::LeftRight},
    {"text43", "Text60", Side::Sender, 3, Column::UpDown},      {"text44", "Text27", Side::Sender, 4, Column::LeftRight},
    {"text55", "Text28", Side::Sender, 4, Column::UpDown},      {"text57", "Text66", Side::Sender, 5, Column::LeftRight},
    {"text51", "Text68", Side::Sender, 6, Column::LeftRight},   {"text59", "Text69", Side::Sender, 6, Column::UpDown},
    {"text61", "Text70", Side::Sender, 8, Column::LeftRight},   {"text67", "Text71", Side::Sender, 8, Column::UpDown},
    {"text74", "Text72", Side::Sender, 9, Column::LeftRight},   {"text75", "Text73", Side::Sender, 9, Column::UpDown},
    {"text76", "Text29", Side::Recipient, 0, Column::LeftRight}, {"text77", "Text38", Side::Recipient, 1, Column::LeftRight},
    {"text78", "Text39", Side::Recipient, 2, Column::LeftRight}, {"text79", "Text41", Side::Recipient, 4, Column::LeftRight},
    {"text80", "Text65", Side::Recipient, 5, Column::LeftRight}, {"text82", "Text45", Side::Sender, 7, Column::LeftRight},
    {"text83", "Text81", Side::Recipient, 3, Column::UpDown},   {"text1", "Text84", Side::Sender, 10, Column::LeftRight},
    {"text31", "Text85", Side::Sender, 10, Column::UpDown},
};

using namespace ctl;
constexpr int kRowTop = 3120, kRowStep = 480;
constexpr int kLeftLabel = 240, kLeftBox = 1260, kRightLabel = 6120, kRightBox = 7140;
constexpr int row(int n) { return kRowTop + (n - 1) * kRowStep; }

const ControlSpec kTab[] = {
    {Kind::Label, "Label1", QStringLiteral("天天快递"), 240, 120, 3600, 420, nullptr, "仿宋_GB2312", 15.75, Bold},
    label("Label11", QStringLiteral("网址："), 6600, 240, 735),
    label("Label12", QString(), 7335, 240, 4200, 255, Blue | Underlined),
    label("Label13", QStringLiteral("请输入收件人公司名称"), 240, 780, 2175),
    box("Text26", 2460, 720, 2400),
    button("Command10", QStringLiteral("简码查找(&J)"), 4980, 690, 1335, 375),
    button("Command5", QStringLiteral("查找(&F)"), 6420, 690, 1095, 375),
    button("Command1", QStringLiteral("刷新(&R)"), 7620, 690, 1095, 375),
    button("Command4", QStringLiteral("选择(&S)"), 8820, 690, 1095, 375),
    button("Command2", QStringLiteral("网页录入(&L)"), 10020, 690, 1455, 375),
    grid("DataGrid1", 240, 1200, 6600, 1800),
    {Kind::Option, "Option1", QStringLiteral("打印本司信息"), 7080, 1440, 1935, 300},
    {Kind::Option, "Option2", QStringLiteral("不打印本司信息"), 7080, 1920, 2175, 300},
    // Row 1: contacts, origin and destination.
    label("Label2", QStringLiteral("寄件人姓名"), kLeftLabel, row(1) + 30, 975),
    box("Text4", kLeftBox, row(1), 1800),
    label("Label3", QStringLiteral("始发地"), 3180, row(1) + 30, 735),
    box("Text50", 3960, row(1), 1800),
    label("Label14", QStringLiteral("收件人姓名"), kRightLabel, row(1) + 30, 975),
    box("Text23", kRightBox, row(1), 1800),
    label("Label15", QStringLiteral("目的地"), 9060, row(1) + 30, 735),
    box("Text32", 9840, row(1), 1800),
    // Rows 2 to 4: companies, addresses, the address's second line.
    label("Label5", QStringLiteral("单位名称"), kLeftLabel, row(2) + 30, 975),
    box("Text3", kLeftBox, row(2), 4500),
    label("Label17", QStringLiteral("单位名称"), kRightLabel, row(2) + 30, 975),
    box("Text25", kRightBox, row(2), 4500),
    label("Label4", QStringLiteral("寄件地址"), kLeftLabel, row(3) + 30, 975),
    box("Text30", kLeftBox, row(3), 4500),
    label("Label16", QStringLiteral("收件地址"), kRightLabel, row(3) + 30, 975),
    box("Text2", kRightBox, row(3), 4500),
    box("Text48", kRightBox, row(4), 4500, 315, Hidden),
    // Row 4 (sender) and 5 (recipient): phone lines and mobiles.
    label("Label6", QStringLiteral("固定电话"), kLeftLabel, row(4) + 30, 975),
    box("Text9", kLeftBox, row(4), 1800),
    label("Label21", QStringLiteral("手机"), 3180, row(4) + 30, 735),
    box("Text53", 3960, row(4), 1800),
    label("Label18", QStringLiteral("电话"), kRightLabel, row(5) + 30, 975),
    box("Text10", kRightBox, row(5), 1800),
    label("Label22", QStringLiteral("手机"), 9060, row(5) + 30, 735),
    box("Text24", 9840, row(5), 1800),
    // Row 5: item name and quantity.
    label("Label7", QStringLiteral("内件名："), kLeftLabel, row(5) + 30, 975),
    box("Text15", kLeftBox, row(5), 2400),
    button("Command8", QStringLiteral("…"), 3720, row(5), 375, 315),
    label("Label23", QStringLiteral("数量"), 4200, row(5) + 30, 495),
    box("Text86", 4740, row(5), 1020),
    // Row 6: the signature and its switch; print and exit.
    label("Label8", QStringLiteral("寄件人签名："), kLeftLabel, row(6) + 30, 1095),
    box("Text17", kLeftBox + 120, row(6), 1800),
    {Kind::Option, "Option3", QStringLiteral("打印签名"), 3300, row(6) - 60, 1335, 300},
    {Kind::Option, "Option4", QStringLiteral("不打印签名"), 3300, row(6) + 240, 1455, 300},
    button("Command3", QStringLiteral("打印(&P)"), kRightBox, row(6), 1215, 495),
    button("Command7", QStringLiteral("退出(&X)"), 8520, row(6), 1215, 495),
    // Row 7: the date.
    box("Text16", kLeftBox, row(7) + 240, 735),
    label("Label9", QStringLiteral("年"), 2040, row(7) + 270, 255),
    box("Text46", 2340, row(7) + 240, 495),
    label("Label10", QStringLiteral("月"), 2880, row(7) + 270, 255),
    box("Text47", 3180, row(7) + 240, 495),
    label("Label19", QStringLiteral("日"), 3720, row(7) + 270, 255),
};

// Hidden boxes: the switches' copies, the phone parts, province and city, the
// picked company.
const char *const kHidden[] = {"Text7",  "Text49", "Text11", "Text12", "Text13", "Text33", "Text34",
                               "Text35", "Text5",  "Text22", "Text6",  "Text8",  "Text36", "Text37"};

const char *const kReadOnly[] = {"Text4", "Text3", "Text30"};

// The family's boxes, but Text48 holds the address's second line: no hour.
constexpr CarrierRoles kRoles = [] {
    CarrierRoles r = withStoDate(withStoOrigin(stoTabRoles()), nullptr);
    r.recipientAddressLine2 = "Text48";
    return r;
}();

} // namespace

const WaybillSpec &ttkd::waybill()
{
    static const WaybillSpec spec = [] {
        WaybillSpec s{.carrier = {.formName = "ttkd",
                                  .caption = QStringLiteral("天天快递"),
                                  .roles = kRoles,
                                  .signature = kStoFamilySignature,
                                  .controls = kStoFamilyControls,
                                  .overallX = kUsualOverallX,
                                  .overallY = kUsualOverallY}};
        s.callerTag = QStringLiteral("天天快递");
        s.title = s.carrier.caption;
        s.usesPrintAdjustment = false;
        s.showsMobiles = false; // both mobiles stand in the tab, without the SMS tick
        s.carrier.fill = kFill;
        s.senderBlock = kSenderBlock;
        s.carrier.print = kPrint;
        s.layout.keys = kKeys;
        s.layout.senderRows = {"寄件人", "始发地", "地址", "单位名称", "联系电话", "手机", "内件名", "数量", "寄件人", "时间", "整体"};
        s.layout.recipientRows = {"收件人", "目的地", "地址", "地址二", "单位名称", "联系电话"};
        s.layout.recipientUpDown = true;
        s.extraHidden = kHidden;
        s.tab = kTab;
        s.readOnly = kReadOnly;
        s.splitAddress = &splitAddress;
        s.splitAtLoad = true;
        return s;
    }();
    return spec;
}

ttkd::ttkd(Platform &platform, QWidget *parent) : WaybillForm(platform, waybill(), parent) {}

} // namespace mq
