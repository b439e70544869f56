/*
 * Turns a WaybillSpec into a working carrier window. The constructor hands the spec's parts to the
 * base class, builds and checks the controls, wires them, and then loads the first records and the
 * saved offsets. Later, makeRecipient refills the form for each customer chosen, and the
 * activation steps renew the lines the spec asks for. The flag handEntry_ links these paths: while
 * it is set, an activation leaves the typed recipient alone.
 */
#include "waybill/core/waybillform.h"
#include "ui/controlname.h"
#include "waybill/core/carrierlayout.h"
#include "ui/namecheck.h"
#include "waybill/core/carriernames.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "printing/printer.h"
#include "platform/shell.h"
#include "printing/textrules.h"
#include "ui/controls.h"
#include "ui/copiesbox.h"
#include "ui/datagrid.h"
#include "ui/lockedlook.h"
#include "waybill/core/splitaddress.h"
#include "waybill/core/fillboxes.h"
#include "printing/fontblock.h"
#include "waybill/core/stofamilytab.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace mq {

namespace {

constexpr const char *kPage = WaybillForm::waybillPage;
constexpr const char *kSettingsPage = WaybillForm::settingsPage;
// Where Enter moves the focus in the STO family. Two offset boxes of the settings
// tab lead to buttons of the waybill tab, which then comes to the front.
const EnterStep kEnterSteps[] = {{"Text15", "Command3"}, {"Text40", "Command3"}, {"Text41", "Command2"}};

// A lookup given by the spec is taken whole, so spec.callerTag then has no effect here and the tag
// must stand in that lookup. This is a free function of the spec because the base class needs the
// result before spec_ is set.
LookupSpec resolvedLookup(const WaybillSpec &spec)
{
    if (spec.lookup)
        return *spec.lookup;
    LookupSpec l = kUsualLookup;
    l.searchBox = "Text26";
    l.findButton = "Command5";
    l.initialsButton = "Command10";
    l.refreshButton = "Command1";
    l.pickButton = "Command4";
    l.enterTarget = "Command10";
    l.foundFocus = "Text15";
    l.refreshFocus = "Text26";
    l.refresh = RefreshMode::Refill;
    l.callerTag = spec.callerTag;
    return l;
}


} // namespace

// The window keeps a reference to the spec, not a copy, so the spec and the tables it points to
// must outlive the window.
WaybillForm::WaybillForm(Platform &platform, const WaybillSpec &spec, QWidget *parent)
    : CarrierWindow(platform, spec.carrier.formName, spec.carrier.caption, 12000, 9000, resolvedLookup(spec),
                    records(spec), parent),
      spec_(spec)
{
    useParts({.carrier = spec.carrier,
              .senderBlock = senderBlockSpec(spec),
              .senderSeparator = spec.phoneSeparators.senderSwitch});
    useLayout(spec.layout, spec.layoutName ? spec.layoutName : spec.carrier.formName, spec.fontBlocks);
    printing().printAsAmount(spec.amountBox);
    buildControls();
    // The check stands between building and wiring: it needs the controls to exist, and the wiring
    // then looks them up by the same names.
    NameCheck names(*this); // every name the tables use is a control of the window
    checkWaybillNames(names, spec);
    names.require();
    wireHandlers();

    // Load: the first rows into the boxes, then the offsets from the layout file.
    fillFromRecords();
    // The fuller step wins when both flags are set: it splits the address and also joins the
    // destination and the phone line, while splitAtLoad only splits.
    if (spec.recipientStepAtLoad) {
        splitRecipientAddress();
        deriveRecipientLines(spec.phoneSeparators.otherPaths);
    } else if (spec.splitAtLoad) {
        splitRecipientAddress();
    }
    layout().show();
    if (spec.showsBlockSizes)
        showBlockSizes();
}

