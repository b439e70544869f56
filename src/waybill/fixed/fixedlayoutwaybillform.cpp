/*
 * Runs a waybill window whose controls, record fields, print places and special cases all come
 * from a FixedLayoutSpec. The constructor builds the controls, connects the handlers and fills the
 * boxes from the sender, customer and adjustment views. After that the boxes are the shared state:
 * selecting a customer refills them, the switches and ticks rewrite some of them, and
 * printWaybill() prints what they hold. activate() runs again after each picker closes and brings
 * the sender, the derived lines and the hints up to date. Optional controls are null names in the
 * spec, and the code tests for them before use.
 */
#include "waybill/fixed/fixedlayoutwaybillform.h"
#include "app/appsettings.h"
#include "app/paperformservice.h"
#include "waybill/core/splitaddress.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "platform/shell.h"
#include "ui/controls.h"
#include "ui/datagrid.h"
#include "ui/pickerhost.h"
#include "ui/windowregistry.h"
#include "waybill/core/fillboxes.h"
#include "waybill/core/layoutfile.h"
#include "waybill/core/offseteditor.h"
#include "waybill/core/printfield.h"
#include "waybill/fixed/capitaldigits.h"
#include "waybill/fixed/codamount.h"
#include "waybill/fixed/insuredamount.h"
#include "waybill/fixed/printableheight.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>

