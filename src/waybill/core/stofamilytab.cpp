/*
 * Lists the controls of a waybill tab for a family of carrier windows, taking the title and the
 * optional parts from the WaybillSpec. A fixed list comes first; the mobile boxes, the copy-mobile
 * button and the hidden boxes are then appended to it. Nothing is created here: the result is a
 * plain list of descriptions, each assigned to the same page. The search area at the top is placed
 * by plain numbers, while the form below it hangs on row() and four column constants.
 */
#include "waybill/core/stofamilytab.h"
#include "ui/controls.h"

namespace mq {

namespace {

constexpr const char *kPage = kWaybillTabPage;
// The grid above ends at 1200 + 1800 = 3000, so the first row starts 120 below it. A lower kRowTop
// or a taller grid uses up that gap.
constexpr int kRowTop = 3120, kRowStep = 480;
// Both halves put the box 1020 to the right of its label, which leaves room for the 975-wide
// labels.
constexpr int kLeftLabel = 240, kLeftBox = 1260, kRightLabel = 6120, kRightBox = 7140;

// Rows count from 1: row(1) is 3120, row(4) is 4560 and row(7) is 6000. Labels are set 30 lower
// than their boxes.
constexpr int row(int n) { return kRowTop + (n - 1) * kRowStep; }

// Hidden boxes every window of the family has.
const char *const kCommonHidden[] = {"Text7",  "Text49", "Text11", "Text12", "Text13", "Text33", "Text34",
                                     "Text35", "Text5",  "Text22", "Text6",  "Text8",  "Text36", "Text37"};

} // namespace

std::vector<ControlSpec> stoFamilyTab(const WaybillSpec &spec)
{
    using namespace ctl;
    // Narrows the two phone boxes of row 4 to make room for the mobiles appended further down; the
    // two places must agree.
    const bool m = spec.showsMobiles;
    // Row 6 holds two options, one above the other: they start at 5460 and 5760 and the second
    // ends at 6060, past the start of row 7. The date controls therefore sit 240 or more below
    // row(7), from 6240 on.
    std::vector<ControlSpec> c = {
        in(kPage, {Kind::Label, "Label1", spec.title, 240, 120, 3600, 420, nullptr, "仿宋_GB2312", 15.75, Bold}),
        in(kPage, label("Label11", QStringLiteral("网址："), 6600, 240, 735)),
        in(kPage, label("Label12", QString(), 7335, 240, 4200, 255, Blue | Underlined)),
        in(kPage, label("Label13", QStringLiteral("请输入收件人公司名称"), 240, 780, 2175)),
        in(kPage, box("Text26", 2460, 720, 2400)),
        in(kPage, button("Command10", QStringLiteral("简码查找(&J)"), 4980, 690, 1335, 375)),
        in(kPage, button("Command5", QStringLiteral("查找(&F)"), 6420, 690, 1095, 375)),
        in(kPage, button("Command1", QStringLiteral("刷新(&R)"), 7620, 690, 1095, 375)),
        in(kPage, button("Command4", QStringLiteral("选择(&S)"), 8820, 690, 1095, 375)),
        in(kPage, button("Command2", QStringLiteral("网页录入(&L)"), 10020, 690, 1455, 375)),
        in(kPage, grid("DataGrid1", 240, 1200, 6600, 1800)),
        in(kPage, {Kind::Option, "Option1", QStringLiteral("打印本司信息"), 7080, 1440, 1935, 300}),
        in(kPage, {Kind::Option, "Option2", QStringLiteral("不打印本司信息"), 7080, 1920, 2175, 300}),
        // Row 1: contacts, origin and destination.
        in(kPage, label("Label2", QStringLiteral("寄件人姓名"), kLeftLabel, row(1) + 30, 975)),
        in(kPage, box("Text4", kLeftBox, row(1), 1800, 315, ReadOnly)),
        in(kPage, label("Label3", QStringLiteral("始发地"), 3180, row(1) + 30, 735)),
        in(kPage, box("Text50", 3960, row(1), 1800)),
        in(kPage, label("Label14", QStringLiteral("收件人姓名"), kRightLabel, row(1) + 30, 975)),
        in(kPage, box("Text23", kRightBox, row(1), 1800)),
        in(kPage, label("Label15", QStringLiteral("目的地"), 9060, row(1) + 30, 735)),
        in(kPage, box("Text32", 9840, row(1), 1800)),
        // Rows 2 and 3: addresses and companies.
        in(kPage, label("Label4", QStringLiteral("寄件地址"), kLeftLabel, row(2) + 30, 975)),
        in(kPage, box("Text30", kLeftBox, row(2), 4500, 315, ReadOnly)),
        in(kPage, label("Label16", QStringLiteral("收件地址"), kRightLabel, row(2) + 30, 975)),
        in(kPage, box("Text2", kRightBox, row(2), 4500)),
        in(kPage, label("Label5", QStringLiteral("单位名称"), kLeftLabel, row(3) + 30, 975)),
        in(kPage, box("Text3", kLeftBox, row(3), 4500, 315, ReadOnly)),
        in(kPage, label("Label17", QStringLiteral("单位名称"), kRightLabel, row(3) + 30, 975)),
        in(kPage, box("Text25", kRightBox, row(3), 4500)),
        // Row 4: phone lines (and mobiles).
        in(kPage, label("Label6", QStringLiteral("电话"), kLeftLabel, row(4) + 30, 975)),
        in(kPage, box("Text9", kLeftBox, row(4), m ? 1400 : 3000)),
        in(kPage, label("Label18", QStringLiteral("电话"), kRightLabel, row(4) + 30, 975)),
        in(kPage, box("Text10", kRightBox, row(4), m ? 2200 : 4500)),
        // Row 5: item name; print and exit.
        in(kPage, label("Label7", QStringLiteral("内件名："), kLeftLabel, row(5) + 30, 975)),
        in(kPage, box("Text15", kLeftBox, row(5), 3600)),
        in(kPage, button("Command8", QStringLiteral("…"), 4920, row(5), 375, 315)),
        in(kPage, button("Command3", QStringLiteral("打印(&P)"), kRightBox, row(5), 1215, 495)),
        in(kPage, button("Command7", QStringLiteral("退出(&X)"), 8520, row(5), 1215, 495)),
        // Row 6: the signature and its switch.
        in(kPage, label("Label8", QStringLiteral("寄件人签名："), kLeftLabel, row(6) + 30, 1095)),
        in(kPage, box("Text17", kLeftBox + 120, row(6), 1800)),
        in(kPage, {Kind::Option, "Option3", QStringLiteral("打印签名"), 3300, row(6) - 60, 1335, 300}),
        in(kPage, {Kind::Option, "Option4", QStringLiteral("不打印签名"), 3300, row(6) + 240, 1455, 300}),
        // Row 7: the date.
        in(kPage, box("Text16", kLeftBox, row(7) + 240, 735)),
        in(kPage, label("Label9", QStringLiteral("年"), 2040, row(7) + 270, 255)),
        in(kPage, box("Text46", 2340, row(7) + 240, 495)),
        in(kPage, label("Label10", QStringLiteral("月"), 2880, row(7) + 270, 255)),
        in(kPage, box("Text47", 3180, row(7) + 240, 495)),
        in(kPage, label("Label19", QStringLiteral("日"), 3720, row(7) + 270, 255)),
        in(kPage, box("Text48", 4020, row(7) + 240, 495)),
        in(kPage, label("Label20", QStringLiteral("时"), 4560, row(7) + 270, 255)),
    };
    // These fit the gaps left in row 4. On the left the phone ends at 1260 + 1400 = 2660, the
    // mobile runs from 2720 to 4120 and the tick box from 4180 to 6080, just short of the right
    // labels at 6120. On the right the phone ends at 9340 and the mobile at 9440 + 2200 = 11640,
    // level with the address box. Without showsMobiles none of the three is listed.
    if (m) {
        c.push_back(in(kPage, box("Text53", 2720, row(4), 1400)));
        c.push_back(in(kPage, {Kind::CheckBox, "Check8", QStringLiteral("MSG签收短信通知"), 4180, row(4), 1900, 315}));
        c.push_back(in(kPage, box("Text24", 9440, row(4), 2200)));
    }
    // Depends on the carrier's controls, not on showsMobiles, so a spec must keep the two in step
    // itself. The button starts at 9900, clear of Command7, which ends at 9735.
    if (spec.carrier.controls.copyMobile)
        c.push_back(in(kPage, button("Command6", QStringLiteral("电话处填手机(&T)"), 9900, row(5), 1935, 495)));
    // Hidden boxes hold values that other code reads by name, such as the copies a sender block is
    // restored from. The spec's extraHidden is not read here.
    for (const char *name : kCommonHidden)
        c.push_back(in(kPage, hiddenBox(name)));
    return c;
}


} // namespace mq