// Collects the whole control table first and builds it once. Everything after build() finds
// controls by name, so it cannot move above that call.
void WaybillForm::buildControls()
{
    using ctl::in;
    using ctl::hiddenBox;
    const QString tabs = spec_.tabCaptions.isEmpty()
                             ? spec_.carrier.caption + QStringLiteral("打印|") + spec_.carrier.caption + QStringLiteral("打印设置")
                             : spec_.tabCaptions;
    std::vector<ControlSpec> c = {{Kind::Tabs, "SSTab1", tabs, 0, 0, 12000, 9000}};
    auto hidden = [&](const char *box) { c.push_back(in(kPage, hiddenBox(box))); };
    // The family's entries are added as they come, whereas a window's own table may leave the
    // parent out and gets the waybill page by default.
    if (spec_.tab.empty()) {
        for (const ControlSpec &e : stoFamilyTab(spec_))
            c.push_back(e);
    } else {
        for (const ControlSpec &e : spec_.tab)
            c.push_back(e.parent ? e : in(kPage, e));
    }
    for (const char *box : spec_.extraHidden)
        hidden(box);
    // The layout appends its own controls to c, so this has to happen before build() reads the
    // table.
    layout().addControls(c, kPage, kSettingsPage);

    build(c, QStringLiteral("宋体"), 9);
    // Only a window with an empty spec.tab gets this alignment; one that builds its tab from
    // stoFamilyTab and passes it in the spec does not.
    if (spec_.tab.empty())
        if (auto *title = qobject_cast<QLabel *>(control(QStringLiteral("Label1"))))
            title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (const char *box : spec_.readOnly)
        if (QLineEdit *b = this->box(controlName(box)))
            b->setReadOnly(true);
    // The settings page lies on the ground its locked boxes are drawn on, as a
    // window does, so that a cell its rows leave empty among the boxes (the SF
    // contact's 上下, which is the company's) does not show as a white box.
    if (QWidget *settings = control(controlName(kSettingsPage))) {
        QPalette ground = settings->palette();
        ground.setColor(QPalette::Window, lockedGround(ground));
        settings->setPalette(ground);
        // A plain child widget does not paint its Window colour by itself, so the palette alone
        // would change nothing.
        settings->setAutoFillBackground(true);
    }
    layout().prepare();
    attachLookup();
}

// The order matters for the ticks: the engine keeps a span over ticks_, so the table must be
// complete before it is handed over and must not grow later.
void WaybillForm::wireHandlers()
{
    wireSharedControls();
    if (const char *handEntry = spec_.handEntryButton)
        onClick(controlName(handEntry), [this] { enterRecipientByHand(); });
    // The SMS tick: its mark, or its blank once unticked.
    ticks_.assign(spec_.carrier.ticks.begin(), spec_.carrier.ticks.end());
    // The SMS steps are members because the handler pushed into ticks_ only refers to them.
    if (spec_.showsMobiles && spec_.carrier.roles.smsTick) {
        smsTicked_ = {{TickOp::Mark, spec_.carrier.roles.smsMark, kTickMark}};
        // After a click the box is already clear and the Uncheck step changes nothing; it counts
        // when the steps are run while the box is still ticked.
        smsUnticked_ = {{TickOp::Uncheck, spec_.carrier.roles.smsTick}, {TickOp::Mark, spec_.carrier.roles.smsMark, kTickBlank}};
        ticks_.push_back({spec_.carrier.roles.smsTick, smsTicked_, smsUnticked_});
    }
    ticks().use(ticks_, {});
    // The handler captures the spec's own ClearButton by reference, not a copy, which relies on
    // the spec outliving the window.
    for (const ClearButton &c : spec_.clearButtons)
        onClick(controlName(c.button), [this, &c] { clearBoxes(c); });
    if (spec_.showsBlockSizes && spec_.layout.save) // after the save wired with the layout
        onClick(controlName(spec_.layout.save), [this] { showBlockSizes(); });
    // A spec that names a copies box must also name a QSpinBox as its spinner, since both are
    // passed on as references.
    if (const CopiesSpec &c = spec_.copies; c.box)
        copies_ = new CopiesBox(*box(controlName(c.box)), *qobject_cast<QSpinBox *>(control(controlName(c.spinner))), batchCopies);

    // A carrier's chain replaces the family's steps entirely; the two are not merged.
    const std::span<const EnterStep> chain = spec_.carrier.enterChain.empty() ? std::span<const EnterStep>(kEnterSteps)
                                                                      : spec_.carrier.enterChain;
    for (const EnterStep &s : chain)
        setEnterChain({controlName(s.from), controlName(s.to)});
}

