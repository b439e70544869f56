/*
 * Runs a carrier window from its FixedLayoutSpec: the constructor builds and checks the controls,
 * connects them and performs the first fill. Choosing a customer refills the boxes and derives the
 * joined lines from them; an activation derives the sender's lines again and renews date,
 * signature and ticks. Printing comes after the insured-amount and collected-amount checks. The
 * spec is held by reference throughout, so it must outlive the window.
 */
#include "waybill/core/fixedlayoutwaybillform.h"
#include "ui/controlname.h"
#include "waybill/core/carrierlayout.h"
#include "ui/namecheck.h"
#include "waybill/core/carriernames.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "ui/controls.h"
#include "ui/windowregistry.h"
#include "waybill/core/fillboxes.h"
#include "waybill/core/splitaddress.h"
#include "waybill/core/capitaldigits.h"
#include "waybill/core/codamount.h"
#include "waybill/core/insuredamount.h"
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>

namespace mq {

namespace {

// Shared by the check that enables the button and the call that creates the window, so the two
// cannot disagree.
const QString kCustomerAdd = QStringLiteral("khsz1");


} // namespace

FixedLayoutWaybillForm::FixedLayoutWaybillForm(Platform &platform, const FixedLayoutSpec &spec, QWidget *parent)
    : CarrierWindow(platform, spec.carrier.formName, spec.carrier.caption, spec.width, spec.height, spec.lookup, kRecords, parent),
      spec_(spec)
{
    useParts({.carrier = spec.carrier,
              .senderBlock = spec.senderBlock,
              .senderSeparator = spec.phoneSeparator,
              .signatureTime = spec.signatureTime});
    // Must come before buildControls, which asks hasLayout() to decide whether the offset controls
    // are added.
    if (spec.layout)
        useLayout(*spec.layout, spec.carrier.formName);
    printing().printAsAmount(spec.insured.amountBox);
    buildControls();
    NameCheck names(*this); // every name the tables use is a control of the window
    checkFixedNames(names, spec);
    names.require();
    wireHandlers();

    // Load: the first rows into the boxes and the recipient's lines, then the offsets.
    fillFromRecords();
    splitRecipientAddress();
    deriveRecipientLines();
    if (hasLayout())
        layout().show();
    // From here on, every change of a mirrored box is copied at once.
    for (const BoxMirror &m : spec.mirrors)
        connect(box(controlName(m.from)), &QLineEdit::textChanged, this,
                [this, to = controlName(m.to)](const QString &text) { setText(to, text); });
}

void FixedLayoutWaybillForm::buildControls()
{
    if (hasLayout()) {
        // The holders of the offsets, hidden, and the editor on its page.
        std::vector<ControlSpec> c(spec_.controls.begin(), spec_.controls.end());
        // The additions go into the copy `c`, since the spec and its control table are const here.
        layout().addControls(c, nullptr, spec_.settingsPage);
        build(c, QStringLiteral("宋体"), 9);
        layout().prepare();
    } else {
        build(spec_.controls, QStringLiteral("宋体"), 9);
    }
    // Runs after either build, because the lookup works on controls that build creates.
    attachLookup();
}

void FixedLayoutWaybillForm::wireHandlers()
{
    wireSharedControls();
    if (spec_.capitals.button)
        onClick(controlName(spec_.capitals.button), [this] { convertDeclaredValue(); });
    ticks().use(spec_.carrier.ticks, spec_.optionGroups);
    if (spec_.codAmount.button)
        onClick(controlName(spec_.codAmount.button), [this] { confirmCodAmount(); });
    if (spec_.addCustomerButton)
        onClick(controlName(spec_.addCustomerButton), [this] { openCustomerAdd(); });
    for (const EnterStep &l : spec_.carrier.enterChain)
        setEnterChain({controlName(l.from), controlName(l.to)});

    // The customer add window, where this build has it.
    enableWhereBuilt(spec_.addCustomerButton, kCustomerAdd);
}

// ---- records into boxes ----

void FixedLayoutWaybillForm::fillFromRecords()
{
    fill(spec_.carrier.fill);
}

// A null `line` means the window has no such line. With the separator "--", area code "021" and
// number "888" give "021--888".
void FixedLayoutWaybillForm::composeLine(const char *line, const char *areaCode, const char *number)
{
    if (line)
        composePhoneLine(*this, {line, areaCode, number}, spec_.phoneSeparator);
}

// Joins without a separator: "广东" and "深圳" give "广东深圳", and an empty part leaves just the other.
void FixedLayoutWaybillForm::joinLine(const char *line, const char *first, const char *second)
{
    if (line)
        setText(controlName(line), text(controlName(first)) + text(controlName(second)));
}

// Works from the window's boxes, not from the records, so fillFromRecords must have run first.
// Phone and fax share one area code box.
void FixedLayoutWaybillForm::deriveRecipientLines()
{
    const CarrierRoles &r = spec_.carrier.roles;
    joinLine(r.destination, r.recipientProvince, r.recipientCity);
    composeLine(r.recipientPhone, r.recipientAreaCode, r.recipientNumber);
    composeLine(r.recipientFax, r.recipientAreaCode, r.recipientFaxNumber);
}

void FixedLayoutWaybillForm::splitRecipientAddress()
{
    splitRecipientAddressBy(splitAddress);
}

// Every path that makes a customer the recipient runs the whole selection: the
// fill, the address split, the sender block as the switch stands, the joined lines.
void FixedLayoutWaybillForm::makeRecipient(CustomerLookup::Reason why)
{
    fillFromRecords();
    splitRecipientAddress();
    // The fill table can rewrite sender boxes, so the switch is applied after it.
    if (spec_.senderBlock.flag)
        senderSwitch().apply(spec_.phoneSeparator, spec_.originOnApply);
    deriveRecipientLines();
    // Composes the phone line a second time, over the one deriveRecipientLines just wrote; before
    // that call it would be lost. With "-" as the row separator, "021--888" becomes "021-888". The
    // fax line keeps phoneSeparator.
    if (why == CustomerLookup::Reason::Row && !spec_.rowPhoneSeparator.isEmpty()) {
        const CarrierRoles &r = spec_.carrier.roles;
        if (r.recipientPhone)
            composePhoneLine(*this, {r.recipientPhone, r.recipientAreaCode, r.recipientNumber},
                             spec_.rowPhoneSeparator);
    }
    // Runs last, so the window's extra sees the finished lines and may overwrite them.
    if (spec_.afterRecipient)
        spec_.afterRecipient(*this, why);
}

// ---- activation ----

void FixedLayoutWaybillForm::activateBeforeList()
{
    // Refills the boxes from which activateAfterList joins the sender's lines.
    if (spec_.activationFillsSender)
        fill(spec_.carrier.fill, false);
}

void FixedLayoutWaybillForm::activateAfterList()
{
    const CarrierRoles &r = spec_.carrier.roles;
    // The sender's lines, as far as the sender switch lets them print.
    joinLine(r.originCopy, r.senderProvince, r.senderCity);
    // With a sender switch, phone and origin go through it alone; the plain branch would write
    // them even while the switch holds them back.
    if (spec_.senderBlock.flag) {
        senderSwitch().rederive(spec_.phoneSeparator);
    } else {
        composeLine(r.senderPhone, r.senderAreaCode, r.senderNumber);
        joinLine(r.origin, r.senderProvince, r.senderCity);
    }
    composeLine(r.senderFax, r.senderAreaCode, r.senderFaxNumber);
    if (spec_.deriveLines == DeriveLines::OnSelectionAndActivation)
        deriveRecipientLines();

    // The locale is named outright, so the date's form does not follow the system's language
    // setting. Each activation overwrites what the box held.
    if (r.shipDate)
        setText(controlName(r.shipDate), QLocale(QLocale::Chinese, QLocale::China)
                                      .toString(platform().clock().now().date(), QLocale::ShortFormat));
    refreshSignature();
    putDefaultTicksBack(spec_.activationTicks);
}

void FixedLayoutWaybillForm::activateLast()
{
    if (spec_.afterActivation)
        spec_.afterActivation(*this);
}

// ---- the declared value ----

void FixedLayoutWaybillForm::convertDeclaredValue()
{
    const CapitalBoxes &c = spec_.capitals;
    const CapitalDigits r = declaredValueToCapitalDigits(text(controlName(c.amount)));
    // A refusal empties the capitals: they never show another amount than the box.
    if (c.work)
        setText(controlName(c.work), r.work);
    // Index 0 is the 万 cell and index 4 the 元 cell, so 12345 puts the capital for 1 in the first
    // and for 5 in the last. Cells without a name are skipped.
    for (int i = 0; i < 5; ++i)
        if (c.digits[i])
            setText(controlName(c.digits[i]), r.digits[static_cast<std::size_t>(i)]);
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
    const QString typed = text(controlName(c.amount));
    const std::optional<QString> amount = codAmountText(typed);
    // A refusal changes neither the printed box nor codConfirmed_. After "100" was confirmed, a
    // refused "abc" still differs from it, so the next print tries the conversion again and stops.
    if (!amount) {
        message({kCodAmountRefusal, QStringLiteral("信息提示"), MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok});
        focusControl(c.amount);
        return false;
    }
    setText(controlName(c.printed), *amount);
    // Keeps the text as typed, not the currency form, because printWaybill compares it with the
    // amount box.
    codConfirmed_ = typed;
    return true;
}

void FixedLayoutWaybillForm::openCustomerAdd()
{
    // The QPointer turns null if the dialog is destroyed while openModal runs, so the delete below
    // cannot free it twice.
    QPointer<QDialog> add = WindowRegistry::program().create(kCustomerAdd, platform(), this);
    if (!add)
        return;
    openModal(add);
    delete add.data();
}

// ---- printing ----

void FixedLayoutWaybillForm::printWaybill()
{
    const InsuredGuard &g = spec_.insured;
    if (g.markBox && insuredAmountRequired(*this, g.markBox, g.amountBox, g.title))
        return;
    // An amount typed since the last "确定" prints in its currency form, or stops the print.
    const CodAmountBoxes &cod = spec_.codAmount;
    // codConfirmed_ starts as a null QString, which compares equal to an empty one, so an amount
    // left empty prints without a conversion. If "100" was confirmed and the box now holds "150",
    // 150 is converted first.
    if (cod.button && text(controlName(cod.amount)) != codConfirmed_ && !confirmCodAmount())
        return;
    // Reached only when both checks pass, so a refusal stops the print before printPage is called.
    printPage(spec_.carrier.print, spec_.carrier.overallX, spec_.carrier.overallY, {}, spec_.page);
}

} // namespace mq
