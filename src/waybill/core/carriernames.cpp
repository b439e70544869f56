/*
 * Walks the specs of the carrier windows and passes each control name in them to a NameCheck, with
 * a label telling which part of the spec it came from. Structs made of named boxes are covered by
 * tables of member pointers, which static_asserts compare with the struct at build time; lists are
 * walked by hand. checkWaybillNames and checkFixedNames are the entry points for the two kinds of
 * spec, and both go through checkCarrierNames for the part they share. The functions keep no state
 * of their own: whatever is found stays with the NameCheck passed in.
 */
#include "waybill/core/carriernames.h"
#include "ui/membertable.h"
#include "ui/namecheck.h"
#include "waybill/core/fixedlayoutspec.h"
#include "waybill/core/senderswitch.h"
#include "waybill/core/waybillspec.h"

#include <iterator>

namespace mq {

namespace {

// Each row pairs a member pointer with the label given to the check, so one loop can read any role
// from any CarrierRoles. A role added to the struct needs a row here, or the assertion below stops
// the build.
constexpr Member<CarrierRoles> kRoles[] = {
    {&CarrierRoles::senderAreaCode, "roles.senderAreaCode"},
    {&CarrierRoles::senderNumber, "roles.senderNumber"},
    {&CarrierRoles::senderPhone, "roles.senderPhone"},
    {&CarrierRoles::senderProvince, "roles.senderProvince"},
    {&CarrierRoles::senderCity, "roles.senderCity"},
    {&CarrierRoles::origin, "roles.origin"},
    {&CarrierRoles::originCopy, "roles.originCopy"},
    {&CarrierRoles::senderFax, "roles.senderFax"},
    {&CarrierRoles::senderFaxNumber, "roles.senderFaxNumber"},
    {&CarrierRoles::recipientAddress, "roles.recipientAddress"},
    {&CarrierRoles::recipientAddressLine2, "roles.recipientAddressLine2"},
    {&CarrierRoles::recipientAreaCode, "roles.recipientAreaCode"},
    {&CarrierRoles::recipientNumber, "roles.recipientNumber"},
    {&CarrierRoles::recipientPhone, "roles.recipientPhone"},
    {&CarrierRoles::recipientMobile, "roles.recipientMobile"},
    {&CarrierRoles::recipientProvince, "roles.recipientProvince"},
    {&CarrierRoles::recipientCity, "roles.recipientCity"},
    {&CarrierRoles::destination, "roles.destination"},
    {&CarrierRoles::recipientFax, "roles.recipientFax"},
    {&CarrierRoles::recipientFaxNumber, "roles.recipientFaxNumber"},
    {&CarrierRoles::mobileCopyTarget, "roles.mobileCopyTarget"},
    {&CarrierRoles::itemName, "roles.itemName"},
    {&CarrierRoles::shipDate, "roles.shipDate"},
    {&CarrierRoles::heightHint, "roles.heightHint"},
    {&CarrierRoles::siteLabel, "roles.siteLabel"},
    {&CarrierRoles::smsTick, "roles.smsTick"},
    {&CarrierRoles::smsMark, "roles.smsMark"},
    {&CarrierRoles::year, "roles.year"},
    {&CarrierRoles::month, "roles.month"},
    {&CarrierRoles::day, "roles.day"},
    {&CarrierRoles::hour, "roles.hour"},
};
static_assert(everyMemberOnce(kRoles), "every role of CarrierRoles is checked, once");

constexpr Member<CarrierControls> kControls[] = {
    {&CarrierControls::itemPicker, "controls.itemPicker"},
    {&CarrierControls::webEntry, "controls.webEntry"},
    {&CarrierControls::print, "controls.print"},
    {&CarrierControls::exit, "controls.exit"},
    {&CarrierControls::copyMobile, "controls.copyMobile"},
    {&CarrierControls::senderOn, "controls.senderOn"},
    {&CarrierControls::senderOff, "controls.senderOff"},
    {&CarrierControls::signatureOn, "controls.signatureOn"},
    {&CarrierControls::signatureOff, "controls.signatureOff"},
};
static_assert(everyMemberOnce(kControls), "every control of CarrierControls is checked, once");

// These are the boxes of the signature; the options that switch it on and off belong to
// CarrierControls and are checked in checkCarrierNames.
constexpr Member<SignatureSpec> kSignatureSpec[] = {
    {&SignatureSpec::signature, "signature.signature"},
    {&SignatureSpec::signatureCopy, "signature.signatureCopy"},
    {&SignatureSpec::date, "signature.date"},
    {&SignatureSpec::dateCopy, "signature.dateCopy"},
};
static_assert(everyMemberOnce(kSignatureSpec), "every box of SignatureSpec is checked, once");

constexpr Member<PhoneLine> kPhoneLine[] = {
    {&PhoneLine::line, "senderBlock.phone.line"},
    {&PhoneLine::areaCode, "senderBlock.phone.areaCode"},
    {&PhoneLine::number, "senderBlock.phone.number"},
};
static_assert(everyMemberOnce(kPhoneLine), "every box of PhoneLine is checked, once");

constexpr Member<CodAmountBoxes> kCodAmountBoxes[] = {
    {&CodAmountBoxes::button, "codAmount.button"},
    {&CodAmountBoxes::amount, "codAmount.amount"},
    {&CodAmountBoxes::printed, "codAmount.printed"},
};
static_assert(everyMemberOnce(kCodAmountBoxes), "every box of CodAmountBoxes is checked, once");

constexpr Member<CopiesSpec> kCopiesSpec[] = {
    {&CopiesSpec::box, "copies.box"},
    {&CopiesSpec::spinner, "copies.spinner"},
};
static_assert(everyMemberOnce(kCopiesSpec), "every box of CopiesSpec is checked, once");

// The boxes of the declared value in capitals; the five capital cells besides.
constexpr Member<CapitalBoxes> kCapitalBoxes[] = {
    {&CapitalBoxes::button, "capitals"},
    {&CapitalBoxes::amount, "capitals"},
    {&CapitalBoxes::work, "capitals"},
    {&CapitalBoxes::focusAfter, "capitals"},
};
// The capital cells are an array, which a single-member row cannot describe, so their number is
// passed to the assertion to make the count come out. checkFixedNames checks the cells themselves.
static_assert(everyMemberOnce(kCapitalBoxes, std::size(CapitalBoxes{}.digits)),
              "every box of CapitalBoxes is checked, once");

// The layout's control names; its keys name the editor boxes and holders.
constexpr Member<LayoutSpec> kLayoutSpec[] = {
    {&LayoutSpec::unlock, "layout.unlock"},
    {&LayoutSpec::save, "layout.save"},
};
// LayoutSpec also has members that are not control names. They are listed here as known
// exceptions, so a new member must go either into the table or into this list before the code
// builds.
static_assert(everyMemberListed(kLayoutSpec, &LayoutSpec::keys, &LayoutSpec::senderRows, &LayoutSpec::recipientRows,
                                &LayoutSpec::recipientUpDown, &LayoutSpec::senderSide, &LayoutSpec::recipientSide,
                                &LayoutSpec::contentHead, &LayoutSpec::editorRowStep, &LayoutSpec::editorFootTop,
                                &LayoutSpec::zeroWhenEmpty),
              "every control name of LayoutSpec is checked, once");

// Every box of `spec` that `members` lists.
template <class S, std::size_t N>
void checkMembers(NameCheck &check, const S &spec, const Member<S> (&members)[N])
{
    // The member pointer is applied to this spec, so for kRoles the first turn reads
    // spec.senderAreaCode and reports it as "roles.senderAreaCode".
    for (const auto &m : members)
        check.control(spec.*m.member, m.what);
}

} // namespace

void checkRoleNames(NameCheck &check, const CarrierRoles &r)
{
    checkMembers(check, r, kRoles);
}

// Checks what each print row depends on: the printed box, the spacing control and the holders of
// its two offsets. In the sfkd2 row for Text3, that means Text3 itself and the holder boxes of
// text33 and text34. The caller chooses the label, so that tables from different places can be
// told apart.
void checkPrintNames(NameCheck &check, std::span<const PrintField> table, const char *what)
{
    for (const PrintField &f : table) {
        check.control(f.box, what).control(f.spacing, what);
        // A field may lack a key, and holderBox needs a real one, hence the test. The Latin-1
        // bytes are a temporary that lasts only until the check call returns.
        for (const char *key : {f.xKey, f.yKey}) // a key's value is held in its holder box
            if (key)
                check.control(holderBox(key).toLatin1().constData(), what);
    }
}

void checkFillNames(NameCheck &check, std::span<const FillEntry> fill)
{
    for (const FillEntry &e : fill)
        check.control(e.box, "fill");
}

// Checks the part that both kinds of window share. senderSwitch tells whether the window has a
// sender block, which the CarrierSpec does not show by itself; each caller works it out from its
// own spec.
void checkCarrierNames(NameCheck &check, const CarrierSpec &spec, bool senderSwitch)
{
    checkRoleNames(check, spec.roles);
    const CarrierControls &c = spec.controls;
    // The usual controls name the switches' options Option1 to Option4, which
    // only the windows with a sender block or a signature have.
    for (const auto &control : kControls) {
        // The switch options are picked out by comparing member pointers, so the rest of kControls
        // is still checked in one loop. They are then checked further down, under the condition
        // that the window has the switch.
        const bool sender = control.member == &CarrierControls::senderOn || control.member == &CarrierControls::senderOff;
        const bool signature =
            control.member == &CarrierControls::signatureOn || control.member == &CarrierControls::signatureOff;
        if (!sender && !signature)
            check.control(c.*control.member, control.what);
    }
    checkFillNames(check, spec.fill);
    const SignatureSpec &s = spec.signature;
    checkMembers(check, s, kSignatureSpec);
    // A signature box in the spec is what marks a window as having the signature switch; without
    // one, the names of the two options are not looked at.
    if (s.signature)
        check.control(c.signatureOn, "controls.signatureOn").control(c.signatureOff, "controls.signatureOff");
    if (senderSwitch)
        check.control(c.senderOn, "controls.senderOn").control(c.senderOff, "controls.senderOff");
    // A tick handler names its own control and, in two separate step lists, the targets changed on
    // ticking and on unticking. Both lists are walked, as a target may stand in only one of them.
    for (const TickHandler &h : spec.ticks) {
        check.control(h.control, "ticks");
        for (TickSteps steps : {h.onTicked, h.onUnticked})
            for (const TickStep &step : steps)
                check.control(step.target, "ticks");
    }
    for (const EnterStep &e : spec.enterChain)
        check.control(e.from, "enterChain").control(e.to, "enterChain");
    checkPrintNames(check, spec.print, "print");
    check.control(spec.overallX, "overallX").control(spec.overallY, "overallY");
    for (const BoxName &n : spec.names)
        check.control(n.box, "names");
}

// Checks both ends of each layout key: the editor box where the offset is typed and the hidden
// holder that keeps it. A write-only key such as text69 in sfkd2 has a null editor but still needs
// its holder.
void checkLayoutNames(NameCheck &check, const LayoutSpec &layout)
{
    for (const LayoutKey &k : layout.keys) {
        const QByteArray holder = holderBox(k.key).toLatin1();
        check.control(k.editor, "layout editor").control(holder.constData(), "layout holder");
    }
    // With no keys there is no offset editor, so the unlock and save buttons are not asked for.
    if (!layout.keys.empty())
        checkMembers(check, layout, kLayoutSpec);
}

// Checks the sender block of a fixed-layout window, where the flag, the phone line and the origin
// stand beside the plain copies. A WaybillSpec has only a list of box copies, which
// checkWaybillNames walks itself.
void checkSenderBlockNames(NameCheck &check, const SenderBlockSpec &block)
{
    check.control(block.flag, "senderBlock.flag");
    for (const BoxCopy &c : block.copies)
        check.control(c.box, "senderBlock").control(c.copy, "senderBlock");
    checkMembers(check, block.phone, kPhoneLine);
    check.control(block.origin.box, "senderBlock.origin").control(block.origin.copy, "senderBlock.origin");
}

void checkWaybillNames(NameCheck &check, const WaybillSpec &spec)
{
    // Here a non-empty list of sender copies means that the window has the sender switch;
    // checkFixedNames goes by the block's flag instead.
    checkCarrierNames(check, spec.carrier, !spec.senderBlock.empty());
    for (const BoxCopy &c : spec.senderBlock)
        check.control(c.box, "senderBlock").control(c.copy, "senderBlock");
    checkLayoutNames(check, spec.layout);
    check.controls(spec.extraHidden, "extraHidden").controls(spec.readOnly, "readOnly");
    check.control(spec.handEntryButton, "handEntryButton").controls(spec.handEntryClears, "handEntryClears");
    for (const FontBlock &b : spec.fontBlocks)
        check.controls(b.members, "fontBlocks");
    for (const ClearButton &b : spec.clearButtons)
        check.control(b.button, "clearButtons").controls(b.boxes, "clearButtons").control(b.focus, "clearButtons");
    // Only the box of keyOnActivation is a control name; its other values are left out of the
    // check.
    check.control(spec.keyOnActivation.box, "keyOnActivation").control(spec.amountBox, "amountBox");
    checkMembers(check, spec.copies, kCopiesSpec);
}

void checkFixedNames(NameCheck &check, const FixedLayoutSpec &spec)
{
    checkCarrierNames(check, spec.carrier, spec.senderBlock.flag != nullptr);
    checkSenderBlockNames(check, spec.senderBlock);
    checkMembers(check, spec.capitals, kCapitalBoxes);
    // These are the cells that kCapitalBoxes counts but does not list.
    check.controls(spec.capitals.digits, "capitals");
    for (const OptionGroup &g : spec.optionGroups)
        check.controls(g.options, "optionGroups").control(g.defaultOption, "optionGroups");
    for (const TickStep &t : spec.activationTicks)
        check.control(t.target, "activationTicks");
    check.control(spec.insured.markBox, "insured").control(spec.insured.amountBox, "insured");
    checkMembers(check, spec.codAmount, kCodAmountBoxes);
    check.controls(spec.signatureTime, "signatureTime").control(spec.addCustomerButton, "addCustomerButton");
    // The layout is optional in a fixed-layout spec, so it is tested before it is dereferenced.
    if (spec.layout)
        checkLayoutNames(check, *spec.layout);
    for (const BoxMirror &m : spec.mirrors)
        check.control(m.from, "mirrors").control(m.to, "mirrors");
}

} // namespace mq