// ---- records into boxes ----

void WaybillForm::fillFromRecords()
{
    fill(spec_.carrier.fill);
}

// The phone roles are filled in even without a sender switch, because makeRecipient and
// activateAfterList read them back through senderSwitch().spec() to join the sender's line. Only
// the null flag tells that there is no switch.
SenderBlockSpec WaybillForm::senderBlockSpec(const WaybillSpec &spec)
{
    const CarrierRoles &r = spec.carrier.roles;
    return {.flag = spec.senderSwitch ? "Text49" : nullptr,
            .copies = spec.senderBlock,
            .phone = {r.senderPhone, r.senderAreaCode, r.senderNumber},
            .origin = {r.origin, r.originCopy}};
}

void WaybillForm::splitRecipientAddress()
{
    splitRecipientAddressBy(spec_.splitAddress);
}

// Reads province, city and phone parts from the boxes, so the fill has to come first. Province and
// city are joined without a separator: "广东省" and "广州市" give "广东省广州市". A carrier without a
// destination role gets the phone line only.
void WaybillForm::deriveRecipientLines(const QString &phoneSeparator)
{
    const CarrierRoles &r = spec_.carrier.roles;
    if (r.destination)
        setText(controlName(r.destination), text(controlName(r.recipientProvince)) + text(controlName(r.recipientCity)));
    composePhoneLine(*this, {r.recipientPhone, r.recipientAreaCode, r.recipientNumber}, phoneSeparator);
}

QString WaybillForm::phoneSeparator(CustomerLookup::Reason why) const
{
    using R = CustomerLookup::Reason;
    switch (why) {
    case R::Refresh:
        return spec_.refreshPhoneSeparator;
    case R::Search:
        // An initials search has its own separator only if the spec sets one. With search "-" and
        // initialsSearch "--", a hit by initials gives "--" and any other hit "-"; with
        // initialsSearch empty both give "-".
        if (lookup().lastSearchByInitials() && !spec_.phoneSeparators.initialsSearch.isEmpty())
            return spec_.phoneSeparators.initialsSearch;
        return spec_.phoneSeparators.search;
    case R::Activation:
        return spec_.phoneSeparators.activation;
    case R::Row:
    case R::NoHitNo:
    case R::NoHitYes:
    case R::Picked:
        break;
    }
    // A search without hits ends here too, whichever answer the user gave, and so does not use the
    // search separator.
    return spec_.phoneSeparators.otherPaths;
}

// Every path that makes a customer the recipient: the fill, the address split,
// the sender block as the switch stands, the derived lines. Nothing happens
// without a current row. An activation leaves a recipient typed by hand as it is
// (the sender and the print adjustment are filled again); any other path ends it.
void WaybillForm::makeRecipient(CustomerLookup::Reason why)
{
    // Must precede the fill, which takes the flag to decide whether the recipient's boxes are
    // written.
    if (why != CustomerLookup::Reason::Activation)
        handEntry_ = false;
    fill(spec_.carrier.fill, !handEntry_);
    // With the default separators a refresh joins the sender's phone with "--" and every other
    // reason with "-". A window with neither a switch nor senderPhoneOnFill keeps what the fill
    // wrote.
    if (spec_.senderSwitch)
        senderSwitch().apply(why == CustomerLookup::Reason::Refresh ? spec_.phoneSeparators.senderOnRefresh
                                                                    : spec_.phoneSeparators.sender,
                             OriginOnApply::Keep);
    else if (spec_.senderPhoneOnFill)
        composePhoneLine(*this, senderSwitch().spec().phone, spec_.phoneSeparators.sender);
    // Only an activation can get here with the flag set. Going on would split and join over the
    // text the user typed.
    if (handEntry_)
        return;
    if (why == CustomerLookup::Reason::Row && spec_.rowSplitAddress)
        splitRecipientAddressBy(spec_.rowSplitAddress);
    else
        splitRecipientAddress();
    deriveRecipientLines(phoneSeparator(why));
}

