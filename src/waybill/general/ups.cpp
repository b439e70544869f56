#include "waybill/general/ups.h"
#include "ui/controls.h"

namespace mq {

namespace {

using namespace ctl;

const ControlSpec kControls[] = {
    {Kind::Label, "Label1", QStringLiteral("ups"), 120, 120, 1200, 420, nullptr, "仿宋_GB2312", 15.75, Bold},
    label("Label2", QStringLiteral("请输入收件人公司名称"), 240, 720, 2040),
    box("Text27", 2280, 600, 2295, 375),
    button("Command4", QStringLiteral("简称查找(&J)"), 4560, 480, 1335, 495),
    button("Command5", QStringLiteral("查找(&F)"), 5880, 480, 1095, 495),
    button("Command1", QStringLiteral("刷新(&R)"), 6960, 480, 1095, 495),
    button("Command2", QStringLiteral("选择(&S)"), 8040, 480, 975, 495),
    grid("DataGrid1", 120, 1080, 5175, 1575),
    // The sender.
    label("Label7", QStringLiteral("邮政编码"), 240, 4680, 840),
    // The recipient.
    label("Label14", QStringLiteral("邮政编码"), 240, 7200, 840),
    button("Command3", QStringLiteral("打印(&P)"), 6240, 3960, 1095, 495),
    button("Command7", QStringLiteral("退出(&X)"), 6240, 4680, 1095, 495),
};

// The labels stand where the form has them, at or below their boxes' tops.
const LabelledBox kBoxes[] = {
    {"Label3", QStringLiteral("寄件人姓名"), 240, "Text4", 1200, 2880, 975, 375, ReadOnly, 0},
    {"Label4", QStringLiteral("电话"), 2400, "Text28", 3240, 2880, 2055, 375, 0, 120},
    {"Label5", QStringLiteral("公司名称"), 240, "Text3", 1440, 3480, 3045, 375, ReadOnly, 120},
    {"Label6", QStringLiteral("地址"), 240, "Text30", 1080, 3960, 4245, 375, ReadOnly, 120},
    {"Label8", QStringLiteral("国家"), 3360, "Text26", 3840, 4560, 1455, 375, 0, 0},
    {"Label9", QStringLiteral("收件人姓名"), 240, "Text23", 1200, 5160, 885, 375, ReadOnly, 0},
    {"Label10", QStringLiteral("电话号码"), 2280, "Text29", 3240, 5160, 2055, 375, 0, 0},
    {"Label11", QStringLiteral("收件单位名称"), 240, "Text25", 1440, 5760, 2925, 375, ReadOnly, 0},
    {"Label13", QStringLiteral("详细地址"), 240, "Text2", 1080, 6360, 4245, 375, ReadOnly, 120},
    {"Label15", QStringLiteral("国家"), 3240, "Text37", 3720, 7200, 1455, 375, 0, 0},
};

const int kRows[] = {3360, 5040, 5640};

using S = Source;
const FillEntry kFill[] = {{S::Sender, "dhhqh", "Text26"}, {S::Customer, "dhhqh", "Text37"}};

const PrintField kPrint[] = {
    {"Text4", nullptr, 1458, nullptr, 933, 9},   {"Text28", nullptr, 3790, nullptr, 933, 9},
    {"Text3", nullptr, 1458, nullptr, 1632, 9},  {"Text30", nullptr, 1458, nullptr, 2157, 9},
    {"Text9", nullptr, 2324, nullptr, 2600, 9},  {"Text10", nullptr, 2524, nullptr, 2600, 9},
    {"Text11", nullptr, 2724, nullptr, 2600, 9}, {"Text12", nullptr, 2924, nullptr, 2600, 9},
    {"Text13", nullptr, 3124, nullptr, 2600, 9}, {"Text14", nullptr, 3324, nullptr, 2600, 9},
    {"Text26", nullptr, 4464, nullptr, 2600, 9}, {"Text23", nullptr, 1458, nullptr, 3498, 9},
    {"Text29", nullptr, 3790, nullptr, 3498, 9}, {"Text25", nullptr, 1458, nullptr, 4314, 9},
    {"Text2", nullptr, 1458, nullptr, 4840, 9},  {"Text15", nullptr, 2324, nullptr, 5200, 9},
    {"Text16", nullptr, 2524, nullptr, 5200, 9}, {"Text17", nullptr, 2724, nullptr, 5200, 9},
    {"Text18", nullptr, 2924, nullptr, 5200, 9}, {"Text19", nullptr, 3124, nullptr, 5200, 9},
    {"Text20", nullptr, 3324, nullptr, 5200, 9}, {"Text37", nullptr, 4464, nullptr, 5200, 9},
};

} // namespace

const InternationalSpec &ups::waybill()
{
    static const InternationalSpec spec{
        .formName = "ups",
        .caption = QStringLiteral("ups"),
        .controls = kControls,
        .boxes = kBoxes,
        .senderDigits = {9, 1080, 240, 4560, 255, 270},
        .recipientDigits = {15, 1080, 240, 7200, 255, 270},
        .mockup = {120, 2760, 5400, 7680, kRows, 2280, 2760, 3360},
        .fill = kFill,
        .print = kPrint,
        .paper = QStringLiteral("ups"),
        .site = SiteLabel::None,
        .lookup = InternationalWaybillForm::carrierLookup("Text27", QStringLiteral("ups")),
    };
    return spec;
}

ups::ups(Platform &platform, QWidget *parent) : InternationalWaybillForm(platform, waybill(), parent) {}

} // namespace mq
