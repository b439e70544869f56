/*
 * Turns one TableLayoutSpec into a working waybill window. The constructor sets the order:
 * controls are built, their names checked, handlers wired, and then the sender row, the current
 * customer and the layout row are copied into named boxes. A print takes its table from the spec
 * and its overall offset from hidden boxes, which the layout row fills. The editor works on that
 * same row and those same boxes, so the boxes are what loading, editing and printing share. When a
 * print's question opens the editor, the detour remembers the waybill page until a save, cancel or
 * Escape leads back.
 */
#include "waybill/general/tablelayoutwaybill.h"
#include "ui/namecheck.h"
#include "waybill/core/carriernames.h"
#include "platform/platform.h"
#include "ui/controls.h"

namespace mq {

namespace {

// The number after the dot is the tab page, counted from 0: the waybill is page 0 and the editor
// page 1.
constexpr const char *kPage = "SSTab1.0";
constexpr const char *kSettingsPage = "SSTab1.1";
// At 1440 twips to the inch this is about 264.6 by 176.4 mm.
constexpr double kPageWidth = 15000, kPageHeight = 10000; // twips
constexpr const char *kOverallX = "Text60";               // zttzl
constexpr const char *kOverallY = "Text61";               // zttzu
// Rows 0 to 4 hold the two parties and row 6 the item line, so row(6) is 2520 + 6 * 420 = 5040.
constexpr int kRowTop = 2520, kRowStep = 420;
// Six digit boxes of 300, one every 330, take 5 * 330 + 300 = 1950 twips.
constexpr int kDigitW = 300, kDigitStep = 330;

const QString kItemNamePicker = QStringLiteral("njxz");
// Together 9000 twips, which fits the lookup grid's width of 11400.
const int kGridColumns[] = {3000, 4500, 1500};

constexpr int row(int n) { return kRowTop + n * kRowStep; }

// The boxes of one side of the page, with their labels.
void addParty(std::vector<ControlSpec> &c, std::deque<QByteArray> &names, const PartyBoxes &b, const QString &who,
              const char *prefix, int left)
{
    using namespace ctl;
    // For the sender, left 240 gives 1200, and the widest rows end at 1200 + 4560 = 5760, short of
    // the recipient's labels at 6000. The recipient's rows end at 11520, inside the window's
    // 12000.
    const int boxLeft = left + 960;
    // The prefix keeps the two sides apart: "Sender" and "ContactLabel" make "SenderContactLabel".
    // The specs hold bare pointers, so the text must live in `names`; adding to the end of a deque
    // leaves the earlier elements where they are.
    auto name = [&](const char *n) {
        return names.emplace_back(QByteArray(prefix) + n).constData();
    };
    auto add = [&](ControlSpec s) { c.push_back(in(kPage, s)); };
    add(label(name("ContactLabel"), who, left, row(0) + 30, 900));
    add(box(b.contact, boxLeft, row(0), 1500, 315, ReadOnly));
    add(label(name("PhoneLabel"), QStringLiteral("电话"), boxLeft + 1620, row(0) + 30, 495));
    add(box(b.phoneLine, boxLeft + 2160, row(0), 2400));
    add(label(name("MobileLabel"), QStringLiteral("手机"), left, row(1) + 30, 900));
    add(box(b.mobile, boxLeft, row(1), 2400));
    add(label(name("CompanyLabel"), QStringLiteral("单位"), left, row(2) + 30, 900));
    add(box(b.company, boxLeft, row(2), 4560, 315, ReadOnly));
    add(label(name("AddressLabel"), QStringLiteral("地址"), left, row(3) + 30, 900));
    add(box(b.address, boxLeft, row(3), 4560, 315, ReadOnly));
    // The post code stands on the country's row, or alone on its row.
    int digitsLeft = boxLeft, postCodeLabel = left;
    // With a country box the post code moves right to share row 4: for the sender its label goes
    // to 2460 and its digits run from 3360 to 5310. Without one the digits start where the other
    // boxes do.
    if (b.country) {
        add(label(name("CountryLabel"), QStringLiteral("国家"), left, row(4) + 30, 900));
        add(box(b.country, boxLeft, row(4), 1200));
        postCodeLabel = boxLeft + 1260;
        digitsLeft = boxLeft + 2160;
    }
    add(label(name("PostCodeLabel"), QStringLiteral("邮政编码"), postCodeLabel, row(4) + 30, 870));
    // With firstDigit 9 this makes Text9 to Text14, the names fillParty() later writes to.
    for (int k = 0; k < 6; ++k)
        add(box(names.emplace_back("Text" + QByteArray::number(b.firstDigit + k)).constData(),
                digitsLeft + k * kDigitStep, row(4), kDigitW, 315, ReadOnly));
}

} // namespace

// Only hands the names over, each with a word for its group; the constructor acts on the result
// through require(). A new name field in TableLayoutSpec is checked here only once it is added to
// one of these loops.
void checkTableLayoutNames(NameCheck &check, const TableLayoutSpec &t)
{
    checkPrintNames(check, t.print, "print");
    checkPrintNames(check, t.printWithoutPostCodes, "printWithoutPostCodes");
    for (const LayoutField &f : t.fields)
        check.control(f.holder, "fields").control(f.editor, "fields");
    for (const PartyBoxes &b : {t.sender, t.recipient})
        for (const char *box : {b.contact, b.phoneLine, b.mobile, b.company, b.address, b.country})
            check.control(box, "party");
    for (const char *button : {t.modifyButton, t.saveButton, t.cancelButton, t.settingsExit})
        check.control(button, "buttons");
}

// The spec is kept by reference, so it must outlive the window. The editor takes a reference to
// layoutRow_, which is why that member is declared, and so constructed, before editor_.
TableLayoutWaybill::TableLayoutWaybill(Platform &platform, const TableLayoutSpec &spec, QWidget *parent)
    : CarrierWindow(platform, spec.formName, spec.caption, 12000, 7800, spec.lookup, kRecords, parent),
      spec_(spec), layoutRow_(platform.programFolder(), DbFile::Main, QString::fromLatin1(spec.table)),
      editor_(*this, spec, layoutRow_)
{
    useParts({.carrier = {.roles = {.itemName = "Text26"}}}); // the item-name picker and web entry write here
    problems().watchReads(layoutRow_);
    setPickerTag(spec.itemNameTag);
    buildControls();
    NameCheck names(*this); // every name the tables use is a control of the window
    checkTableLayoutNames(names, spec);
    checkRoleNames(names, roles());
    names.require();
    wireHandlers();

    // Load: the sender row, the first customer and the layout row into the boxes,
    // the layout in millimetres on the second tab.
    lookup().placeSender(senders());
    // The sender must already be placed, because this copies the current sender row. It also fills
    // the hidden twips boxes, from which show() then works out the millimetres.
    fillFromRecords();
    editor_.show();
}

// Collects every control in one list and builds it in a single call; the lookup is attached after
// that, when its grid and boxes exist.
void TableLayoutWaybill::buildControls()
{
    using ctl::in;
    // Text26, Text27, Command3, Command4 and Command12 are fixed names that the handlers and the
    // Enter chain use directly. The lookup's controls and the editor's buttons take their names
    // from the spec.
    std::vector<ControlSpec> c = {
        {Kind::Tabs, "SSTab1", spec_.pageCaption + QStringLiteral("|") + spec_.settingsCaption, 0, 0, 12000, 7800},
        in(kPage, ctl::label("Label13", QStringLiteral("请输入收件人公司名称"), 240, 180, 2175)),
        in(kPage, ctl::box(spec_.lookup.searchBox, 2460, 120, 2400)),
        in(kPage, ctl::button(spec_.lookup.initialsButton, QStringLiteral("简码查找(&J)"), 4980, 90, 1335, 375)),
        in(kPage, ctl::button(spec_.lookup.findButton, QStringLiteral("查找(&F)"), 6420, 90, 1095, 375)),
        in(kPage, ctl::button(spec_.lookup.refreshButton, QStringLiteral("刷新(&R)"), 7620, 90, 1095, 375)),
        in(kPage, ctl::button(spec_.lookup.pickButton, QStringLiteral("选择(&S)"), 8820, 90, 1095, 375)),
        in(kPage, ctl::grid(spec_.lookup.grid, 240, 600, 11400, 1800)),
        in(kPage, ctl::label("Label7", QStringLiteral("内件品名"), 240, row(6) + 30, 900)),
        in(kPage, ctl::box("Text26", 1200, row(6), 3000)),
        in(kPage, ctl::button("Command4", QStringLiteral("…"), 4260, row(6), 375, 315)),
        in(kPage, ctl::label("Label8", QStringLiteral("数量"), 4800, row(6) + 30, 495)),
        in(kPage, ctl::box("Text27", 5340, row(6), 900)),
        in(kPage, ctl::button("Command3", QStringLiteral("打印(&P)"), 6960, row(6) - 90, 1215, 495)),
        in(kPage, ctl::button(spec_.lookup.exitButton, QStringLiteral("退出(&X)"), 10440, row(6) - 90, 1215, 495)),
    };
    // wireHandlers() tests the same condition, so the button and its handler exist together or not
    // at all.
    if (!spec_.printWithoutPostCodes.empty())
        c.push_back(in(kPage, ctl::button("Command12", QStringLiteral("打印(不打印邮编)"), 8280, row(6) - 90, 2040, 495)));
    addParty(c, names_, spec_.sender, QStringLiteral("寄件人"), "Sender", 240);
    addParty(c, names_, spec_.recipient, QStringLiteral("收件人"), "Recipient", 6000);

    auto hidden = [&](const char *name) { c.push_back(in(kPage, ctl::hiddenBox(name))); };
    for (const char *name : {"Text5", "Text22", "Text6", "Text8"})
        hidden(name);
    c.push_back(in(kPage, {Kind::TextBox, spec_.lookup.pickedBox, {}, 0, 0, 600, 315, nullptr, nullptr, 0,
                           Hidden | ReadOnly}));
    // One hidden box per layout field; readRow() fills them, and a print table refers to them by
    // name for its offsets.
    for (const LayoutField &f : spec_.fields)
        hidden(f.holder);
    for (ControlSpec &e : TableLayoutEditor::controls(spec_, kSettingsPage, names_))
        c.push_back(e);

    build(c, QStringLiteral("宋体"), 9);
    attachLookup(kGridColumns);
}

void TableLayoutWaybill::wireHandlers()
{
    onClick(QStringLiteral("Command4"), [this] { pickItemName(); });
    onClick(QStringLiteral("Command3"), [this] { printWaybill(); });
    if (!spec_.printWithoutPostCodes.empty())
        onClick(QStringLiteral("Command12"), [this] { printWaybillWithoutPostCodes(); });
    // The two tabs have an exit button each, and both close the whole window.
    onClick(QString::fromLatin1(spec_.lookup.exitButton), [this] { close(); });
    onClick(QString::fromLatin1(spec_.settingsExit), [this] { close(); });
    onClick(QString::fromLatin1(spec_.modifyButton), [this] { editor_.unlock(); });
    // Opened from a print's question, 取消 goes back to the waybill as Escape does.
    onClick(QString::fromLatin1(spec_.cancelButton), [this] {
        // The stored values go back first, so the editor is locked again by the time the waybill
        // page returns.
        editor_.cancel();
        detour_.back();
    });
    onClick(QString::fromLatin1(spec_.saveButton), [this] {
        // A failed save stays on the editor tab, where the boxes are still open with what the user
        // typed.
        if (editor_.save())
            detour_.back();
    });
    setEnterChain({QStringLiteral("Text26"), QStringLiteral("Text27"), QStringLiteral("Command3")});
    enableWhereBuilt("Command4", kItemNamePicker);
}

// ---- records into boxes ----

void TableLayoutWaybill::fillParty(const View &from, const PartyBoxes &boxes, const PhoneLine &phone)
{
    // A view without a current row fills nothing: its boxes keep their text.
    if (!from.hasCurrent())
        return;
    // The area code and number go to the lookup's own boxes, not to the visible phone line, which
    // is composed from them separately. The country entry is null in a window without that box,
    // and the loop passes over it.
    const struct {
        const char *box;
        const char *field;
    } copies[] = {{boxes.contact, "lxr"},     {phone.areaCode, "dhqh"},  {phone.number, "dh"},
                  {boxes.mobile, "sj"},       {boxes.company, "gsmc"},  {boxes.address, "dzh"},
                  {boxes.country, "dhhqh"}};
    for (const auto &c : copies)
        if (c.box)
            setText(QString::fromLatin1(c.box), from.field(QString::fromLatin1(c.field)));
    // Box numbers count from firstDigit and fields from 1: with firstDigit 15, yb1 goes to Text15
    // and yb6 to Text20.
    for (int k = 0; k < 6; ++k)
        setText(QStringLiteral("Text%1").arg(boxes.firstDigit + k), from.field(QStringLiteral("yb%1").arg(k + 1)));
}

// Each part is independent: a side without a current row keeps its text while the others are still
// filled. readRow() sets only the hidden boxes; the millimetre boxes change with show(). Fields
// without a usable offset are passed on to be reported.
void TableLayoutWaybill::fillFromRecords()
{
    fillParty(senders(), spec_.sender, spec_.lookup.senderPhone);
    fillParty(customers(), spec_.recipient, spec_.lookup.recipientPhone);
    problems().noteUnusable(editor_.readRow());
}

// Runs the same full fill whatever the reason, so the sender's boxes are set again from the sender
// row too. The phone line comes last because its parts have just been replaced.
void TableLayoutWaybill::makeRecipient(CustomerLookup::Reason)
{
    fillFromRecords();
    lookup().composeRecipientPhoneLine();
}

// Brings the view up to date but does not copy it into the hidden boxes; that is left to
// fillFromRecords().
void TableLayoutWaybill::activateAfterList()
{
    layoutRow_.refresh();
    lookup().composePhoneLines();
}

// ---- printing ----

void TableLayoutWaybill::printItems(std::span<const PrintField> table)
{
    // Both print buttons end here and differ only in their table; overall offset and page size are
    // the same.
    printPage(table, kOverallX, kOverallY, {}, sizedJob(kPageWidth, kPageHeight));
}

// Follows the order of the spec's fields, with the names that messages use for the values.
QStringList TableLayoutWaybill::offsetBoxNames() const
{
    QStringList names;
    for (const LayoutField &f : spec_.fields)
        names << editor_.boxNameOfHolder(f.holder);
    return names;
}

// The overall offset can be offered for change only if both boxes belong to layout fields. An
// empty name means one does not, and then there is no place to send the user.
std::optional<PageMovePlace> TableLayoutWaybill::pageMovePlace(std::span<const PrintField>, const char *overallX,
                                                               const char *overallY)
{
    const QString across = editor_.boxNameOfHolder(overallX), down = editor_.boxNameOfHolder(overallY);
    if (across.isEmpty() || down.isEmpty())
        return std::nullopt;
    // The current values are read from the hidden boxes, so they are twips, not the editor's
    // rounded millimetres. `open` captures the window and may be called only while it exists.
    return PageMovePlace{.where = QStringLiteral("“%1”").arg(spec_.settingsCaption),
                         .across = QStringLiteral("“%1”").arg(across),
                         .down = QStringLiteral("“%1”").arg(down),
                         .acrossNow = number(QString::fromLatin1(overallX)),
                         .downNow = number(QString::fromLatin1(overallY)),
                         .open = [this] {
                             detour_.go(control(QString::fromLatin1(spec_.modifyButton)));
                             editor_.unlock();
                         }};
}

void TableLayoutWaybill::leaveOpenSetting()
{
    // A locked editor has no edit to drop, so neither the boxes nor the page change.
    if (editor_.locked())
        return;
    editor_.cancel();
    detour_.back();
}

void TableLayoutWaybill::printWaybill()
{
    printItems(spec_.print);
}

void TableLayoutWaybill::printWaybillWithoutPostCodes()
{
    // Command12 leads here and is built only when this table has items.
    printItems(spec_.printWithoutPostCodes);
}

} // namespace mq
