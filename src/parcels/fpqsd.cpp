/*
 * Shows an invoice letter beside an input panel and prints the letter from its boxes and hidden
 * labels. Records reach the letter through kFill at construction, when a recipient is made and at
 * activation, while text typed in the panel is copied across by textChanged connections. Printing
 * takes the letter as it stands, once there is something to print and the amount can be written.
 * The tables and the controls are tied together by name alone, so the constructor builds the
 * controls first and then checks the names.
 */
#include "parcels/fpqsd.h"
#include "app/appsettings.h"
#include "app/calculator.h"
#include "parcels/chineseamount.h"
#include "platform/dialogs.h"
#include "printing/numberrule.h"
#include "platform/platform.h"
#include "platform/shell.h"
#include "records/secondfile.h"
#include "ui/controls.h"
#include "ui/namecheck.h"
#include "waybill/core/carriernames.h"
#include <QLineEdit>
#include <vector>

namespace mq {

namespace {

using namespace ctl;

// The control table has to fit inside this: its rightmost box, Text23, ends at 7920 + 3000 = 10920
// and the frame's lower line lies at 7800.
constexpr int kWidth = 11160, kHeight = 7980;
// The widths add up to 6300, inside the 6960 that controls() gives DataGrid1.
const int kGridColumns[] = {2400, 2700, 1200};

// The letter's fixed texts, as it prints them (not as the window's labels read).
// Each is held by a hidden label of the print table.
struct FixedText {
    // The name kPrint uses for this text; a holder renamed here has to be renamed there too.
    const char *holder;
    // May differ from the label seen in the window: the window shows "电话：" and "联" where the paper
    // gets "电话号码：" and "联；".
    QString text;
};
// A change of wording on paper belongs here, a change on screen in controls(). The positions and
// sizes on paper are in kPrint, so a longer text may also need the fields to its right moved
// there.
const FixedText kFixedTexts[] = {
    {"Item1", QStringLiteral("发票签收单")},
    {"Item3", QStringLiteral("现我公司邮寄")},
    {"Item5", QStringLiteral("发票")},
    {"Item7", QStringLiteral("份，")},
    {"Item8", QStringLiteral("共")},
    {"Item10", QStringLiteral("联；")},
    {"Item11", QStringLiteral("号码为：")},
    {"Item13", QStringLiteral("合计金额：")},
    {"Item15", QStringLiteral("请收到后签收，发回传真，多谢合作。")},
    {"Item16", QStringLiteral("签收  人：")},
    {"Item17", QStringLiteral("签收日期：")},
    {"Item18", QStringLiteral("发件单位：")},
    {"Item20", QStringLiteral("电话号码：")},
    {"Item22", QStringLiteral("传真：")},
    {"Item24", QStringLiteral("单位地址：")},
    {"Item26", QStringLiteral("邮编：")},
};

// The letter fills the left side up to x = 7200 and the input panel starts at 7440. Most letter
// boxes filled from the records are read-only; Text26 and Text27 are filled too but stay open to
// typing, which is why they have an Enter chain of their own.
std::vector<ControlSpec> controls()
{
    std::vector<ControlSpec> c = {
        {Kind::Label, "Label1", QStringLiteral("发票签收单"), 4320, 120, 2400, 420, nullptr, nullptr, 15.75, Bold},
        // The search row and the customer grid.
        label("Label2", QStringLiteral("请输入收件人公司名称"), 120, 660, 2040),
        box("Text21", 2160, 600, 2295, 375),
        button("Command5", QStringLiteral("查找(&F)"), 4560, 600, 1095, 375),
        button("Command1", QStringLiteral("简码查找(&J)"), 5760, 600, 1215, 375),
        button("Command4", QStringLiteral("刷新(&R)"), 7080, 600, 1095, 375),
        button("Command2", QStringLiteral("选择(&S)"), 8280, 600, 1095, 375),
        grid("DataGrid1", 120, 1080, 6960, 1635),
        // The letter as it will print, inside a ruled frame.
        {Kind::Line, "Line1", {}, 120, 2880, 7080, 0},
        {Kind::Line, "Line2", {}, 120, 7800, 7080, 0},
        {Kind::Line, "Line3", {}, 120, 2880, 0, 4920},
        {Kind::Line, "Line4", {}, 7200, 2880, 0, 4920},
        label("Label3", QStringLiteral("单位名称"), 240, 3090, 840),
        box("Text25", 1080, 3060, 4200, 315, ReadOnly),
        label("Label4", QStringLiteral("现我公司邮寄"), 240, 3510, 1200),
        box("Text2", 1440, 3480, 900),
        label("Label5", QStringLiteral("发票"), 2400, 3510, 480),
        box("Text15", 2880, 3480, 600),
        label("Label6", QStringLiteral("份，"), 3540, 3510, 420),
        label("Label7", QStringLiteral("共"), 3960, 3510, 255),
        box("Text16", 4200, 3480, 600),
        label("Label8", QStringLiteral("联"), 4860, 3510, 255),
        label("Label9", QStringLiteral("号码为"), 240, 3930, 720),
        box("Text17", 960, 3900, 6000),
        label("Label10", QStringLiteral("合计金额"), 240, 4350, 840),
        box("Text18", 1080, 4320, 5880),
        label("Label11", QStringLiteral("请收到后签收，发回传真，多谢合作"), 240, 4770, 4200),
        label("Label12", QStringLiteral("签收人："), 4320, 5190, 960),
        label("Label13", QStringLiteral("签收日期："), 4320, 5550, 1080),
        label("Label14", QStringLiteral("发件单位："), 240, 6030, 1080),
        box("Text3", 1320, 6000, 4800, 315, ReadOnly),
        label("Label15", QStringLiteral("电话："), 240, 6450, 600),
        box("Text28", 840, 6420, 2160),
        label("Label16", QStringLiteral("传真"), 3120, 6450, 480),
        box("Text27", 3600, 6420, 2160),
        label("Label17", QStringLiteral("地址："), 240, 6870, 600),
        box("Text30", 840, 6840, 5280, 315, ReadOnly),
        label("Label18", QStringLiteral("邮编："), 240, 7290, 600),
        box("Text9", 840, 7260, 315, 315, ReadOnly),
        box("Text10", 1200, 7260, 315, 315, ReadOnly),
        box("Text11", 1560, 7260, 315, 315, ReadOnly),
        box("Text12", 1920, 7260, 315, 315, ReadOnly),
        box("Text13", 2280, 7260, 315, 315, ReadOnly),
        box("Text26", 2640, 7260, 315),
        // The input panel.
        label("Label19", QStringLiteral("选择发票种类"), 7440, 2910, 1455),
        {Kind::Option, "Option1", QStringLiteral("增值税"), 7440, 3240, 1095, 255},
        {Kind::Option, "Option2", QStringLiteral("普通"), 8640, 3240, 975, 255},
        box("Text19", 7440, 3660, 1200),
        label("Label20", QStringLiteral("份"), 8700, 3690, 255),
        box("Text20", 7440, 4080, 1200),
        label("Label21", QStringLiteral("联"), 8700, 4110, 255),
        label("Label22", QStringLiteral("号码"), 7440, 4530, 480),
        box("Text23", 7920, 4500, 3000),
        label("Label23", QStringLiteral("请输入小写金额"), 7440, 4950, 1455),
        box("Text4", 7440, 5280, 2400),
        button("Command3", QStringLiteral("打印(&P)"), 7440, 6000, 1215, 495),
        button("Command6", QStringLiteral("调用计算器"), 8760, 6000, 1335, 495),
        button("Command7", QStringLiteral("退出(&X)"), 7440, 6660, 1215, 495),
    };
    // These hold values without showing them: Text5 and Text22 the two parts of the sender's phone
    // number, Text1 and Text31 the print adjustment. They must still exist as controls, because
    // kFill and the roles refer to them by name.
    for (const char *n : {"Text5", "Text22", "Text7", "Text1", "Text31"})
        c.push_back(hiddenBox(n));
    // The place and size given here do not matter, as the labels are hidden and kPrint places
    // their texts on the page.
    for (const FixedText &t : kFixedTexts)
        c.push_back(label(t.holder, t.text, 0, 0, 600, 255, Hidden));
    return c;
}

using S = Source;
// Each entry takes one column of a source row to one control. The phone number arrives in two
// columns and goes to hidden boxes, since the visible Text28 is composed from them later. The post
// code has one column and one box per digit, which lets kPrint space the digits evenly, 300 apart
// from 1840 to 3340.
const FillEntry kFill[] = {
    {S::Sender, "dhqh", "Text5"},       {S::Sender, "dh", "Text22"},          {S::Sender, "chzh", "Text27"},
    {S::Sender, "gsmc", "Text3"},       {S::Sender, "dzh", "Text30"},         {S::Sender, "yb1", "Text9"},
    {S::Sender, "yb2", "Text10"},       {S::Sender, "yb3", "Text11"},         {S::Sender, "yb4", "Text12"},
    {S::Sender, "yb5", "Text13"},       {S::Sender, "yb6", "Text26"},         {S::Customer, "gsmc", "Text25"},
    {S::Adjustment, "djpzup", "Text1"}, {S::Adjustment, "djpzleft", "Text31"},
};

// The letter, in print order: the fixed texts and the boxes.
const PrintField kPrint[] = {
    {"Item1", nullptr, 3579, nullptr, 1000, 15},   {"Text25", nullptr, 1579, nullptr, 1960, 12},
    {"Item3", nullptr, 1340, nullptr, 2360, 12},   {"Text2", nullptr, 2840, nullptr, 2360, 12},
    {"Item5", nullptr, 3840, nullptr, 2360, 12},   {"Text15", nullptr, 4440, nullptr, 2360, 12},
    {"Item7", nullptr, 4840, nullptr, 2360, 12},   {"Item8", nullptr, 5200, nullptr, 2360, 12},
    {"Text16", nullptr, 5540, nullptr, 2360, 12},  {"Item10", nullptr, 5840, nullptr, 2360, 12},
    {"Item11", nullptr, 1040, nullptr, 2760, 12},  {"Text17", nullptr, 2040, nullptr, 2760, 12},
    {"Item13", nullptr, 1040, nullptr, 3160, 12},  {"Text18", nullptr, 2240, nullptr, 3160, 12},
    {"Item15", nullptr, 1040, nullptr, 3560, 12},  {"Item16", nullptr, 5040, nullptr, 4560, 12},
    {"Item17", nullptr, 5040, nullptr, 5060, 12},  {"Item18", nullptr, 1040, nullptr, 6360, 12},
    {"Text3", nullptr, 2140, nullptr, 6360, 12},   {"Item20", nullptr, 1040, nullptr, 6760, 12},
    {"Text28", nullptr, 2140, nullptr, 6760, 12},  {"Item22", nullptr, 4040, nullptr, 6760, 12},
    {"Text27", nullptr, 4740, nullptr, 6760, 12},  {"Item24", nullptr, 1040, nullptr, 7160, 12},
    {"Text30", nullptr, 2140, nullptr, 7160, 12},  {"Item26", nullptr, 1040, nullptr, 7560, 11},
    {"Text9", nullptr, 1840, nullptr, 7560, 11},   {"Text10", nullptr, 2140, nullptr, 7560, 11},
    {"Text11", nullptr, 2440, nullptr, 7560, 11},  {"Text12", nullptr, 2740, nullptr, 7560, 11},
    {"Text13", nullptr, 3040, nullptr, 7560, 11},  {"Text26", nullptr, 3340, nullptr, 7560, 11},
};

// The letter's boxes between its phrases, by what the input panel calls them.
const BoxName kNames[] = {
    {"Text2", QStringLiteral("发票种类")},        {"Text15", QStringLiteral("发票份数")},
    {"Text16", QStringLiteral("发票联数")},       {"Text17", QStringLiteral("发票号码")},
    {"Text18", QStringLiteral("合计金额（大写）")}, {"Text28", QStringLiteral("发件单位电话")},
    {"Text27", QStringLiteral("发件单位传真")},   {"Text30", QStringLiteral("发件单位地址")},
    {"Text9", QStringLiteral("发件单位邮编第 1 位")}, {"Text10", QStringLiteral("发件单位邮编第 2 位")},
    {"Text11", QStringLiteral("发件单位邮编第 3 位")}, {"Text12", QStringLiteral("发件单位邮编第 4 位")},
    {"Text13", QStringLiteral("发件单位邮编第 5 位")}, {"Text26", QStringLiteral("发件单位邮编第 6 位")},
    {"Text25", QStringLiteral("收件单位名称")},   {"Text3", QStringLiteral("发件单位")},
};

// The boxes the input panel writes on every change: the number of invoices, the
// number of parts and the invoice numbers into the letter.
const struct {
    // The copy goes one way, from the panel's box to the letter's box. Text typed straight into
    // the letter's box is not carried back and is replaced at the next change in the panel.
    const char *from, *to;
} kMirrors[] = {{"Text19", "Text15"}, {"Text20", "Text16"}, {"Text23", "Text17"}};

// Starts from the usual lookup and changes only what differs here, so a later change to
// kUsualLookup also reaches this window unless the field is set below.
const LookupSpec &lookupSpec()
{
    // Built at the first call and shared by every window of this class from then on.
    static const LookupSpec spec = [] {
        LookupSpec l = kUsualLookup;
        l.database = DbFile::Second;
        l.searchBox = "Text21";
        l.findButton = "Command5";
        l.initialsButton = "Command1";
        l.refreshButton = "Command4";
        l.pickButton = "Command2";
        l.exitButton = "Command7";
        l.enterTarget = "Command1";
        l.foundFocus = "Text19";
        l.refreshFocus = "Text21";
        l.refresh = RefreshMode::EmptySearchBox;
        // The addressee stays who it is across activations (a picker closed without a
        // choice changes nothing).
        l.activationRefills = true;
        l.callerTag = QStringLiteral("发票签收单");
        return l;
    }();
    return spec;
}

// Goes between the area code from Text5 and the number from Text22 when the phone line in Text28
// is composed.
const QString kSenderPhoneSeparator = QStringLiteral("--");

} // namespace

// One object serves the constructor, the name check and the print, so the names that are checked
// are the names that are printed.
const CarrierSpec &fpqsd::letter()
{
    static const CarrierSpec spec{.formName = "fpqsd",
                                  .caption = QStringLiteral("发票签收单"),
                                  // Only the sender's phone line is joined, from its area code and number.
                                  .roles = {.senderAreaCode = "Text5", .senderNumber = "Text22", .senderPhone = "Text28"},
                                  .fill = kFill,
                                  .controls = kUsualControls.with({.itemPicker = nullptr}), // the letter names no item
                                  .print = kPrint,
                                  .overallX = kUsualOverallX,
                                  .overallY = kUsualOverallY,
                                  .names = kNames};
    return spec;
}

// The carrier check covers the names in letter(). The mirrors are added because their source
// boxes, Text19, Text20 and Text23, stand in none of its tables.
void fpqsd::checkNames(NameCheck &check)
{
    checkCarrierNames(check, letter());
    for (const auto &m : kMirrors)
        check.control(m.from, "mirrors").control(m.to, "mirrors");
}

fpqsd::fpqsd(Platform &platform, QWidget *parent)
    : CarrierWindow(platform, "fpqsd", QStringLiteral("发票签收单"), kWidth, kHeight, lookupSpec(), kRecords, parent)
{
    // Static, so the table is put together once and reused by later windows.
    static const std::vector<ControlSpec> kControls = controls();
    useParts({.carrier = letter()});
    build(kControls, QStringLiteral("宋体"), 9);
    // Comes after build(), since the names are looked up among the controls, and before the lookup
    // and the connections, which rely on the same names.
    NameCheck names(*this); // every name the letter's tables use is a control of it
    checkNames(names);
    names.require();
    attachLookup(kGridColumns);

    onClick(QStringLiteral("Option1"), [this] { setInvoiceKind(QStringLiteral("增值税")); });
    onClick(QStringLiteral("Option2"), [this] { setInvoiceKind(QStringLiteral("普通")); });
    // The target name is captured by value because the lambda outlives the loop. With this window
    // as context, the connections end when it is destroyed.
    for (const auto &m : kMirrors)
        connect(box(QString::fromLatin1(m.from)), &QLineEdit::textChanged, this,
                [this, to = QString::fromLatin1(m.to)](const QString &t) { setText(to, t); });
    // Not a plain mirror, as the text is converted on each change. Typing 12.5 makes 1250 fen,
    // which becomes 壹拾贰元伍角整; an emptied box gives 整, and text that is no amount, such as "1,000",
    // blanks Text18.
    connect(box(QStringLiteral("Text4")), &QLineEdit::textChanged, this,
            [this](const QString &t) { setText(QStringLiteral("Text18"), amountInChineseCapitals(t)); });
    onClick(QStringLiteral("Command3"), [this] { printInvoiceReceipt(); });
    onClick(QStringLiteral("Command6"), [this] { openCalculator(); });
    onClick(QStringLiteral("Command7"), [this] { close(); });
    // The chain follows the panel from top to bottom and starts at Text19, the box that also gets
    // the focus after a found customer or a chosen invoice kind.
    setEnterChain({QStringLiteral("Text19"), QStringLiteral("Text20"), QStringLiteral("Text23"), QStringLiteral("Text4"),
                   QStringLiteral("Command3")});
    // A second chain for the two sender boxes that can be corrected by hand; it too ends at the
    // print button.
    setEnterChain({QStringLiteral("Text26"), QStringLiteral("Text27"), QStringLiteral("Command3")});

    // Load: the first rows into the letter.
    fill(kFill);
    // Told at the first activation: a second file that cannot be read, or an empty
    // customer or sender table.
    const QString why =
        SecondFile::openMessage(platform.programFolder(), {QStringLiteral("khb"), QStringLiteral("bssz")});
    // The problem is only noted and the window still opens. Printing asks about the file again in
    // nothingToPrint(), so a file that has become readable since then is no obstacle.
    if (!why.isEmpty())
        problems().noteOpenProblem(why);
}

fpqsd::~fpqsd() = default;

// The reason makes no difference: the whole table is filled again, sender and adjustment included,
// so a fax number corrected by hand gives way to the recorded one. Text28 is not in kFill and is
// left to activateAfterList().
void fpqsd::makeRecipient(CustomerLookup::Reason)
{
    fill(kFill);
}

// Uses the same table as makeRecipient() but passes false, because an activation renews the sender
// and the adjustment without choosing a new addressee.
void fpqsd::activateBeforeList()
{
    fill(kFill, false);
}

// Has to follow activateBeforeList(), which puts the current area code and number into the hidden
// boxes that are joined here.
void fpqsd::activateAfterList()
{
    const CarrierRoles &r = roles();
    composePhoneLine(*this, {r.senderPhone, r.senderAreaCode, r.senderNumber}, kSenderPhoneSeparator);
}

// The order decides which reason the user sees. An unreadable file comes first and stops the print
// even when the letter's boxes are filled; after that, either of the two names is enough for a
// letter.
QString fpqsd::nothingToPrint()
{
    const QString folder = platform().programFolder();
    if (const QString unreadable = SecondFile::openMessage(folder); !unreadable.isEmpty())
        return unreadable;
    // The addressee and the sender come only from the records.
    if (!text(QStringLiteral("Text25")).isEmpty() || !text(QStringLiteral("Text3")).isEmpty())
        return {};
    // Naming the tables makes the check also report an empty customer or sender table. If both
    // have rows and the letter still has no names, the general sentence is used instead.
    const QString empty = SecondFile::openMessage(folder, {QStringLiteral("khb"), QStringLiteral("bssz")});
    return empty.isEmpty() ? QStringLiteral("发票签收单上没有收件人，也没有发件人。") : empty;
}

// Moves on to the number of invoices, so the user can type straight after choosing. Text2 itself
// remains an ordinary box and can hold another kind than the two options offer.
void fpqsd::setInvoiceKind(const QString &kind)
{
    setText(QStringLiteral("Text2"), kind);
    box(QStringLiteral("Text19"))->setFocus(Qt::OtherFocusReason);
}

// Both checks come before printPage(), so a refused letter starts no print job. Only the refused
// amount moves the focus, since it is the one the user can put right by typing in this window.
void fpqsd::printInvoiceReceipt()
{
    // A letter with neither addressee nor sender is not printed.
    if (const QString why = nothingToPrint(); !why.isEmpty()) {
        message({why + QStringLiteral("\n没有可打印的内容，发票签收单没有打印。"), QStringLiteral("信息提示"),
                 MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok});
        return;
    }
    // Tests the figures, not the capitals. An empty box passes and counts as 0, and 99999999.99
    // passes, while 100000000 and 1.234 are refused.
    if (!amountPrintable(text(QStringLiteral("Text4")))) {
        // Named as the input panel shows the box.
        message({numberRefusal(text(QStringLiteral("Label23")), moneyAmount), QStringLiteral("信息提示"),
                 MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok});
        box(QStringLiteral("Text4"))->setFocus(Qt::OtherFocusReason);
        return;
    }
    const CarrierSpec &l = letter();
    // The fields are moved by the adjustment that the last fill put into Text1 and Text31; it is
    // not read from the records again here.
    printPage(l.print, l.overallX, l.overallY, {}, jobOfItsOwn());
}

void fpqsd::openCalculator()
{
    startCalculator(platform(), this);
}

} // namespace mq
