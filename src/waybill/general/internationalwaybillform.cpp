#include "waybill/general/internationalwaybillform.h"
#include "ui/namecheck.h"
#include "waybill/core/carrierfill.h"
#include "waybill/core/carriernames.h"
#include "platform/platform.h"
#include "ui/controls.h"
#include <QPalette>

namespace mq {

namespace {

constexpr int kClientWidth = 11880, kClientHeight = 8490;
constexpr double kFixedPageWidth = 15000, kFixedPageHeight = 10000;

// Hidden boxes every window of this kind has: the telephone parts of both
// parties, the two print adjustments and the picked company.
const char *const kHidden[] = {"Text5", "Text22", "Text6", "Text8", "Text1", "Text31", "Text7"};

// What every window of this kind copies from the records: the contact, the
// telephone parts, the company, the address and the post-code digits of both
// parties, and the print adjustment.
using S = Source;
const FillEntry kCommonFill[] = {
    {S::Sender, "lxr", "Text4"},      {S::Sender, "dhqh", "Text5"},   {S::Sender, "dh", "Text22"},
    {S::Sender, "gsmc", "Text3"},     {S::Sender, "dzh", "Text30"},   {S::Sender, "yb1", "Text9"},
    {S::Sender, "yb2", "Text10"},     {S::Sender, "yb3", "Text11"},   {S::Sender, "yb4", "Text12"},
    {S::Sender, "yb5", "Text13"},     {S::Sender, "yb6", "Text14"},   {S::Customer, "lxr", "Text23"},
    {S::Customer, "dhqh", "Text6"},   {S::Customer, "dh", "Text8"},   {S::Customer, "gsmc", "Text25"},
    {S::Customer, "dzh", "Text2"},    {S::Customer, "yb1", "Text15"}, {S::Customer, "yb2", "Text16"},
    {S::Customer, "yb3", "Text17"},   {S::Customer, "yb4", "Text18"}, {S::Customer, "yb5", "Text19"},
    {S::Customer, "yb6", "Text20"},   {S::Adjustment, "djpzup", "Text1"}, {S::Adjustment, "djpzleft", "Text31"},
};

// The boxes by role: the phone lines Text28 and Text29 from the hidden area codes
// and numbers, the delivery address Text2. The rest of this kind's boxes are
// written by the fill alone.
constexpr CarrierRoles kRoles = withCommonBoxes({.senderPhone = "Text28",
                                              .recipientPhone = "Text29"});

} // namespace

LookupSpec InternationalWaybillForm::carrierLookup(const char *searchBox, const QString &callerTag)
{
    LookupSpec l = kUsualLookup;
    l.searchBox = searchBox;
    l.findButton = "Command5";
    l.initialsButton = "Command4";
    l.refreshButton = "Command1";
    l.pickButton = "Command2";
    l.exitButton = "Command7";
    l.enterTarget = "Command4";
    l.foundFocus = "Command3";
    l.refreshFocus = searchBox;
    l.refresh = RefreshMode::EmptySearchBox;
    l.activationRefills = true;
    l.senderRow = SenderRow::Last;
    l.picker = QStringLiteral("xzgsmcyw");
    l.callerTag = callerTag;
    l.senderPhone = {"Text28", "Text5", "Text22"};
    l.recipientPhone = {"Text29", "Text6", "Text8"};
    l.phoneSeparator = QStringLiteral("--");
    return l;
}

void checkInternationalNames(NameCheck &check, const InternationalSpec &spec)
{
    checkFillNames(check, kCommonFill);
    checkFillNames(check, spec.fill);
    checkPrintNames(check, spec.print, "print");
}

InternationalWaybillForm::InternationalWaybillForm(Platform &platform, const InternationalSpec &spec, QWidget *parent)
    : CarrierWindow(platform, spec.formName, spec.caption, kClientWidth, kClientHeight, spec.lookup, kRecords, parent),
      spec_(spec), fill_(joinFill({kCommonFill, spec.fill}))
{
    // The fill also tells the print question whose each box is.
    useParts({.carrier = {.roles = kRoles, .fill = fill_}});
    buildControls();
    NameCheck names(*this); // every name the tables use is a control of the window
    checkInternationalNames(names, spec);
    checkRoleNames(names, roles());
    names.require();
    attachLookup();

    onClick(QStringLiteral("Command3"), [this] { printWaybill(); });
    onClick(QStringLiteral("Command7"), [this] { close(); });
    if (spec_.site != SiteLabel::None)
        openCarrierSiteOnClick("Label12");

    // Load: the first rows; the activation that follows takes the last sender row.
    fillFromRecords();
}

void InternationalWaybillForm::buildControls()
{
    std::vector<ControlSpec> c(spec_.controls.begin(), spec_.controls.end());
    auto name = [this](const QString &n) { return names_.emplace_back(n.toLatin1()).constData(); };

    for (const LabelledBox &b : spec_.boxes) {
        c.push_back(ctl::label(b.label, b.caption, b.labelLeft, b.top + b.labelDown, b.left - b.labelLeft));
        c.push_back(ctl::box(b.box, b.left, b.top, b.width, b.height, b.flags));
    }
    for (const DigitBoxes &d : {spec_.senderDigits, spec_.recipientDigits})
        for (int i = 0; i < 6; ++i)
            c.push_back(ctl::box(name(QStringLiteral("Text%1").arg(d.firstNumber + i)), d.left + i * d.step, d.top,
                                 d.width, d.height, ReadOnly));
    for (const char *hidden : kHidden)
        c.push_back(ctl::hiddenBox(hidden));

    // The frame of the mock-up and the lines across it.
    const Mockup &m = spec_.mockup;
    const int width = m.right - m.left, height = m.bottom - m.top;
    auto line = [&](const QString &n, int left, int top, int w, int h) {
        c.push_back({Kind::Line, name(n), {}, left, top, w, h, nullptr, nullptr, 0, Blue});
    };
    line(QStringLiteral("Line1_0"), m.left, m.top, width, 0);
    line(QStringLiteral("Line1_1"), m.left, m.bottom, width, 0);
    line(QStringLiteral("Line1_2"), m.left, m.top, 0, height);
    line(QStringLiteral("Line1_3"), m.right, m.top, 0, height);
    for (std::size_t i = 0; i < m.rows.size(); ++i)
        line(QStringLiteral("Line2_%1").arg(i), m.left, m.rows[i], width, 0);
    if (m.uprightX)
        line(QStringLiteral("Line3"), m.uprightX, m.uprightTop, 0, m.uprightBottom - m.uprightTop);

    build(c, QStringLiteral("宋体"), 9);

    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    if (spec_.site == SiteLabel::Address)
        showSiteCaption("Label12");
}

// ---- records into boxes ----

void InternationalWaybillForm::fillFromRecords()
{
    fill(fill_);
}

void InternationalWaybillForm::makeRecipient(CustomerLookup::Reason why)
{
    fillFromRecords();
    if (why == CustomerLookup::Reason::Activation) {
        refilled_ = true;
        lookup().composePhoneLines();
    } else {
        lookup().composeRecipientPhoneLine();
    }
}

void InternationalWaybillForm::activateBeforeList()
{
    refilled_ = false;
}

void InternationalWaybillForm::activateAfterList()
{
    if (!refilled_) {
        // No customer listed: the sender and the adjustment still follow the tables.
        fillFromRecords();
        lookup().composePhoneLines();
    }
}

// ---- printing ----

void InternationalWaybillForm::printWaybill()
{
    // One sheet per press, as one job of its own, on whatever paper the printer
    // has when the form cannot be selected.
    PagePolicy page = paperFormJob(spec_.paper);
    if (spec_.fixedPage) {
        page.width = kFixedPageWidth;
        page.height = kFixedPageHeight;
    }
    printPage(spec_.print, "Text1", "Text31", {}, page);
}

} // namespace mq
