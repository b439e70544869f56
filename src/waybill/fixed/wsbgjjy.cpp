/*
 * Describes one waybill window as data: its controls, the record columns that fill them, the
 * payment marks and the place of each field on paper. waybill() builds the specification on first
 * use, and the constructor hands it to FixedLayoutWaybillForm. The tables point at controls by
 * name string, so a box renamed in controls() must also be renamed in the fill, tick, role and
 * print tables; the compiler does not check this.
 */
#include "waybill/fixed/wsbgjjy.h"
#include "waybill/core/fixedcontrols.h"
#include "waybill/core/fixedlookup.h"
#include "waybill/fixed/plainfixedspec.h"
#include "waybill/core/ticks.h"

namespace mq {

namespace {

using namespace ctl;

// Lists the irregularly placed controls first, then lets the helpers append the regular rows to
// the same vector. Tops are row(n) plus an offset: Option1 sits at row(1) - 120 and its mark box
// Text13 at row(1) + 150, so the mark is 270 units lower in the same column, 9360.
std::vector<ControlSpec> controls()
{
    auto row = fixedRow;
    std::vector<ControlSpec> c = {
        {Kind::Label, "Label1", QStringLiteral("伟仕博国际捷运有限公司"), 240, 120, 4800, 420, nullptr, "仿宋_GB2312",
         15.75, Bold},
        // The payment pair with its marks shown right under the options.
        option("Option1", QStringLiteral("原付"), 9360, row(1) - 120, 855),
        option("Option2", QStringLiteral("到付"), 10320, row(1) - 120, 855),
        box("Text13", 9360, row(1) + 150, 495),
        box("Text14", 10320, row(1) + 150, 495),
        // The signature switch, the item picker and the mobile button.
        printSignatureOption(row(5)),
        noSignatureOption(row(5)),
        button("Command6", QStringLiteral("…"), 5280, row(6), 375, 315),
        button("Command4", QStringLiteral("电话处填手机(&T)"), 9600, row(5) - 60, 2055, 435),
    };
    // Text15 and the three Command names appear again in the fixedLookup() call in waybill(). Both
    // lists must agree, or the lookup would refer to other controls than the search row.
    addSearchRow(c, {"Label13", "Text15", "Command8", "Command1", "Command2"}, 720);
    // The name, company and address boxes are ReadOnly because kFill supplies them from the
    // records. Origin and destination are filled too but stay editable, as do the phones, date,
    // signature, item and quantity.
    addLabelledBoxes(c, {
        {"Label2", QStringLiteral("始发地"), 240, row(1), "Text9", 1800, 0, 735},
        {"Label3", QStringLiteral("目的地"), 3000, row(1), "Text10", 1800, 0, 735},
        {"Label4", QStringLiteral("日期"), 6000, row(1), "Text11", 1800, 0, 615},
        {"Label5", QStringLiteral("地址"), 240, row(2), "Text30", 4320, ReadOnly},
        {"Label6", QStringLiteral("单位名称"), 240, row(3), "Text3", 4320, ReadOnly},
        {"Label7", QStringLiteral("电话"), 240, row(4), "Text28", 2400},
        {"Label8", QStringLiteral("寄件人签字"), 240, row(5), "Text12", 2400},
        {"Label9", QStringLiteral("详细品名"), 240, row(6), "Text26", 3840},
        {"Label10", QStringLiteral("数量"), 240, row(7), "Text27", 1200},
        {"Label14", QStringLiteral("地址"), 6000, row(2), "Text2", 4440, ReadOnly},
        {"Label15", QStringLiteral("单位名称"), 6000, row(3), "Text25", 4440, ReadOnly},
        {"Label16", QStringLiteral("电话"), 6000, row(4), "Text29", 2400},
        {"Label17", QStringLiteral("收件人姓名"), 6000, row(5), "Text23", 2400, ReadOnly},
    });
    addHeightHint(c, QStringLiteral("14"), 6000, row(6));
    addPrintAndExit(c, 8400, row(8));
    // All of these but Text7 are targets of kFill, so they must exist although they are not shown.
    addHidden(c, {"Text4", "Text5", "Text22", "Text6", "Text8", "Text16", "Text1", "Text31", "Text7"});
    return c;
}

using S = Source;
// No row targets the phone boxes Text28 and Text29. The dhqh and dh columns go to hidden pairs
// instead, Text5 with Text22 for the sender and Text6 with Text8 for the customer.
const FillEntry kFill[] = {
    {S::Sender, "lxr", "Text4"},        {S::Sender, "dhqh", "Text5"},       {S::Sender, "dh", "Text22"},
    {S::Sender, "gsmc", "Text3"},       {S::Sender, "dzh", "Text30"},       {S::Sender, "hp", "Text9"},
    {S::Customer, "lxr", "Text23"},     {S::Customer, "dhqh", "Text6"},     {S::Customer, "dh", "Text8"},
    {S::Customer, "gsmc", "Text25"},    {S::Customer, "dzh", "Text2"},      {S::Customer, "sj", "Text16"},
    {S::Customer, "sheng", "Text10"},   {S::Adjustment, "djpzup", "Text1"}, {S::Adjustment, "djpzleft", "Text31"},
};

// The payment: a group of its own, so that the signature switch leaves the payment
// shown whose mark prints.
using T = TickOp;
// Writes both marks, since the options have no untick steps in kTicks: choosing Option1 has to
// clear Text14 itself, or both payments would print.
const TickStep kPrepaid[] = {{T::Mark, "Text13", kTickMark}, {T::Mark, "Text14", QString()}};
const TickStep kCollect[] = {{T::Mark, "Text13", QString()}, {T::Mark, "Text14", kTickMark}};
const TickHandler kTicks[] = {{"Option1", kPrepaid}, {"Option2", kCollect}};
const char *const kPayment[] = {"Option1", "Option2"};
// Option1 is the default and kPrepaid its steps. The GroupMarks step below refers to the group by
// this same option name.
const OptionGroup kGroups[] = {{kPayment, "Option1", kPrepaid}};

// Every activation: the marks of the payment shown.
const TickStep kActivationTicks[] = {{T::GroupMarks, "Option1"}};

// Every field in 9 points; the sender's contact only as the signature.
const PrintField kPrint[] = {
    {"Text30", nullptr, 1458, nullptr, 3790, 9}, {"Text3", nullptr, 1458, nullptr, 4664, 9},
    {"Text28", nullptr, 2332, nullptr, 5539, 9}, {"Text12", nullptr, 1749, nullptr, 5922, 9},
    {"Text26", nullptr, 1458, nullptr, 6696, 9}, {"Text27", nullptr, 1458, nullptr, 6996, 9},
    {"Text9", nullptr, 4664, nullptr, 2524, 9},  {"Text10", nullptr, 5864, nullptr, 2524, 9},
    {"Text11", nullptr, 8062, nullptr, 2524, 9}, {"Text2", nullptr, 4664, nullptr, 3790, 9},
    {"Text25", nullptr, 4664, nullptr, 4664, 9}, {"Text29", nullptr, 4664, nullptr, 5922, 9},
    {"Text23", nullptr, 6996, nullptr, 5922, 9}, {"Text13", nullptr, 9911, nullptr, 2524, 9},
    {"Text14", nullptr, 11660, nullptr, 2524, 9},
};

} // namespace

const FixedLayoutSpec &wsbgjjy::waybill()
{
    static const std::vector<ControlSpec> kControls = controls();
    // The lambda needs no capture because kControls is static. It must stay below kControls, which
    // it reads while the specification is built.
    static const FixedLayoutSpec spec = [] {
        FixedLayoutSpec s = plainFixedSpec("wsbgjjy", QStringLiteral("伟仕博国际捷运"), kControls,
                                           initialsCodeMessage(fixedLookup({"Text15", "Command8", "Command1", "Command2"},
                                                                           QStringLiteral("伟仕博国际捷运"),
                                                                           RefreshMode::Refill, "Command3")));
        // Designated initializers have to follow the order in which the members are declared, so a
        // new role goes in its declared place, not simply at the end.
        s.carrier.roles = withCommonBoxes({.senderPhone = "Text28",
                                           .recipientPhone = "Text29",
                                           .recipientMobile = "Text16",
                                           .itemName = "Text26",
                                           .shipDate = "Text11",
                                           .heightHint = "Label38"});
        s.carrier.fill = kFill;
        // Text4 receives the contact from kFill but has no print row; Text12 is the box that
        // prints.
        s.carrier.signature = {.signature = "Text12", .signatureCopy = "Text4"};
        // Sets single members, so the other controls chosen by plainFixedSpec() stay as they are.
        s.carrier.controls.itemPicker = "Command6";
        s.carrier.controls.copyMobile = "Command4";
        s.carrier.ticks = kTicks;
        s.optionGroups = kGroups;
        s.activationTicks = kActivationTicks;
        s.carrier.print = kPrint;
        return s;
    }();
    return spec;
}

wsbgjjy::wsbgjjy(Platform &platform, QWidget *parent) : FixedLayoutWaybillForm(platform, waybill(), parent) {}

} // namespace mq
