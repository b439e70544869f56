#pragma once
// The words every carrier window's tables are written in: what a fill copies,
// what a print places, the font blocks, the sender block's copies and the Enter
// chain. Both kinds of carrier window (WaybillForm, FixedLayoutWaybillForm) and
// the windows beside them (envelopes, labels, parcel forms) use them.
#include "printing/printtable.h"
#include "waybill/core/carrierroles.h"
#include "waybill/core/signatureswitch.h"
#include "waybill/core/ticks.h"
#include <QString>
#include <optional>
#include <span>

namespace mq {

// Which view a fill takes a field from.
enum class Source { Sender, Customer, Adjustment };

// One copy of the fill: a field of the current row into a box.
struct FillEntry {
    Source source;
    const char *field;
    const char *box;
};

// A box restored from its copy when the sender block is switched on.
struct BoxCopy {
    const char *box;
    const char *copy;
};

// Where Enter moves the focus.
struct EnterStep {
    const char *from, *to;
};

// A box whose every change, typed or written, is copied into another at once.
struct BoxMirror {
    const char *from, *to;
};

// What the user calls a printed box where no caption of the form says it (a
// box between two phrases of a letter): the whole name, side and all.
struct BoxName {
    const char *box;
    QString name;
};

// Changes to a preset of the shared controls (CarrierControls::with): a control
// given here is named so, nullptr taking it away; one left out stays as the preset
// names it. Here as in the specs every member has its default: a preset names only what it sets.
struct ControlChanges {
    std::optional<const char *> itemPicker{}, webEntry{}, print{}, exit{}, copyMobile{};
    std::optional<const char *> senderOn{}, senderOff{}, signatureOn{}, signatureOff{};
};

// The controls both kinds of carrier window wire the same way (the shared click
// table of CarrierWindow); nullptr: the window has no such control. Nothing is
// named by default: a window states every control it has, most of them by taking
// kUsualControls (or the STO family's kStoFamilyControls) with their differences.
struct CarrierControls {
    const char *itemPicker = nullptr;   // "…": the item-name picker
    const char *webEntry = nullptr;     // "网页录入(&L)"
    const char *print = nullptr;        // printWaybill()
    const char *exit = nullptr;         // closes the window
    const char *copyMobile = nullptr;   // "电话处填手机(&T)"
    const char *senderOn = nullptr;     // "打印本司信息" (where the window has a sender switch)
    const char *senderOff = nullptr;    // "不打印本司信息"
    const char *signatureOn = nullptr;  // "打印签名" (where the window has a signature)
    const char *signatureOff = nullptr; // "不打印签名"

    // These controls with `changes` made, e.g. kUsualControls.with({.copyMobile = "Command1"}).
    constexpr CarrierControls with(const ControlChanges &changes) const
    {
        return {.itemPicker = changes.itemPicker.value_or(itemPicker),
                .webEntry = changes.webEntry.value_or(webEntry),
                .print = changes.print.value_or(print),
                .exit = changes.exit.value_or(exit),
                .copyMobile = changes.copyMobile.value_or(copyMobile),
                .senderOn = changes.senderOn.value_or(senderOn),
                .senderOff = changes.senderOff.value_or(senderOff),
                .signatureOn = changes.signatureOn.value_or(signatureOn),
                .signatureOff = changes.signatureOff.value_or(signatureOff)};
    }
};
// A control added to CarrierControls needs its change here and in with().
static_assert(sizeof(ControlChanges) / sizeof(std::optional<const char *>) ==
                  sizeof(CarrierControls) / sizeof(const char *),
              "ControlChanges has a change for each control of CarrierControls");

// The shared controls most carrier windows have: "…" Command8, print Command3, exit
// Command7, the sender switch Option1/Option2 and the signature switch
// Option3/Option4; neither web entry nor the mobile copy.
inline constexpr CarrierControls kUsualControls{.itemPicker = "Command8",
                                                .print = "Command3",
                                                .exit = "Command7",
                                                .senderOn = "Option1",
                                                .senderOff = "Option2",
                                                .signatureOn = "Option3",
                                                .signatureOff = "Option4"};

// The boxes of the overall offset most carrier windows have: "Text1" across,
// "Text31" down.
inline constexpr const char *kUsualOverallX = "Text1";
inline constexpr const char *kUsualOverallY = "Text31";

// What both kinds of carrier window say about one carrier in the same words: its
// name and caption, the roles of its boxes, the fill, the signature, the shared
// controls, the ticks, the Enter chain and the print table with the two boxes of
// the overall offset. Each kind's spec (WaybillSpec, FixedLayoutSpec) holds one as
// its first member, `carrier`, and adds what only that kind has.
struct CarrierSpec {
    const char *formName = nullptr; // "stkd"
    QString caption{};              // "申通快递"
    CarrierRoles roles{};           // the STO family's: stoFamilyRoles()
    std::span<const FillEntry> fill{}; // records into boxes, in this order
    SignatureSpec signature{};       // signature nullptr: no signature switch
    CarrierControls controls{};
    std::span<const TickHandler> ticks{};
    // Where Enter moves the focus beyond the search box's step (LookupSpec::enterTarget);
    // a WaybillForm with none takes the STO family's.
    std::span<const EnterStep> enterChain{};
    std::span<const PrintField> print{};
    // The boxes of the overall offset, in twips, added to every X and every Y;
    // nullptr: none (most windows take kUsualOverallX, kUsualOverallY).
    const char *overallX = nullptr;
    const char *overallY = nullptr;
    std::span<const BoxName> names{};  // printed boxes the form's captions do not name
};

// The STO family's signature and controls (the usual ones with web entry Command2),
// which the windows built on its tab share.
inline constexpr SignatureSpec kStoFamilySignature{"Text17", "Text11", nullptr, nullptr};
inline constexpr CarrierControls kStoFamilyControls = kUsualControls.with({.webEntry = "Command2"});

} // namespace mq
