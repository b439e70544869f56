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

// The controls both kinds of carrier window wire the same way (the shared click
// table of CarrierWindow); nullptr: the window has no such control. The defaults
// are what most carrier windows have.
struct CarrierControls {
    const char *itemPicker = "Command8"; // "…": the item-name picker
    const char *webEntry = nullptr;      // "网页录入(&L)"
    const char *print = "Command3";      // printWaybill()
    const char *exit = "Command7";       // closes the window
    const char *copyMobile = nullptr;    // "电话处填手机(&T)"
    const char *senderOn = "Option1";    // "打印本司信息" (where the window has a sender switch)
    const char *senderOff = "Option2";   // "不打印本司信息"
    const char *signatureOn = "Option3"; // "打印签名" (where the window has a signature)
    const char *signatureOff = "Option4"; // "不打印签名"
};

// What both kinds of carrier window say about one carrier in the same words: its
// name and caption, the roles of its boxes, the fill, the signature, the shared
// controls, the ticks, the Enter chain and the print table with the two boxes of
// the overall offset. Each kind's spec (WaybillSpec, FixedLayoutSpec) holds one as
// its first member, `carrier`, and adds what only that kind has.
struct CarrierSpec {
    const char *formName = nullptr; // "stkd"
    QString caption;                // "申通快递"
    CarrierRoles roles;             // the STO family's: stoFamilyRoles()
    std::span<const FillEntry> fill; // records into boxes, in this order
    SignatureSpec signature;         // signature nullptr: no signature switch
    CarrierControls controls;
    std::span<const TickHandler> ticks;
    // Where Enter moves the focus beyond the search box's step (LookupSpec::enterTarget);
    // a WaybillForm with none takes the STO family's.
    std::span<const EnterStep> enterChain;
    std::span<const PrintField> print;
    const char *overallX = "Text1";  // horizontal offset in twips, added to every X
    const char *overallY = "Text31"; // vertical offset in twips, added to every Y
    std::span<const BoxName> names;  // printed boxes the form's captions do not name
};

// The STO family's signature and controls, which the windows built on its tab share.
inline constexpr SignatureSpec kStoFamilySignature{"Text17", "Text11", nullptr, nullptr};
inline constexpr CarrierControls kStoFamilyControls{.webEntry = "Command2"};

} // namespace mq
