/*
 * Supplies the tables and lookup settings that turn the shared international waybill form into the
 * DHL window. The constructor hands the spec to the base form, which makes the controls, fills
 * boxes from the records and prints from these tables. Control names tie the tables together: the
 * base form checks the fill and print names against the window's controls as it is built, so a
 * renamed box must change in every table that uses it.
 */
#include "waybill/general/dhl.h"
#include "ui/controls.h"

namespace mq {

namespace {

using namespace ctl;

// carrierLookup() expects Command1, Command2, Command4 and Command5 for the search, and the base
// constructor wires Command3 to printing and Command7 to closing. Label12 starts empty because the
// base form sets its caption.
const ControlSpec kControls[] = {
    {Kind::Label, "Label1", QStringLiteral("DHL"), 240, 120, 1200, 420, nullptr, "仿宋_GB2312", 15.75, Bold},
    label("Label2", QStringLiteral("请输入收件人公司名称"), 240, 360, 2040),
    box("Text27", 2280, 240, 2295, 375),
    button("Command4", QStringLiteral("简码查找(&J)"), 4560, 240, 1215, 495),
    button("Command5", QStringLiteral("查找(&F)"), 5760, 240, 1095, 495),
    button("Command1", QStringLiteral("刷新(&R)"), 6840, 240, 1095, 495),
    button("Command2", QStringLiteral("选择(&S)"), 7920, 240, 975, 495),
    label("Label11", QStringLiteral("网址:"), 5400, 840, 480),
    label("Label12", QString(), 5880, 840, 5880, 255, Blue | Underlined),
    grid("DataGrid1", 120, 720, 5175, 1575),
    // From (the sender).
    label("Label6", QStringLiteral("Postcode"), 240, 4500, 840),
    // To (the recipient).
    label("Label8", QStringLiteral("To (receiver)"), 240, 5040, 1800),
    label("Label13", QStringLiteral("Postcode"), 240, 6900, 840),
    button("Command3", QStringLiteral("打印(&P)"), 6960, 3240, 1095, 495),
    button("Command7", QStringLiteral("退出(&X)"), 6960, 4080, 1095, 495),
};

// A label is as wide as the gap to its box: Label4 gets 1440 - 240 = 1200, at 3000 + 60 = 3060.
// The final 0 for Label3 puts it level with its box.
const LabelledBox kBoxes[] = {
    {"Label3", QStringLiteral("Contact name"), 2400, "Text4", 3600, 2400, 1335, 375, ReadOnly, 0},
    {"Label4", QStringLiteral("Company name"), 240, "Text3", 1440, 3000, 3045, 375, ReadOnly},
    {"Label5", QStringLiteral("Address"), 240, "Text30", 960, 3840, 4245, 375, ReadOnly},
    {"Label7", QStringLiteral("Phone"), 3300, "Text28", 3840, 4440, 1935},
    {"Label9", QStringLiteral("Company name"), 240, "Text25", 1440, 5400, 3525, 375, ReadOnly},
    {"Label10", QStringLiteral("Delivery address"), 240, "Text2", 1320, 6240, 4485, 375, ReadOnly},
    {"Label14", QStringLiteral("Country"), 3480, "Text37", 4200, 6840, 1575},
    {"Label15", QStringLiteral("Contact person"), 240, "Text23", 1560, 7440, 1125, 375, ReadOnly},
    {"Label16", QStringLiteral("Phone"), 3120, "Text29", 3720, 7440, 2055},
};

const int kRows[] = {2880, 3480, 4320, 4920, 5880, 6720, 7320};

// The sender has no country box here.
const FillEntry kFill[] = {{Source::Customer, "dhhqh", "Text37"}};

// No item names offset boxes of its own; printWaybill() passes Text1 and Text31 as the adjustment.
// Digits print 200 apart, Text9 at 1166 to Text14 at 2166.
const PrintField kPrint[] = {
    {"Text4", nullptr, 1166, nullptr, 2449, 9},  {"Text3", nullptr, 1166, nullptr, 3440, 9},
    {"Text30", nullptr, 1166, nullptr, 4081, 9}, {"Text9", nullptr, 1166, nullptr, 4897, 9},
    {"Text10", nullptr, 1366, nullptr, 4897, 9}, {"Text11", nullptr, 1566, nullptr, 4897, 9},
    {"Text12", nullptr, 1766, nullptr, 4897, 9}, {"Text13", nullptr, 1966, nullptr, 4897, 9},
    {"Text14", nullptr, 2166, nullptr, 4897, 9}, {"Text28", nullptr, 3498, nullptr, 4897, 9},
    {"Text25", nullptr, 1166, nullptr, 5655, 9}, {"Text2", nullptr, 1166, nullptr, 6413, 9},
    {"Text15", nullptr, 1166, nullptr, 7729, 9}, {"Text16", nullptr, 1366, nullptr, 7729, 9},
    {"Text17", nullptr, 1566, nullptr, 7729, 9}, {"Text18", nullptr, 1766, nullptr, 7729, 9},
    {"Text19", nullptr, 1966, nullptr, 7729, 9}, {"Text20", nullptr, 2166, nullptr, 7729, 9},
    {"Text37", nullptr, 3498, nullptr, 7729, 9}, {"Text23", nullptr, 1166, nullptr, 8237, 9},
    {"Text29", nullptr, 3498, nullptr, 8237, 9},
};

// DHL's own prompt for empty initials.
LookupSpec ownLookup()
{
    // The name must match the search box in kControls; it also takes the focus after a refresh.
    LookupSpec l = InternationalWaybillForm::carrierLookup("Text27", QStringLiteral("DHL"));
    l.initialsEmptyMessage = QStringLiteral("请输入公司名称的字母简称，如穆桥软件应输入mqrj");
    return l;
}

} // namespace

const InternationalSpec &dhl::waybill()
{
    // Static because the base form keeps a reference to the spec, not a copy. Sender digit boxes
    // run from Text9 at 1080 to Text14 at 1080 + 5 x 360 = 2880.
    static const InternationalSpec spec{
        .formName = "dhl",
        .caption = QStringLiteral("DHL"),
        .controls = kControls,
        .boxes = kBoxes,
        .senderDigits = {9, 1080, 360, 4440, 375, 375},
        .recipientDigits = {15, 1080, 360, 6840, 375, 375},
        .mockup = {120, 2280, 6000, 7920, kRows, 2280, 2280, 2880},
        .fill = kFill,
        .print = kPrint,
        .paper = QStringLiteral("dhl"),
        .fixedPage = true,
        .lookup = ownLookup(),
    };
    return spec;
}

dhl::dhl(Platform &platform, QWidget *parent) : InternationalWaybillForm(platform, waybill(), parent) {}

} // namespace mq
