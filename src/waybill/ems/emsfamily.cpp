/*
 * Supplies the parts from which the EMS-type windows are assembled: a base spec, lookup, fill
 * entries, layout keys, row names and helpers that append controls to a tab. A window calls
 * emsFamilySpec() first and then sets its own tables on the result. The keys and row names for
 * sekd are derived from the EMS ones, so a change to kEmsKeys or emsSenderRows() reaches both
 * windows. Key rows are indexes into the row-name lists, which ties the two together.
 */
#include "waybill/ems/emsfamily.h"
#include "ui/controls.h"
#include "waybill/core/fixedlookup.h"

namespace mq {

namespace {

using S = Source;
const FillEntry kSenderFill[] = {
    {S::Sender, "lxr", "Text4"},  {S::Sender, "dhqh", "Text5"}, {S::Sender, "dh", "Text22"},
    {S::Sender, "gsmc", "Text3"}, {S::Sender, "dzh", "Text30"},
};
const FillEntry kRecipientFill[] = {
    {S::Customer, "lxr", "Text23"},  {S::Customer, "dhqh", "Text6"}, {S::Customer, "dh", "Text8"},
    {S::Customer, "gsmc", "Text25"}, {S::Customer, "dzh", "Text2"},
};

// In file order.
const LayoutKey kEmsKeys[] = {
    {"text37", "Text27", Side::Sender, 0, Column::LeftRight},    {"text38", "Text68", Side::Sender, 0, Column::UpDown},
    {"text39", "Text69", Side::Sender, 1, Column::LeftRight},    {"text40", "Text75", Side::Sender, 2, Column::LeftRight},
    {"text41", "Text76", Side::Sender, 2, Column::UpDown},       {"text45", "Text73", Side::Sender, 3, Column::LeftRight},
    {"text46", "Text74", Side::Sender, 3, Column::UpDown},       {"text47", "Text77", Side::Sender, 4, Column::LeftRight},
    {"text48", "Text78", Side::Sender, 4, Column::UpDown},       {"text49", "Text97", Side::Sender, 5, Column::LeftRight},
    {"text50", "Text98", Side::Sender, 5, Column::UpDown},       {"text1", "Text101", Side::Sender, 6, Column::LeftRight},
    {"text31", "Text102", Side::Sender, 6, Column::UpDown},      {"text53", "Text81", Side::Recipient, 0, Column::UpDown},
    {"text54", "Text89", Side::Recipient, 2, Column::UpDown},    {"text55", "Text87", Side::Recipient, 3, Column::UpDown},
    {"text56", "Text36", Side::Recipient, 4, Column::UpDown},    {"text57", "Text91", Side::Recipient, 5, Column::UpDown},
    {"text58", "Text51", Side::Sender, 7, Column::LeftRight},    {"text59", "Text52", Side::Sender, 7, Column::UpDown},
};

// The Sure window keeps these keys without showing them.
const char *const kSekdCarried[] = {"text47", "text48", "text56", "text57"};
// Index of "邮    编" in emsSenderRows(). It both renumbers the keys and removes the name, so it
// must follow if the rows are reordered.
constexpr int kPostCodeRow = 4;

// Works on a copy of kEmsKeys and keeps its order and length; keys are changed in place, never
// dropped.
std::vector<LayoutKey> sekdKeyTable()
{
    std::vector<LayoutKey> keys(std::begin(kEmsKeys), std::end(kEmsKeys));
    for (LayoutKey &k : keys) {
        // Names are compared by content with qstrcmp, as == would compare pointers. A match loses
        // its editor box and gets row 0, while its key, side and column stay.
        for (const char *carried : kSekdCarried)
            if (qstrcmp(k.key, carried) == 0)
                k = {k.key, nullptr, k.side, 0, k.column, KeyKind::Carried};
        // Carried keys have no editor and are passed over. The rest close the gap: text49 and
        // text50 go from row 5 to 4, text1 and text31 from 6 to 5, text58 and text59 from 7 to 6.
        // Recipient keys need no shift, because their dropped rows 4 and 5 were the last two.
        if (k.editor && k.side == Side::Sender && k.row > kPostCodeRow)
            --k.row;
    }
    return keys;
}

const EnterStep kEnterChain[] = {{"Text26", "Command3"}, {"Text27", "Command3"}};

} // namespace

LookupSpec emsLookup(const QString &callerTag, RefreshMode refresh, bool activationRefills)
{
    LookupSpec l = fixedLookup({"Text21", "Command9", "Command4", "Command2"}, callerTag, refresh, "Text26");
    l.initialsEmptyMessage = QStringLiteral("请输入公司名称的简码，如穆桥软件输入mqrj");
    l.activationRefills = activationRefills;
    return l;
}

// Fill, print table, layout keys, row names and tab are not set here; the calling window has to
// supply them.
WaybillSpec emsFamilySpec(const char *formName, const QString &caption, const QString &callerTag)
{
    WaybillSpec s{.carrier = {.formName = formName,
                              .caption = caption,
                              .roles = emsRoles(),
                              .signature = {.signature = "Text32", .signatureCopy = "Text4"},
                              .controls = kUsualControls,
                              .enterChain = kEnterChain,
                              .overallX = kUsualOverallX,
                              .overallY = kUsualOverallY},
                  .callerTag = callerTag};
    s.title = caption;
    s.showsMobiles = false;
    // The recipient keys in kEmsKeys are all of the UpDown column, so the editor needs that column
    // on the recipient side.
    s.layout.recipientUpDown = true;
    s.lookup = emsLookup(callerTag, RefreshMode::EmptyAndRefill);
    s.senderSwitch = false;
    s.activation = {.origin = false, .dates = false, .senderPhone = true, .recipientPhone = false};
    s.layout.recipientSide.heading = QStringLiteral("收  件  人");
    return s;
}

CarrierRoles emsRoles()
{
    return withCommonBoxes({.senderPhone = "Text28",
                            .recipientPhone = "Text29",
                            .itemName = "Text26",
                            .siteLabel = "Label12"});
}

std::span<const FillEntry> emsSenderFill() { return kSenderFill; }
std::span<const FillEntry> emsRecipientFill() { return kRecipientFill; }

std::span<const LayoutKey> emsKeys() { return kEmsKeys; }

// The returned span only points at the keys, so the table is a static: a plain local vector would
// be gone when the function returns.
std::span<const LayoutKey> sekdKeys()
{
    static const std::vector<LayoutKey> keys = sekdKeyTable();
    return keys;
}

QStringList emsSenderRows()
{
    return {"姓    名", "电    话", "单位名称", "地    址", "邮    编", "内件品名", "整体调整", "签名"};
}

// With the post code removed, row 4 reads "内件品名", which matches text49 and text50 after
// sekdKeyTable() has moved them.
QStringList sekdSenderRows()
{
    QStringList rows = emsSenderRows();
    rows.removeAt(kPostCodeRow);
    return rows;
}

QStringList emsRecipientRows()
{
    return {"姓    名", "电    话", "单位名称", "地    址", "地址二", "邮    编"};
}

QStringList sekdRecipientRows()
{
    // Keeps rows 0 to 3. The two names cut off are those of text56 and text57, which sekd carries
    // without an editor.
    return emsRecipientRows().mid(0, 4);
}

// ---- pieces of the waybill tabs ----

void addLabelledBox(std::vector<ControlSpec> &c, const char *label, const QString &caption, int labelLeft,
                    const char *box, int left, int top, int width, unsigned flags)
{
    // The caption sits 30 below the top of the box and ends 45 before its left edge: with 240 and
    // 1260 the width is 1260 - 240 - 45 = 975. `left` must exceed `labelLeft` by more than 45, or
    // no width remains.
    c.push_back(ctl::label(label, caption, labelLeft, top + 30, left - labelLeft - 45));
    c.push_back(ctl::box(box, left, top, width, 315, flags));
}

void addEmsHead(std::vector<ControlSpec> &c, const QString &title, bool webEntry)
{
    using namespace ctl;
    c.push_back({Kind::Label, "Label1", title, 240, 120, 5400, 420, nullptr, "仿宋_GB2312", 15.75, Bold});
    c.push_back(label("Label11", QStringLiteral("网址:"), 6600, 240, 735));
    // Created without text; emsRoles() names this label as the site label.
    c.push_back(label("Label12", QString(), 7335, 240, 4200, 255, Blue | Underlined));
    c.push_back(label("Label13", QStringLiteral("请输入收件人公司名称"), 240, 780, 2175));
    c.push_back(box("Text21", 2460, 720, 2400));
    c.push_back(button("Command9", QStringLiteral("简码查找(&J)"), 4980, 690, 1335, 375));
    c.push_back(button("Command5", QStringLiteral("查找(&F)"), 6420, 690, 1095, 375));
    c.push_back(button("Command4", QStringLiteral("刷新(&R)"), 7620, 690, 1095, 375));
    c.push_back(button("Command2", QStringLiteral("选择(&S)"), 8820, 690, 1095, 375));
    if (webEntry)
        c.push_back(button("Command6", QStringLiteral("网页录入(&L)"), 10020, 690, 1455, 375));
    // The grid ends at 1200 + 1800 = 3000, which leaves 120 before emsRow(1) at 3120. Making it
    // taller means moving the rows too.
    c.push_back(grid("DataGrid1", 240, 1200, 6600, 1800));
}

void addSignatureRow(std::vector<ControlSpec> &c, int top)
{
    addLabelledBox(c, "Label20", QStringLiteral("寄件人签名："), 240, "Text32", 1380, top, 1800);
    // The two options stack beside the box without a gap: for a `top` of 6000 the first covers
    // 5940 to 6240 and the second starts at 6240.
    c.push_back({Kind::Option, "Option3", QStringLiteral("打印签名"), 3300, top - 60, 1335, 300});
    c.push_back({Kind::Option, "Option4", QStringLiteral("不打印签名"), 3300, top + 240, 1455, 300});
}

void addHiddenBoxes(std::vector<ControlSpec> &c, std::initializer_list<const char *> boxes)
{
    for (const char *b : boxes)
        c.push_back(ctl::hiddenBox(b));
}

} // namespace mq