// ---- activation ----

void WaybillForm::activateAfterList()
{
    // Origin, phone lines and dates are separate options of the spec, but the signature is
    // refreshed at every call.
    const CarrierRoles &r = spec_.carrier.roles;
    const ActivationSteps &a = spec_.activation;
    if (a.origin && r.originCopy)
        setText(controlName(r.originCopy), text(controlName(r.senderProvince)) + text(controlName(r.senderCity)));
    // The switches stay as the user set them.
    if (a.senderPhone) {
        if (spec_.senderSwitch)
            senderSwitch().rederive(spec_.phoneSeparators.sender);
        else
            composePhoneLine(*this, senderSwitch().spec().phone, spec_.phoneSeparators.sender);
    }
    // A recipient typed by hand keeps its phone line, just as makeRecipient leaves it.
    if (a.recipientPhone && !handEntry_)
        composePhoneLine(*this, {r.recipientPhone, r.recipientAreaCode, r.recipientNumber},
                         spec_.phoneSeparators.activation);
    if (a.dates)
        writeDateParts({r.year, r.month, r.day, r.hour});
    refreshSignature();
}

void WaybillForm::activateLast()
{
    // The value comes from the box that holds the key, not from the file, and replaces whatever
    // stands in k.box. The comparison is exact: with none set to "0", a held "0" empties the box,
    // while "00" is copied as it is.
    if (const KeyOnActivation &k = spec_.keyOnActivation; k.box) {
        const QString held = text(holderBox(k.key));
        setText(controlName(k.box), held == k.none ? QString() : held);
    }
}

// ---- switches and the window's own buttons ----

void WaybillForm::enterRecipientByHand()
{
    for (const char *box : spec_.handEntryClears)
        setText(controlName(box), QString());
    if (const char *line2 = spec_.carrier.roles.recipientAddressLine2)
        box(controlName(line2))->setVisible(true);
    // Stays set until makeRecipient runs for a reason other than an activation, even if the user
    // types nothing.
    handEntry_ = true;
}

// Unlike enterRecipientByHand, this does not set handEntry_, so the next makeRecipient, an
// activation's included, may fill the emptied boxes again.
void WaybillForm::clearBoxes(const ClearButton &clear)
{
    for (const char *box : clear.boxes)
        setText(controlName(box), QString());
    focusControl(clear.focus);
}

// ---- printing and offsets ----

void WaybillForm::printWaybill()
{
    // A print function in the spec takes over completely; the print table is then used only if
    // that function uses it.
    if (spec_.print)
        spec_.print(*this);
    else
        printPage(spec_.carrier.print, spec_.carrier.overallX, spec_.carrier.overallY, spec_.fontBlocks, pageInOpenJob());
}

// Each font block needs at least one member, as its first box stands for the whole block on
// screen. Only the size is changed on a copy of the box's font, so family and weight stay.
void WaybillForm::showBlockSizes()
{
    for (const FontBlock &b : spec_.fontBlocks) {
        QLineEdit *line = box(controlName(b.members.front()));
        QFont f = line->font();
        f.setPointSizeF(fontBlockSize(*this, b));
        line->setFont(f);
    }
}

} // namespace mq
