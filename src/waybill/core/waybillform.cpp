#include "waybill/core/waybillform.h"
#include "app/appsettings.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "platform/shell.h"
#include "platform/textrules.h"
#include "ui/controls.h"
#include "ui/datagrid.h"
#include "ui/pickerhost.h"
#include "ui/windowregistry.h"
#include "waybill/core/splitaddress.h"
#include "waybill/core/fillboxes.h"
#include "waybill/core/fontblock.h"
#include "waybill/core/printfield.h"
#include "waybill/core/stofamilytab.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mq {

namespace {

constexpr const char *kPage = WaybillForm::waybillPage;
constexpr const char *kSettingsPage = WaybillForm::settingsPage;
// Where Enter moves the focus in the STO family. Two offset boxes of the settings
// tab lead to buttons of the waybill tab, which then comes to the front.
const EnterStep kEnterSteps[] = {{"Text15", "Command3"}, {"Text40", "Command3"}, {"Text41", "Command2"}};

const QString kTickMark = QStringLiteral("√");
const QString kTickBlank = QStringLiteral(" ");

const QString kPickerItemName = QStringLiteral("njxz");
const QString kWebEntry = QStringLiteral("tqwy");

QString name(const char *control)
{
    return QString::fromLatin1(control);
}

} // namespace

WaybillForm::WaybillForm(Platform &platform, const WaybillSpec &spec, QWidget *parent)
    : FormWindow(platform, spec.formName, spec.caption, 12000, 9000, parent), spec_(spec),
      senders_(platform.programFolder(), DbFile::Main, QStringLiteral("bssz")),
      lookupSpec_(resolvedLookup(spec)),
      lookup_(*this, lookupSpec_, [this](CustomerLookup::Reason why) { makeRecipient(why); }),
      layout_(LayoutFile::pathFor(platform.programFolder(), spec.layoutName ? spec.layoutName : spec.formName), spec.keys), editor_(*this, spec),
      senderBlockSpec_(senderBlockSpec(spec)), sender_(*this, senderBlockSpec_), signature_(*this, spec.signature)
{
    if (spec.usesPrintAdjustment)
        adjustment_ = std::make_unique<View>(platform.programFolder(), DbFile::Main, QStringLiteral("dytj"));
    buildControls();
    wireHandlers();

    // Load: the first rows into the boxes, then the offsets from the layout file.
    fillFromRecords();
    if (spec.recipientStepAtLoad) {
        splitRecipientAddress();
        deriveRecipientLines(QStringLiteral("-"));
    } else if (spec.splitAtLoad) {
        splitRecipientAddress();
    }
    layout_.readInto(*this);
    editor_.show();
}

void WaybillForm::buildControls()
{
    using ctl::in;
    using ctl::hiddenBox;
    const QString tabs = spec_.tabCaptions.isEmpty()
                             ? spec_.caption + QStringLiteral("打印|") + spec_.caption + QStringLiteral("打印设置")
                             : spec_.tabCaptions;
    std::vector<ControlSpec> c = {{Kind::Tabs, "SSTab1", tabs, 0, 0, 12000, 9000}};
    auto hidden = [&](const char *box) { c.push_back(in(kPage, hiddenBox(box))); };
    if (spec_.tab.empty()) {
        for (const ControlSpec &e : stoFamilyTab(spec_))
            c.push_back(e);
    } else {
        for (const ControlSpec &e : spec_.tab)
            c.push_back(e.parent ? e : in(kPage, e));
    }
    for (const char *box : spec_.extraHidden)
        hidden(box);
    for (const LayoutKey &k : spec_.keys)
        if (!holderIsAnEditor(k))
            hidden(names_.emplace_back(holderBox(k.key).toLatin1()).constData());
    for (ControlSpec &e : OffsetEditor::controls(spec_, kSettingsPage, names_))
        c.push_back(e);

    build(c, QStringLiteral("宋体"), 9);
    if (spec_.senderSwitch)
        setText(QStringLiteral("Text49"), QStringLiteral("1"));
    if (spec_.roles.siteLabel)
        setText(name(spec_.roles.siteLabel), AppSettings(platform()).carrierSiteCaption(name(spec_.formName)));
    if (spec_.tab.empty())
        if (auto *title = qobject_cast<QLabel *>(control(QStringLiteral("Label1"))))
            title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (const char *box : spec_.readOnly)
        if (QLineEdit *b = this->box(name(box)))
            b->setReadOnly(true);
    editor_.prepare();

    lookup_.attach();
    DataGrid *grid = lookup_.grid();
    grid->setColumnWidth(0, 1995 / 15);
    grid->setColumnWidth(1, 1515 / 15);
    grid->setColumnWidth(2, 1515 / 15);
}

