#pragma once
#include "ui/controls.h"
#include "waybill/core/fixedlayoutspec.h"
#include <vector>

// Short forms for the control tables of the fixed-layout windows, and the pieces
// that several of them show alike.
namespace mq::ctl {

inline ControlSpec check(const char *name, const QString &caption, int left, int top, int width, int height = 255)
{
    return {Kind::CheckBox, name, caption, left, top, width, height};
}

inline ControlSpec option(const char *name, const QString &caption, int left, int top, int width, int height = 255)
{
    return {Kind::Option, name, caption, left, top, width, height};
}

// The signature switch beside the sender's signature box in the row at `top`:
// "打印签名" (Option3) and "不打印签名" (Option4) right under it, the pair raised a
// little so that "不打印签名" stands clear of the box in the next row.
inline ControlSpec printSignatureOption(int top)
{
    return option("Option3", QStringLiteral("打印签名"), 3840, top - 90, 1575);
}
inline ControlSpec noSignatureOption(int top)
{
    return option("Option4", QStringLiteral("不打印签名"), 3840, top + 165, 1815);
}

// The declared value in capitals: "保价金额：", the amount Text41 and "确定" (Command2)
// at `top`; below them the five capital cells Text27, Text28, Text29, Text38, Text39,
// each followed by its unit, then "(大写)"; the hidden work box Text45.
inline void addDeclaredValue(std::vector<ControlSpec> &c, int left, int top, int capitalsTop)
{
    c.push_back(label("Label40", QStringLiteral("保价金额："), left, top + 30, 975));
    c.push_back(box("Text41", left + 990, top, 900));
    c.push_back(button("Command2", QStringLiteral("确定"), left + 1950, top, 615, 315));
    const struct {
        const char *box, *unit;
        QString caption;
    } cells[] = {{"Text27", "Label41", QStringLiteral("万")}, {"Text28", "Label42", QStringLiteral("仟")},
                 {"Text29", "Label43", QStringLiteral("佰")}, {"Text38", "Label44", QStringLiteral("拾")},
                 {"Text39", "Label45", QStringLiteral("元")}};
    int x = left;
    for (const auto &cell : cells) {
        c.push_back(box(cell.box, x, capitalsTop, 375));
        c.push_back(label(cell.unit, cell.caption, x + 405, capitalsTop + 30, 255));
        x += 690;
    }
    c.push_back(label("Label46", QStringLiteral("(大写)"), x, capitalsTop + 30, 615));
    c.push_back(hiddenBox("Text45"));
}

// The boxes of the declared value above, for FixedLayoutSpec::capitals.
inline CapitalBoxes declaredValueBoxes()
{
    return {"Command2", "Text41", {"Text27", "Text28", "Text29", "Text38", "Text39"}, "Text45", "Text15"};
}

// The printable-height hint: "本面单高度为<cm>厘米，您系统的面单高度为", the value
// (Label38 unless the window names another, CarrierRoles::heightHint), "厘米", and
// below them the advice.
inline void addHeightHint(std::vector<ControlSpec> &c, const QString &paperCm, int left, int top,
                          const char *valueLabel = "Label38")
{
    c.push_back(label("Label39", QStringLiteral("本面单高度为") + paperCm + QStringLiteral("厘米，您系统的面单高度为"),
                      left, top, 3630));
    c.push_back(label(valueLabel, QString(), left + 3630, top, 555));
    c.push_back(label("Label32", QStringLiteral("厘米"), left + 4200, top, 435));
    c.push_back(label("Label37", QStringLiteral("如果采取连续打印请保证系统面单和本面单高度相等，调整方法见帮助"), left,
                      top + 300, 4800, 480));
}

// The web address: "网址：" (the label `caption`) and the label Label12
// (CarrierRoles::siteLabel) after it.
inline void addSiteLabel(std::vector<ControlSpec> &c, const char *caption, int left, int top)
{
    c.push_back(label(caption, QStringLiteral("网址："), left, top, 615));
    c.push_back(label("Label12", QString(), left + 615, top, 3600, 255, Blue | Underlined));
}

// The row of a fixed-layout window's row `n` on the form mock-up (1-based).
constexpr int fixedRow(int n)
{
    return 3120 + (n - 1) * 420;
}

// The first three rows of the mock-up: contacts with origin and destination, the
// companies, the addresses (the recipient's second line below it, hidden), sender
// on the left and recipient on the right. Captions and the boxes that differ are
// the window's.
struct PartyRows {
    QString senderContact, origin, recipientContact, destination, senderCompany, recipientCompany, senderAddress,
        recipientAddress;
    const char *originBox, *line2Box;
};

inline void addParties(std::vector<ControlSpec> &c, const PartyRows &p)
{
    const int r1 = fixedRow(1), r2 = fixedRow(2), r3 = fixedRow(3);
    const ControlSpec rows[] = {
        label("Label2", p.senderContact, 240, r1 + 30, 975),   box("Text4", 1260, r1, 1500, 315, ReadOnly),
        label("Label3", p.origin, 2880, r1 + 30, 615),         box(p.originBox, 3540, r1, 1800),
        label("Label14", p.recipientContact, 6120, r1 + 30, 975), box("Text23", 7140, r1, 1500, 315, ReadOnly),
        label("Label15", p.destination, 8760, r1 + 30, 975),   box("Text32", 9780, r1, 1860),
        label("Label19", p.senderCompany, 240, r2 + 30, 975),   box("Text3", 1260, r2, 4500, 315, ReadOnly),
        label("Label17", p.recipientCompany, 6120, r2 + 30, 975), box("Text25", 7140, r2, 4500, 315, ReadOnly),
        label("Label4", p.senderAddress, 240, r3 + 30, 1335),  box("Text30", 1620, r3, 4140, 315, ReadOnly),
        label("Label16", p.recipientAddress, 6120, r3 + 30, 1335), box("Text2", 7500, r3, 4140, 315, ReadOnly),
        box(p.line2Box, 7500, r3 + 330, 4140, 315, Hidden),
    };
    c.insert(c.end(), std::begin(rows), std::end(rows));
}

// The lookup: "请输入收件人公司名称", the search box Text26, the initials search
// (`initials`), "查找(&F)" Command5, "刷新(&R)" Command1, "选择(&S)" Command4, where
// the window has it "网页录入(&L)" Command9, and the customer grid DataGrid1.
inline void addLookup(std::vector<ControlSpec> &c, const char *initials, bool webEntry)
{
    c.push_back(label("Label13", QStringLiteral("请输入收件人公司名称"), 240, 780, 2175));
    c.push_back(box("Text26", 2460, 720, 2400));
    c.push_back(button(initials, QStringLiteral("简码查找(&J)"), 4980, 690, 1335, 375));
    c.push_back(button("Command5", QStringLiteral("查找(&F)"), 6420, 690, 1095, 375));
    c.push_back(button("Command1", QStringLiteral("刷新(&R)"), 7620, 690, 1095, 375));
    c.push_back(button("Command4", QStringLiteral("选择(&S)"), 8820, 690, 1095, 375));
    if (webEntry)
        c.push_back(button("Command9", QStringLiteral("网页录入(&L)"), 10020, 690, 1455, 375));
    c.push_back(grid("DataGrid1", 240, 1200, 6600, 1800));
}

// The sender switch Option1/Option2 and the signature switch Option3/Option4.
inline void addSwitches(std::vector<ControlSpec> &c, const QString &signatureOn, const QString &signatureOff)
{
    c.push_back(option("Option1", QStringLiteral("打印本司信息"), 7080, 1260, 1935));
    c.push_back(option("Option2", QStringLiteral("不打印本司信息"), 7080, 1590, 2175));
    c.push_back(option("Option3", signatureOn, 9420, 1260, 2100));
    c.push_back(option("Option4", signatureOff, 9420, 1590, 2340));
}

// "文件"/"物品" (Check1, Check2) in the row `top`, "保价" (Check5) below them.
inline void addDocumentTicks(std::vector<ControlSpec> &c, int top, int insuredTop)
{
    c.push_back(check("Check1", QStringLiteral("文件"), 240, top, 735));
    c.push_back(check("Check2", QStringLiteral("物品"), 1020, top, 735));
    c.push_back(check("Check5", QStringLiteral("保价"), 240, insuredTop, 735));
}

// The item name Text15 with "…" (Command8) and the quantity Text40 in the row `top`.
inline void addItemRow(std::vector<ControlSpec> &c, int top)
{
    c.push_back(label("Label8", QStringLiteral("内 件 品 名"), 240, top + 30, 975));
    c.push_back(box("Text15", 1260, top, 2800));
    c.push_back(button("Command8", QStringLiteral("…"), 4080, top, 375, 315));
    c.push_back(label("Label9", QStringLiteral("数   量"), 4560, top + 30, 735));
    c.push_back(box("Text40", 5340, top, 900));
}

// "打印(&P)" Command3 and "退出(&X)" Command7 side by side.
inline void addPrintAndExit(std::vector<ControlSpec> &c, int left, int top)
{
    c.push_back(button("Command3", QStringLiteral("打印(&P)"), left, top, 1215, 495));
    c.push_back(button("Command7", QStringLiteral("退出(&X)"), left + 1380, top, 1215, 495));
}

// Hidden boxes by name.
inline void addHidden(std::vector<ControlSpec> &c, std::initializer_list<const char *> names)
{
    for (const char *n : names)
        c.push_back(hiddenBox(n));
}

// The six post-code digit boxes of one party in one row, one read-only digit each:
// the sender's Text9 to Text14, the recipient's Text15 to Text20, from `left`,
// `step` twips apart.
inline void addPostCodeDigits(std::vector<ControlSpec> &c, bool recipient, int left, int top, int step)
{
    static const char *const names[] = {"Text9",  "Text10", "Text11", "Text12", "Text13", "Text14",
                                        "Text15", "Text16", "Text17", "Text18", "Text19", "Text20"};
    for (int k = 0; k < 6; ++k)
        c.push_back(box(names[(recipient ? 6 : 0) + k], left + k * step, top, 255, 315, ReadOnly));
}

// A box with its caption to its left, on its text line.
inline void addCaptioned(std::vector<ControlSpec> &c, const char *labelName, const QString &caption, int left,
                         int top, int labelWidth, const char *boxName, int boxWidth, unsigned flags = 0)
{
    c.push_back(label(labelName, caption, left, top + 30, labelWidth));
    c.push_back(box(boxName, left + labelWidth, top, boxWidth, 315, flags));
}

// A box with its caption to its left, as a row of a table.
struct LabelledBox {
    const char *label;
    QString caption;
    int left, top;
    const char *box;
    int width;
    unsigned flags = 0;
    int labelWidth = 1095;
};

inline void addLabelledBoxes(std::vector<ControlSpec> &c, std::initializer_list<LabelledBox> boxes)
{
    for (const LabelledBox &b : boxes)
        addCaptioned(c, b.label, b.caption, b.left, b.top, b.labelWidth, b.box, b.width, b.flags);
}

// The names of a search row: its caption label, the search box, "简码查找(&J)",
// "刷新(&R)" and "选择(&S)" ("查找(&F)" is Command5 in every window).
struct SearchRowNames {
    const char *caption, *searchBox, *initials, *refresh, *pick;
};

// The search row at `top`: "请输入收件人公司名称", the search box, "简码查找(&J)",
// "查找(&F)", "刷新(&R)", "选择(&S)"; the customer grid DataGrid1 below it.
inline void addSearchRow(std::vector<ControlSpec> &c, const SearchRowNames &n, int top)
{
    c.push_back(label(n.caption, QStringLiteral("请输入收件人公司名称"), 240, top + 60, 2175));
    c.push_back(box(n.searchBox, 2460, top, 2400));
    c.push_back(button(n.initials, QStringLiteral("简码查找(&J)"), 4980, top - 30, 1335, 375));
    c.push_back(button("Command5", QStringLiteral("查找(&F)"), 6420, top - 30, 1095, 375));
    c.push_back(button(n.refresh, QStringLiteral("刷新(&R)"), 7620, top - 30, 1095, 375));
    c.push_back(button(n.pick, QStringLiteral("选择(&S)"), 8820, top - 30, 1095, 375));
    c.push_back(grid("DataGrid1", 240, top + 480, 6600, 1800));
}

} // namespace mq::ctl
