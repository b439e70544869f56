/*
 * Supplies what the plain and the cash-on-delivery ZJS windows have in common, as tables and the
 * functions that adapt them. Control names tie the pieces together: addWaybillBoxes() creates the
 * boxes, kFill says which record field goes into a box, and kRows says where a box prints. A
 * window calls addWaybillBoxes() while it builds its control list and printRows() for its print
 * table, then takes a spec from baseSpec() and adds its own height, ticks and print rows. A box
 * that is renamed has to be renamed in all of these tables.
 */
#include "waybill/fixed/zjsboxes.h"
#include "waybill/core/fixedcontrols.h"
#include "waybill/core/fixedlookup.h"
#include "waybill/fixed/plainfixedspec.h"

namespace mq::zjsboxes {

using namespace ctl;

void addWaybillBoxes(std::vector<ControlSpec> &c, const char *parent, int top)
{
    // Rows count from 1 at a step of 420, so row(1) is top itself and row(9) is top + 3360. Both
    // windows pass fixedRow(1) as top, which puts the first row level with their payment options.
    const auto row = [top](int n) { return top + (n - 1) * 420; };
    // Collected apart from c so that the parent is set on these entries alone; what the caller has
    // already put into c is not touched.
    std::vector<ControlSpec> own;
    addLabelledBoxes(own, {
        {"Label4", QStringLiteral("寄件人姓名"), 240, row(1), "Text4", 1500, ReadOnly},
        {"Label5", QStringLiteral("省"), 2900, row(1), "Text16", 1000, 0, 300},
        {"Label6", QStringLiteral("市"), 4300, row(1), "Text11", 1000, 0, 300},
        {"Label7", QStringLiteral("地址"), 240, row(2), "Text30", 4965, ReadOnly},
        {"Label8", QStringLiteral("单位"), 240, row(3), "Text3", 4965, ReadOnly},
        {"Label9", QStringLiteral("电话"), 240, row(4), "Text17", 1800},
        {"Label14", QStringLiteral("手机"), 3300, row(4), "Text9", 1800, ReadOnly, 600},
        {"Label15", QStringLiteral("收件人姓名"), 240, row(5), "Text23", 1500, ReadOnly},
        {"Label16", QStringLiteral("省"), 2900, row(5), "Text19", 1000, 0, 300},
        {"Label17", QStringLiteral("市"), 4300, row(5), "Text12", 1000, 0, 300},
        {"Label18", QStringLiteral("地址"), 240, row(6), "Text2", 4965, ReadOnly},
        {"Label19", QStringLiteral("单位"), 240, row(7), "Text25", 4965, ReadOnly},
        {"Label20", QStringLiteral("电话"), 240, row(8), "Text24", 1800},
        {"Label21", QStringLiteral("手机"), 3300, row(8), "Text10", 1800, ReadOnly, 600},
        {"Label22", QStringLiteral("原件数"), 240, row(9), "Text27", 900},
        {"Label23", QStringLiteral("品名"), 2400, row(9), "Text26", 2200, 0, 600},
    });
    own.push_back(button("Command4", QStringLiteral("…"), 5280, row(9), 375, 315));
    // The destination's area code, large, above the blocks on the right.
    own.push_back(label("Label3", QStringLiteral("目的城市区号"), 7080, top - 1860, 1335));
    // This box starts 1560 above top and its label 1860 above, so top has to be at least 1860 for
    // both to have a place. The 14 points match the size of its printed row.
    own.push_back({Kind::TextBox, "Text13", {}, 7080, top - 1560, 1800, 480, nullptr, nullptr, 14, 0});
    for (ControlSpec &s : own)
        c.push_back(in(parent, s));
}

namespace {

using S = Source;
// The phone lines Text17 and Text24 have no entry: area code and number go to Text5 and Text22, or
// Text6 and Text8, and baseSpec() names the lines as roles instead. Text26 and Text27 have none
// either, so no record fills them from here.
const FillEntry kFill[] = {
    {S::Sender, "lxr", "Text4"},        {S::Sender, "dhqh", "Text5"},       {S::Sender, "dh", "Text22"},
    {S::Sender, "gsmc", "Text3"},       {S::Sender, "dzh", "Text30"},       {S::Sender, "sj", "Text9"},
    {S::Sender, "hp", "Text16"},        {S::Sender, "hc", "Text11"},        {S::Customer, "lxr", "Text23"},
    {S::Customer, "dhqh", "Text6"},     {S::Customer, "dhqh", "Text13"},    {S::Customer, "dh", "Text8"},
    {S::Customer, "gsmc", "Text25"},    {S::Customer, "dzh", "Text2"},      {S::Customer, "sj", "Text10"},
    {S::Customer, "sheng", "Text19"},   {S::Customer, "shi", "Text12"},     {S::Adjustment, "djpzup", "Text1"},
    {S::Adjustment, "djpzleft", "Text31"},
};

// Box, X key, X, Y key, Y: one key often moves a whole column or row.
const PrintField kRows[] = {
    {"Text13", "text76", 3990, "text77", 1425, 14}, {"Text4", "text56", 1995, "text57", 2280, 0},
    {"Text16", "text58", 3705, "text57", 2280, 0},  {"Text11", "text59", 5130, "text57", 2280, 0},
    {"Text30", "text60", 1710, "text61", 2679, 0},  {"Text3", "text62", 1710, "text63", 3135, 0},
    {"Text17", "text62", 1710, "text64", 3591, 0},  {"Text9", "text65", 3990, "text64", 3591, 0},
    {"Text23", "text56", 1995, "text66", 4161, 0},  {"Text19", "text58", 3705, "text66", 4161, 0},
    {"Text12", "text59", 5130, "text66", 4161, 0},  {"Text2", "text60", 1710, "text67", 4731, 0},
    {"Text25", "text62", 1710, "text68", 5187, 0},  {"Text24", "text62", 1710, "text69", 5586, 0},
    {"Text10", "text65", 3990, "text69", 5586, 0},  {"Text27", "text70", 1710, "text71", 6384, 0},
    {"Text26", "text72", 1710, "text73", 6954, 0},  {"Text20", "text78", 6726, "text79", 4161, 0},
    {"Text14", "text80", 7695, "text79", 4161, 0},
};

} // namespace

std::span<const FillEntry> fill()
{
    // The table has static storage, so the returned view stays valid after the call.
    return kFill;
}

std::vector<PrintField> printRows(double size, bool keyed)
{
    // A copy, because the loop rewrites sizes and keys while kRows has to stay unchanged for the
    // other window.
    std::vector<PrintField> rows(std::begin(kRows), std::end(kRows));
    for (PrintField &f : rows) {
        if (f.size == 0)
            f.size = size;
        // Without keys a row keeps its fixed place: Text4 in size 9 becomes X 1995, Y 2280, 9
        // points. Text13 keeps its 14 points in either case, since only a size of 0 is replaced.
        if (!keyed)
            f.xKey = f.yKey = nullptr;
    }
    return rows;
}

FixedLayoutSpec baseSpec(const char *formName, const QString &caption, ControlTable controls)
{
    // The names used in this function bind the caller: addWaybillBoxes() creates neither the
    // search controls nor the signature box Text21, so each window has to list those itself.
    FixedLayoutSpec s = plainFixedSpec(
        formName, caption, controls,
        fixedLookup({"Text18", "Command6", "Command1", "Command2"}, caption, RefreshMode::EmptySearchBox, "Command3"));
    s.carrier.roles = withCommonBoxes({.senderPhone = "Text17",
                                       .recipientPhone = "Text24",
                                       .recipientMobile = "Text10",
                                       .itemName = "Text26",
                                       .heightHint = "Label38",
                                       .siteLabel = "Label12"});
    s.carrier.fill = kFill;
    s.carrier.signature = {.signature = "Text21", .signatureCopy = "Text4"};
    s.carrier.controls.itemPicker = "Command4";
    return s;
}

} // namespace mq::zjsboxes