void WaybillForm::wireHandlers()
{
    const WaybillButtons &b = spec_.buttons;
    const SignatureSpec &sig = spec_.signature;
    const struct {
        const char *control;
        std::function<void()> run;
    } clicks[] = {
        {b.itemPicker, [this] { pickItemName(); }},
        {b.webEntry, [this] { openWebEntry(); }},
        {b.print, [this] { printWaybill(); }},
        {b.exit, [this] { close(); }},
        {b.unlock, [this] { unlockOffsets(); }},
        {b.save, [this] { saveOffsets(); }},
        {spec_.copyMobileButton ? b.copyMobile : nullptr, [this] { copyMobileToPhone(); }},
        {b.handEntry, [this] { enterRecipientByHand(); }},
        {spec_.roles.siteLabel, [this] { openCarrierSite(); }},
        {spec_.senderSwitch ? "Option1" : nullptr, [this] { setSenderBlock(true); }},
        {spec_.senderSwitch ? "Option2" : nullptr, [this] { setSenderBlock(false); }},
        {sig.signature ? "Option3" : nullptr, [this] { setSignature(true); }},
        {sig.signature ? "Option4" : nullptr, [this] { setSignature(false); }},
        {spec_.showsMobiles ? spec_.roles.smsTick : nullptr, [this] { toggleSmsTick(); }},
    };
    for (const auto &c : clicks)
        if (c.control)
            onClick(name(c.control), c.run);
    for (const TickBox &t : spec_.ticks)
        onClick(name(t.check), [this, &t] { toggleTick(t); });
    for (const ClearButton &c : spec_.clearButtons)
        onClick(name(c.button), [this, &c] { clearBoxes(c); });

    const std::span<const EnterStep> chain = spec_.enterChain.empty() ? std::span<const EnterStep>(kEnterSteps)
                                                                      : spec_.enterChain;
    for (const EnterStep &s : chain)
        setEnterChain({name(s.from), name(s.to)});

    // Pickers that this build does not have leave their buttons disabled.
    const WindowRegistry &windows = WindowRegistry::program();
    if (b.itemPicker)
        button(name(b.itemPicker))->setEnabled(windows.has(kPickerItemName));
    if (b.webEntry)
        button(name(b.webEntry))->setEnabled(windows.has(kWebEntry));
}

// A key written from another key's editor box as typed (the "整体" boxes, kept in
// millimetres beside the twips): that box is its holder.
bool WaybillForm::holderIsAnEditor(const LayoutKey &key) const
{
    if (key.kind != KeyKind::WriteOnly)
        return false;
    const QString holder = holderBox(key.key);
    for (const LayoutKey &k : spec_.keys)
        if (k.editor && holder == name(k.editor))
            return true;
    return false;
}

QString WaybillForm::siteAddress() const
{
    return AppSettings(const_cast<WaybillForm *>(this)->platform()).carrierSite(name(spec_.formName));
}

void WaybillForm::focusControl(const char *control)
{
    if (QWidget *w = control ? this->control(name(control)) : nullptr)
        w->setFocus(Qt::OtherFocusReason);
}

// ---- records into boxes ----

void WaybillForm::fillFromRecords()
{
    fillBoxes(*this, spec_.fill, {&senders_, &lookup_.customers(), adjustment_.get()});
}

SenderBlockSpec WaybillForm::senderBlockSpec(const WaybillSpec &spec)
{
    const WaybillRoles &r = spec.roles;
    return {.flag = spec.senderSwitch ? "Text49" : nullptr,
            .copies = spec.senderBlock,
            .phone = {r.senderPhone, r.senderAreaCode, r.senderNumber},
            .origin = {r.origin, r.originCopy}};
}

void WaybillForm::splitRecipientAddress()
{
    splitRecipientAddressBy(spec_.splitAddress);
}

void WaybillForm::splitRecipientAddressBy(SplitAddress (*splitAddress)(const QString &))
{
    const WaybillRoles &r = spec_.roles;
    if (!r.recipientAddressLine2 || !splitAddress)
        return;
    const SplitAddress split = splitAddress(text(name(r.recipientAddress)));
    setText(name(r.recipientAddress), split.firstLine);
    setText(name(r.recipientAddressLine2), split.secondLine);
    box(name(r.recipientAddressLine2))->setVisible(split.secondLineShown);
}