namespace mq {

namespace {

// The three names are keys of the window registry. The same key decides whether a button is
// enabled and which window it opens, so both uses share the constant.
const QString kPickerItemName = QStringLiteral("njxz");
const QString kWebEntry = QStringLiteral("tqwy");
const QString kCustomerAdd = QStringLiteral("khsz1");
// In twips; buildControls() divides by 15 to get pixels, so the columns are 133, 101 and 101
// pixels wide.
const int kGridColumns[] = {1995, 1515, 1515};

// A null name gives an empty string, not a crash, but an empty string names no control, so callers
// test optional names first.
QString name(const char *control)
{
    return QString::fromLatin1(control);
}

} // namespace

// The spec is kept by reference and must outlive the window. The lookup's callback ends in
// makeRecipient(), which uses sender_, a member built after lookup_; no customer may therefore be
// selected while the members are still being initialised.
FixedLayoutWaybillForm::FixedLayoutWaybillForm(Platform &platform, const FixedLayoutSpec &spec, QWidget *parent)
    : FormWindow(platform, spec.formName, spec.caption, spec.width, spec.height, parent), spec_(spec),
      senders_(platform.programFolder(), DbFile::Main, QStringLiteral("bssz")),
      adjustment_(platform.programFolder(), DbFile::Main, QStringLiteral("dytj")),
      lookup_(*this, spec.lookup, [this](CustomerLookup::Reason why) { makeRecipient(why); }),
      sender_(*this, spec.senderBlock), signature_(*this, spec.signature)
{
    // layout_ and editor_ are created together or not at all, which is why later code may test
    // either one. They must exist before buildControls(), which calls the editor.
    if (spec.layout) {
        layout_ = std::make_unique<LayoutFile>(LayoutFile::pathFor(platform.programFolder(), spec.formName),
                                               spec.layout->keys);
        editor_ = std::make_unique<OffsetEditor>(*this, *spec.layout);
    }
    buildControls();
    // Handlers are attached to controls by name, so the controls have to be built first.
    wireHandlers();

    // Load: the first rows into the boxes and the recipient's lines, then the offsets.
    fillFromRecords();
    splitRecipientAddress();
    deriveRecipientLines();
    if (layout_) {
        // The saved offsets go into the hidden holder boxes first, and the editor is shown after
        // that.
        layout_->readInto(*this);
        editor_->show();
    }
}

// Defined here because the header only forward-declares LayoutFile and OffsetEditor, and
// unique_ptr needs the complete types to delete them.
FixedLayoutWaybillForm::~FixedLayoutWaybillForm() = default;

void FixedLayoutWaybillForm::buildControls()
{
    if (spec_.layout) {
        // The holders of the offsets, hidden, and the editor on its page.
        std::vector<ControlSpec> c(spec_.controls.begin(), spec_.controls.end());
        // ControlSpec keeps a bare char pointer, so the generated name must stay alive and in
        // place. names_ owns the bytes, and a deque does not move its elements when it grows at
        // the end.
        for (const LayoutKey &k : spec_.layout->keys)
            c.push_back(ctl::hiddenBox(names_.emplace_back(holderBox(k.key).toLatin1()).constData()));
        for (const ControlSpec &e : OffsetEditor::controls(*spec_.layout, spec_.settingsPage, names_))
            c.push_back(e);
        build(c, QStringLiteral("宋体"), 9);
        editor_->prepare();
    } else {
        build(spec_.controls, QStringLiteral("宋体"), 9);
    }
    if (spec_.senderBlock.flag)
        setText(name(spec_.senderBlock.flag), QStringLiteral("1"));
    if (spec_.roles.siteLabel)
        setText(name(spec_.roles.siteLabel), AppSettings(platform()).carrierSiteCaption(name(spec_.formName)));

    // Option buttons with a group of their own: neither they nor the window's other
    // options clear each other's dot.
    for (const OptionGroup &g : spec_.optionGroups) {
        auto *group = new QButtonGroup(this);
        group->setExclusive(true);
        for (const char *option : g.options) {
            QAbstractButton *b = toggle(name(option));
            // Qt's auto-exclusion works across all such buttons of one parent; the QButtonGroup
            // limits it to this group.
            b->setAutoExclusive(false);
            group->addButton(b);
        }
        // Done before wireHandlers(), so setting the default does not run the handlers connected
        // there.
        toggle(name(g.defaultOption))->setChecked(true);
    }

    lookup_.attach();
    DataGrid *grid = lookup_.grid();
    for (int i = 0; i < 3; ++i)
        grid->setColumnWidth(i, kGridColumns[i] / 15);
}

void FixedLayoutWaybillForm::wireHandlers()
{
    // One row for each optional button. A null name drops the row, and the conditional names drop
    // the on and off options when the spec has no sender flag or signature box for them to act on.
    const struct {
        const char *control;
        std::function<void()> run;
    } clicks[] = {
        {spec_.itemPickerButton, [this] { pickItemName(); }},
        {spec_.webEntryButton, [this] { openWebEntry(); }},
        {spec_.printButton, [this] { printWaybill(); }},
        {spec_.exitButton, [this] { close(); }},
        {spec_.copyMobileButton, [this] { copyMobileToPhone(); }},
        {spec_.capitals.button, [this] { convertDeclaredValue(); }},
        {spec_.roles.siteLabel, [this] { openCarrierSite(); }},
        {spec_.senderBlock.flag ? spec_.senderOnOption : nullptr, [this] { setSenderBlock(true); }},
        {spec_.senderBlock.flag ? spec_.senderOffOption : nullptr, [this] { setSenderBlock(false); }},
        {spec_.signature.signature ? spec_.signatureOnOption : nullptr, [this] { setSignature(true); }},
        {spec_.signature.signature ? spec_.signatureOffOption : nullptr, [this] { setSignature(false); }},
    };
    for (const auto &c : clicks)
        if (c.control)
            onClick(name(c.control), c.run);
    for (const TickHandler &t : spec_.ticks)
        onClick(name(t.control), [this, control = name(t.control)] { toggleTick(control); });
    if (spec_.codAmount.button)
        onClick(name(spec_.codAmount.button), [this] { confirmCodAmount(); });
    if (spec_.addCustomerButton)
        onClick(name(spec_.addCustomerButton), [this] { openCustomerAdd(); });
    if (spec_.layout) {
        onClick(name(spec_.layout->buttons.unlock), [this] { unlockOffsets(); });
        onClick(name(spec_.layout->buttons.save), [this] { saveOffsets(); });
    }
    for (const EnterLink &l : spec_.enterChain)
        setEnterChain({name(l.from), name(l.to)});

    // Pickers that this build does not have leave their buttons disabled.
    const WindowRegistry &windows = WindowRegistry::program();
    if (spec_.itemPickerButton)
        button(name(spec_.itemPickerButton))->setEnabled(windows.has(kPickerItemName));
    if (spec_.webEntryButton)
        button(name(spec_.webEntryButton))->setEnabled(windows.has(kWebEntry));
    if (spec_.addCustomerButton)
        button(name(spec_.addCustomerButton))->setEnabled(windows.has(kCustomerAdd));
}

// ---- records into boxes ----

void FixedLayoutWaybillForm::fillFromRecords()
{
    // The order of the views is sender, customer, adjustment. activate() uses the same order with
    // null in the customer's place.
    fillBoxes(*this, spec_.fill, {&senders_, &lookup_.customers(), &adjustment_});
}

void FixedLayoutWaybillForm::composeLine(const char *line, const char *areaCode, const char *number)
{
    if (line)
        composePhoneLine(*this, {line, areaCode, number}, spec_.phoneSeparator);
}

// Joins without a separator: 浙江省 and 杭州市 become 浙江省杭州市, and if one part is empty the other stands
// alone. A null line means the carrier has no such box.
void FixedLayoutWaybillForm::joinLine(const char *line, const char *first, const char *second)
{
    if (line)
        setText(name(line), text(name(first)) + text(name(second)));
}

void FixedLayoutWaybillForm::deriveRecipientLines()
{
    const FixedRoles &r = spec_.roles;
    joinLine(r.recipientDestination, r.recipientProvince, r.recipientCity);
    composeLine(r.recipientPhone, r.recipientAreaCode, r.recipientNumber);
    // The fax line has no area code of its own and borrows the phone's.
    composeLine(r.recipientFax, r.recipientAreaCode, r.recipientFaxNumber);
}

// Needs a freshly filled address, because it overwrites the address box with the first line. A
// second run without a fill would split that first line again and rewrite the second line from it.
// Both callers run fillFromRecords() just before.
void FixedLayoutWaybillForm::splitRecipientAddress()
{
    const FixedRoles &r = spec_.roles;
    if (!r.recipientAddressLine2)
        return;
    const SplitAddress split = splitAddress(text(name(r.recipientAddress)));
    setText(name(r.recipientAddress), split.firstLine);
    setText(name(r.recipientAddressLine2), split.secondLine);
    box(name(r.recipientAddressLine2))->setVisible(split.secondLineShown);
}

// Every path that makes a customer the recipient runs the whole selection: the
// fill, the address split, the sender block as the switch stands, the joined lines.
void FixedLayoutWaybillForm::makeRecipient(CustomerLookup::Reason why)
{
    fillFromRecords();
    splitRecipientAddress();
    // The fill has just rewritten the sender's boxes as well, so the switch must be applied after
    // it, or a block turned off would come back with each new customer.
    if (spec_.senderBlock.flag)
        sender_.apply(spec_.phoneSeparator, spec_.originOnApply);
    deriveRecipientLines();
    // deriveRecipientLines() has just composed the phone with the usual separator. For a customer
    // taken from a grid row this composes it once more with the row's own separator; an empty one
    // means there is no difference. The fax line keeps the usual separator.
    if (why == CustomerLookup::Reason::Row && !spec_.rowPhoneSeparator.isEmpty()) {
        const FixedRoles &r = spec_.roles;
        if (r.recipientPhone)
            composePhoneLine(*this, {r.recipientPhone, r.recipientAreaCode, r.recipientNumber},
                             spec_.rowPhoneSeparator);
    }
    // Called last, so a window's extra step sees the finished boxes and can change them.
    if (spec_.afterRecipient)
        spec_.afterRecipient(*this, why);
}

// ---- activation ----

void FixedLayoutWaybillForm::activate()
{
    const FixedRoles &r = spec_.roles;
    // Puts the sender view on the row the lookup asks for, so it has to come before the sender
    // fill and the sender lines.
    lookup_.placeSender(senders_);
    adjustment_.refresh();
    if (spec_.activationFillsSender)
        fillBoxes(*this, spec_.fill, {&senders_, nullptr, &adjustment_});
    lookup_.activate();

    // The sender's lines, as far as the sender switch lets them print.
    joinLine(r.senderOriginCopy, r.senderProvince, r.senderCity);
    // With a sender flag the switch owns the phone and origin lines; composing them here directly
    // would ignore a block that is turned off.
    if (spec_.senderBlock.flag) {
        sender_.rederive(spec_.phoneSeparator);
    } else {
        composeLine(r.senderPhone, r.senderAreaCode, r.senderNumber);
        joinLine(r.senderOrigin, r.senderProvince, r.senderCity);
    }
    composeLine(r.senderFax, r.senderAreaCode, r.senderFaxNumber);
    // Composes the phone line from its parts again, so with this setting a mobile copied into the
    // phone line is replaced at the next activation.
    if (spec_.deriveLines == DeriveLines::OnSelectionAndActivation)
        deriveRecipientLines();

    // The locale is fixed to Chinese (China), so the date does not follow the language of the
    // system.
    if (r.shipDate)
        setText(name(r.shipDate), QLocale(QLocale::Chinese, QLocale::China)
                                      .toString(platform().clock().now().date(), QLocale::ShortFormat));
    signature_.refresh();
    writeSignatureTime(signature_.isOn());
    // Runs at each activation, not just the first, so the steps listed here overwrite marks the
    // user has changed since.
    runTickSteps(spec_.activationTicks);

    // Comes after the tick steps because one of them may move the focus.
    if (QLineEdit *search = box(name(spec_.lookup.searchBox)))
        search->setFocus(Qt::OtherFocusReason);
    if (r.heightHint)
        setText(name(r.heightHint), printableHeightCm(platform().printer()));
    // Closing a picker also ends an unlocked edit of the offsets.
    if (editor_)
        editor_->setLocked(true);
    if (spec_.afterActivation)
        spec_.afterActivation(*this);
}

// ---- switches ----

void FixedLayoutWaybillForm::setSenderBlock(bool on)
{
    sender_.set(on, spec_.phoneSeparator);
}

void FixedLayoutWaybillForm::setSignature(bool on)
{
    signature_.set(on);
    writeSignatureTime(on);
}

void FixedLayoutWaybillForm::writeSignatureTime(bool on)
{
    // The clock is read once, so the four parts agree even around midnight. At 14:35 on 9 March
    // the month, day and hour boxes get 3, 9 and 14, without leading zeros; with the signature off
    // they are emptied.
    const QDateTime now = platform().clock().now();
    const int parts[] = {now.date().year(), now.date().month(), now.date().day(), now.time().hour()};
    for (int i = 0; i < 4; ++i)
        if (const char *box = spec_.signatureTime[i])
            setText(name(box), on ? QString::number(parts[i]) : QString());
}

void FixedLayoutWaybillForm::copyMobileToPhone()
{
    // Replaces the whole phone line, area code included.
    setText(name(spec_.roles.recipientPhone), text(name(spec_.roles.recipientMobile)));
}

// ---- ticks ----

void FixedLayoutWaybillForm::focusControl(const char *control)
{
    // The parameter hides the inherited control() method, hence this->. A null or unknown name
    // leaves the focus where it is.
    if (QWidget *w = control ? this->control(name(control)) : nullptr)
        w->setFocus(Qt::OtherFocusReason);
}

const OptionGroup *FixedLayoutWaybillForm::groupOf(const char *option) const
{
    // Names are compared by their characters, since equal literals in different tables need not
    // share an address. An option outside all groups gives null.
    for (const OptionGroup &g : spec_.optionGroups)
        for (const char *o : g.options)
            if (qstrcmp(o, option) == 0)
                return &g;
    return nullptr;
}

// Writes the marks for the group as it stands now. With options A, B and C and A as the default, a
// checked B runs B's onTicked steps; a checked A, no check at all, or a checked option without a
// tick handler ends in defaultMarks.
void FixedLayoutWaybillForm::runGroupMarks(const OptionGroup &group)
{
    for (const char *option : group.options) {
        if (qstrcmp(option, group.defaultOption) == 0 || !toggle(name(option))->isChecked())
            continue;
        for (const TickHandler &t : spec_.ticks)
            if (qstrcmp(t.control, option) == 0)
                return runTickSteps(t.onTicked);
    }
    runTickSteps(group.defaultMarks);
}

void FixedLayoutWaybillForm::toggleTick(const QString &control)
{
    for (const TickHandler &t : spec_.ticks) {
        if (name(t.control) != control)
            continue;
        // The click has already changed the control, so this reads the new state. Just the first
        // handler listed for a control is used.
        runTickSteps(toggle(control)->isChecked() ? t.onTicked : t.onUnticked);
        return;
    }
}

// Steps run in table order, so a later mark wins over an earlier one on the same box. GroupMarks
// can lead back here through runGroupMarks(), so the steps a group runs must not ask for that same
// group's marks, or the calls would never end.
void FixedLayoutWaybillForm::runTickSteps(TickSteps steps)
{
    for (const TickStep &s : steps) {
        switch (s.op) {
        case TickOp::Mark:
            setText(name(s.target), s.text);
            break;
        case TickOp::Check:
        case TickOp::Uncheck:
            // A change runs the control's own handler at once (Qt's toggled signal).
            toggle(name(s.target))->setChecked(s.op == TickOp::Check);
            break;
        case TickOp::Focus:
            focusControl(s.target);
            break;
        case TickOp::GroupMarks:
            if (const OptionGroup *g = groupOf(s.target))
                runGroupMarks(*g);
            break;
        }
    }
}

// ---- the declared value ----

void FixedLayoutWaybillForm::convertDeclaredValue()
{
    const CapitalBoxes &c = spec_.capitals;
    const CapitalDigits r = declaredValueToCapitalDigits(text(name(c.amount)));
    // A refusal empties the capitals: they never show another amount than the box.
    if (c.work)
        setText(name(c.work), r.work);
    // A carrier may leave out some of the five cells; a null name skips the cell but keeps the
    // places of the others.
    for (int i = 0; i < 5; ++i)
        if (c.digits[i])
            setText(name(c.digits[i]), r.digits[static_cast<std::size_t>(i)]);
    if (!r.ok) {
        message({r.refusal, QStringLiteral("信息提示"), MsgIcon::None, MsgButtons::Ok, MsgResult::Ok});
        focusControl(c.amount);
        return;
    }
    focusControl(c.focusAfter);
}

// ---- the amount collected on delivery ----

bool FixedLayoutWaybillForm::confirmCodAmount()
{
    const CodAmountBoxes &c = spec_.codAmount;
    const QString typed = text(name(c.amount));
    const std::optional<QString> amount = codAmountText(typed);
    if (!amount) {
        message({kCodAmountRefusal, QStringLiteral("信息提示"), MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok});
        focusControl(c.amount);
        return false;
    }
    setText(name(c.printed), *amount);
    // Keeps the text as typed, not the currency form, because printWaybill() compares it with the
    // amount box. A refusal returns earlier and leaves both this and the printed box unchanged.
    codConfirmed_ = typed;
    return true;
}

void FixedLayoutWaybillForm::openCustomerAdd()
{
    // The dialog is a child of this window and could be destroyed while it runs modally. QPointer
    // then becomes null, and deleting null does nothing.
    QPointer<QDialog> add = WindowRegistry::program().create(kCustomerAdd, platform(), this);
    if (!add)
        return;
    openModal(add);
    delete add.data();
}

// ---- per-field offsets ----

void FixedLayoutWaybillForm::unlockOffsets()
{
    editor_->setLocked(false);
}

void FixedLayoutWaybillForm::saveOffsets()
{
    // The file is written from the holder boxes, so the editor's values must reach them first. If
    // the write fails, the holders still have the new values for this window.
    editor_->storeIntoHolders();
    if (!layout_->writeFrom(*this))
        message({QStringLiteral("打印位置未能保存到设置文件：") + layout_->errorString(), spec_.caption,
                 MsgIcon::Exclamation, MsgButtons::Ok, MsgResult::Ok});
    editor_->setLocked(true);
}

// ---- printing ----

void FixedLayoutWaybillForm::printWaybill()
{
    const InsuredGuard &g = spec_.insured;
    // Both checks return before the printer is touched, so a refused waybill leaves no page
    // behind.
    if (g.markBox && insuredAmountRequired(*this, g.markBox, g.amountBox, g.title))
        return;
    // An amount typed since the last "确定" prints in its currency form, or stops the print.
    const CodAmountBoxes &cod = spec_.codAmount;
    // After confirming 120 and then typing 150 the texts differ, and 150 is confirmed here first.
    // Before any confirmation the remembered text is empty, so an empty amount box passes without
    // a check.
    if (cod.button && text(name(cod.amount)) != codConfirmed_ && !confirmCodAmount())
        return;
    Printer &p = platform().printer();
    if (spec_.pageEnd == PageEnd::SizedEndDoc)
        p.setPageSize(spec_.pageWidth, spec_.pageHeight);
    // The waybill prints whatever the service answers: on the printer's current
    // paper when the form could not be selected (the service has told the user).
    if (spec_.pageEnd == PageEnd::PaperFormEndDoc)
        PaperFormService(platform()).usePaperForm(spec_.paperForm, this);
    printFields(p, *this, spec_.print, spec_.roles.overallX, spec_.roles.overallY);
    // NewPage ends the page but not the job here, so the next waybill can follow on continuous
    // paper. The other modes end the job with each press.
    if (spec_.pageEnd == PageEnd::NewPage) {
        p.newPage();
    } else if (spec_.pageEnd == PageEnd::PaperFormEndDoc) {
        // One job of one page per press.
        p.newPage();
        p.endDoc();
    } else {
        p.endDoc();
    }
    // Reached after the page end, so a print stopped by one of the checks above is not noted.
    notePrinted();
}

// ---- pickers and the web site ----

void FixedLayoutWaybillForm::pickItemName()
{
    PickerHost::open(*this, kPickerItemName, "Label1", spec_.lookup.callerTag);
}

void FixedLayoutWaybillForm::openWebEntry()
{
    PickerHost::open(*this, kWebEntry, "Label5", spec_.lookup.callerTag);
}

void FixedLayoutWaybillForm::openCarrierSite()
{
    // The address is looked up in the settings by form name, the same key that buildControls()
    // uses for the label's caption.
    platform().shell().openWebAddress(AppSettings(platform()).carrierSite(name(spec_.formName)));
}

} // namespace mq