void WaybillForm::deriveRecipientLines(const QString &phoneSeparator)
{
    const WaybillRoles &r = spec_.roles;
    if (r.destination)
        setText(name(r.destination), text(name(r.recipientProvince)) + text(name(r.recipientCity)));
    composePhoneLine(*this, {r.recipientPhone, r.recipientAreaCode, r.recipientNumber}, phoneSeparator);
}

QString WaybillForm::phoneSeparator(CustomerLookup::Reason why) const
{
    using R = CustomerLookup::Reason;
    switch (why) {
    case R::Refresh:
        return spec_.refreshPhoneSeparator;
    case R::Search:
        if (lookup_.lastSearchByInitials() && !spec_.phoneSeparators.initialsSearch.isEmpty())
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
    return QStringLiteral("-");
}

// Every path that makes a customer the recipient: the fill, the address split,
// the sender block as the switch stands, the derived lines. Nothing happens
// without a current row. An activation leaves a recipient typed by hand as it is
// (the sender and the print adjustment are filled again); any other path ends it.
void WaybillForm::makeRecipient(CustomerLookup::Reason why)
{
    if (why != CustomerLookup::Reason::Activation)
        handEntry_ = false;
    fillBoxes(*this, spec_.fill, {&senders_, handEntry_ ? nullptr : &lookup_.customers(), adjustment_.get()});
    if (spec_.senderSwitch)
        sender_.apply(why == CustomerLookup::Reason::Refresh ? QStringLiteral("--") : QStringLiteral("-"),
                      OriginOnApply::Keep);
    else if (spec_.senderPhoneOnFill)
        composePhoneLine(*this, senderBlockSpec_.phone, QStringLiteral("-"));
    if (handEntry_)
        return;
    if (why == CustomerLookup::Reason::Row && spec_.rowSplitAddress)
        splitRecipientAddressBy(spec_.rowSplitAddress);
    else
        splitRecipientAddress();
    deriveRecipientLines(phoneSeparator(why));
}

// ---- activation ----

void WaybillForm::writeDate()
{
    const WaybillRoles &r = spec_.roles;
    const QDateTime now = platform().clock().now();
    const struct {
        const char *box;
        int value;
    } parts[] = {{r.year, now.date().year()}, {r.month, now.date().month()}, {r.day, now.date().day()},
                 {r.hour, now.time().hour()}};
    for (const auto &p : parts)
        if (p.box)
            setText(name(p.box), QString::number(p.value));
}

void WaybillForm::activate()
{
    const WaybillRoles &r = spec_.roles;
    const ActivationSteps &a = spec_.activation;
    senders_.refresh();
    if (adjustment_)
        adjustment_->refresh();
    lookup_.activate();

    if (a.origin && r.originCopy)
        setText(name(r.originCopy), text(name(r.senderProvince)) + text(name(r.senderCity)));
    // The switches stay as the user set them.
    if (a.senderPhone) {
        if (spec_.senderSwitch)
            sender_.rederive(QStringLiteral("-"));
        else
            composePhoneLine(*this, senderBlockSpec_.phone, QStringLiteral("-"));
    }
    if (a.recipientPhone && !handEntry_)
        composePhoneLine(*this, {r.recipientPhone, r.recipientAreaCode, r.recipientNumber},
                         spec_.phoneSeparators.activation);
    if (a.dates)
        writeDate();
    signature_.refresh();
    focusControl(lookupSpec_.searchBox);
    editor_.setLocked(true);
    if (const KeyOnActivation &k = spec_.keyOnActivation; k.box) {
        const QString held = text(holderBox(k.key));
        setText(name(k.box), held == k.none ? QString() : held);
    }
}

// ---- switches and the window's own buttons ----

void WaybillForm::setSenderBlock(bool on)
{
    sender_.set(on, QStringLiteral("--"));
}

void WaybillForm::setSignature(bool on)
{
    signature_.set(on);
}

void WaybillForm::copyMobileToPhone()
{
    const WaybillRoles &r = spec_.roles;
    setText(name(r.mobileCopyTarget ? r.mobileCopyTarget : r.recipientPhone), text(name(r.recipientMobile)));
}

void WaybillForm::enterRecipientByHand()
{
    for (const char *box : spec_.handEntryClears)
        setText(name(box), QString());
    if (const char *line2 = spec_.roles.recipientAddressLine2)
        box(name(line2))->setVisible(true);
    handEntry_ = true;
}

void WaybillForm::toggleSmsTick()
{
    auto *tick = qobject_cast<QCheckBox *>(control(name(spec_.roles.smsTick)));
    if (tick->checkState() == Qt::Checked) {
        setText(name(spec_.roles.smsMark), kTickMark);
    } else {
        tick->setCheckState(Qt::Unchecked);
        setText(name(spec_.roles.smsMark), kTickBlank);
    }
}

void WaybillForm::clearBoxes(const ClearButton &clear)
{
    for (const char *box : clear.boxes)
        setText(name(box), QString());
    focusControl(clear.focus);
}

void WaybillForm::toggleTick(const TickBox &tick)
{
    if (tick.pair)
        return togglePair(tick);
    if (!toggle(name(tick.check))->isChecked()) {
        setText(name(tick.mark), kTickBlank);
        return;
    }
    for (const TickBox &other : spec_.ticks) {
        if (&other == &tick || other.group != tick.group)
            continue;
        toggle(name(other.check))->setChecked(false); // a change runs its own handler
        setText(name(other.mark), kTickBlank);
    }
    setText(name(tick.mark), kTickMark);
    focusControl(tick.focusAfter);
}

void WaybillForm::togglePair(const TickBox &tick)
{
    const TickBox *partner = nullptr;
    for (const TickBox &other : spec_.ticks)
        if (&other != &tick && other.group == tick.group)
            partner = &other;
    if (!partner)
        return;
    const bool on = toggle(name(tick.check))->isChecked();
    setText(name(tick.mark), on ? kTickMark : QString());
    setText(name(partner->mark), on ? QString() : kTickMark + kTickBlank);
    toggle(name(partner->check))->setChecked(!on); // a change runs the partner's own rule
}

// ---- lookup ----

LookupSpec WaybillForm::resolvedLookup(const WaybillSpec &spec)
{
    if (spec.lookup)
        return *spec.lookup;
    return {.searchBox = "Text26",
            .findButton = "Command5",
            .initialsButton = "Command10",
            .refreshButton = "Command1",
            .pickButton = "Command4",
            .enterTarget = "Command10",
            .foundFocus = "Text15",
            .refreshFocus = "Text26",
            .refresh = RefreshMode::Refill,
            .callerTag = spec.callerTag,
            .senderPhone = {},
            .recipientPhone = {}};
}

// ---- pickers ----

void WaybillForm::openPicker(const QString &formName, const char *tagLabel)
{
    PickerHost::open(*this, formName, tagLabel, lookupSpec_.callerTag);
}

void WaybillForm::pickItemName()
{
    openPicker(kPickerItemName, "Label1");
}

void WaybillForm::openWebEntry()
{
    openPicker(kWebEntry, "Label5");
}

void WaybillForm::openCarrierSite()
{
    platform().shell().openWebAddress(siteAddress());
}

// ---- printing and offsets ----

void WaybillForm::printWaybill()
{
    Printer &p = platform().printer();
    printFields(p, *this, spec_.print, spec_.overallX, spec_.overallY, spec_.fontBlocks);
    p.newPage();
    notePrinted();
}

void WaybillForm::unlockOffsets()
{
    editor_.setLocked(false);
}

void WaybillForm::saveOffsets()
{
    // A size that is no number above 0 is refused: nothing is stored or written,
    // and the editor stays open on that combo.
    if (const LayoutKey *refused = editor_.refusedSize()) {
        const FontBlock *block = nullptr;
        for (const FontBlock &b : spec_.fontBlocks)
            if (qstrcmp(b.key, refused->key) == 0)
                block = &b;
        message({block ? refusedFontSizeMessage(*block) : refusedFontSizeMessage({refused->key, QString(), {}}),
                 QStringLiteral("信息提示"), MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok});
        focusControl(refused->editor);
        return;
    }
    // A text the settings file could not give back whole is refused the same way.
    if (const LayoutKey *tooLong = editor_.refusedText()) {
        message({QStringLiteral("内容不能超过%1个字符").arg(OffsetEditor::kLongestText), QStringLiteral("信息提示"),
                 MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok});
        focusControl(tooLong->editor);
        return;
    }
    editor_.storeIntoHolders();
    if (!layout_.writeFrom(*this)) {
        if (layout_.notText())
            message({layout_.errorString(), QStringLiteral("穆桥快递打印"), MsgIcon::Exclamation, MsgButtons::Ok,
                     MsgResult::Ok});
        else
            message({QStringLiteral("打印位置未能保存到设置文件：") + layout_.errorString(), spec_.caption,
                     MsgIcon::Exclamation, MsgButtons::Ok, MsgResult::Ok});
    }
    editor_.setLocked(true);
}

} // namespace mq
