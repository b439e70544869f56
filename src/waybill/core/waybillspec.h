#pragma once
#include "ui/controlspec.h"
#include "waybill/core/carrierspec.h"
#include "waybill/core/carrierroles.h"
#include "waybill/core/customerlookup.h"
#include "printing/layoutspec.h"
#include "waybill/core/signatureswitch.h"
#include "waybill/core/splitaddress.h"
#include "waybill/core/ticks.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>

namespace mq {


// The separators of the phone lines: the recipient's by the path that made the
// customer the recipient (the refresh's is WaybillSpec::refreshPhoneSeparator),
// the sender's by the step that joins it.
struct PhoneSeparators {
    QString search = QStringLiteral("-");     // a search that found customers
    QString activation = QStringLiteral("-"); // ActivationSteps::recipientPhone
    QString initialsSearch;                   // a search by initials that found customers; empty: search
    QString otherPaths = QStringLiteral("-"); // a grid row, a picked company, a search without hits, the load
    QString senderSwitch = QStringLiteral("--");    // the sender line "打印本司信息" restores
    QString senderOnRefresh = QStringLiteral("--"); // the sender line "刷新(&R)" joins
    QString sender = QStringLiteral("-");           // the sender line every other step joins
};

// What an activation writes besides the lookup's step, the signature and the lock.
struct ActivationSteps {
    bool origin = true;          // CarrierRoles::originCopy from the sender's province and city
    bool dates = true;           // today into the year, month, day and hour boxes
    bool senderPhone = true;     // the sender phone line ("-"; with a sender switch only while on)
    bool recipientPhone = false; // the recipient phone line again
};

// A box that a text key's value is copied into at every activation.
struct KeyOnActivation {
    const char *box = nullptr; // nullptr: none
    const char *key = nullptr;
    QString none;              // a stored value of exactly this text counts as empty
};

// A button that empties boxes the user may type over, then puts the focus into one.
struct ClearButton {
    const char *button;
    std::span<const char *const> boxes;
    const char *focus = nullptr;
};

// A box for the number of copies and the up-down arrows beside it (CopiesBox).
struct CopiesSpec {
    const char *box = nullptr; // nullptr: none
    const char *spinner = nullptr;
};

class WaybillForm;

// The two tab pages of a waybill window: the waybill and its settings.
inline constexpr const char *kWaybillTabPage = "SSTab1.0";
inline constexpr const char *kWaybillSettingsPage = "SSTab1.1";

// Everything that makes one carrier window of the waybill behaviour: what every
// carrier says (CarrierSpec; the STO family's roles, signature and controls are
// stoFamilyRoles(), kStoFamilySignature and kStoFamilyControls) and what this kind adds.
struct WaybillSpec {
    CarrierSpec carrier{};
    QString callerTag{};     // the tag written into the pickers
    QString title{};         // "申通快递详情单"
    bool usesPrintAdjustment = true;
    bool showsMobiles = true;       // sender and recipient mobile on the form, SMS tick
    QString refreshPhoneSeparator = QStringLiteral("-"); // recipient phone line after "刷新(&R)"
    std::span<const BoxCopy> senderBlock{};
    LayoutSpec layout = kUsualLayout; // the per-field offsets: keys, editor rows and sides
    std::span<const char *const> extraHidden{}; // hidden boxes beyond the common ones

    // ---- how a window differs from the STO family (the defaults are theirs) ----

    // The waybill tab's controls; parentless entries go on the tab page. Empty: the
    // STO family's tab (with its common hidden boxes). The holders of the layout
    // keys and the extraHidden boxes are added in either case.
    ControlTable tab = {};
    bool recipientStepAtLoad = false; // the load splits the address and joins the phone ("-")
    QString tabCaptions{}; // "EMS打印|EMS打印设置"; empty: caption + "打印|" + caption + "打印设置"
    std::span<const char *const> readOnly{}; // boxes made read-only after the build
    const char *handEntryButton = nullptr; // "临时录入"
    // The lookup (search box, buttons, prompts, focus, refresh, activation, tag);
    // nullopt: the STO family's lookup with callerTag.
    std::optional<LookupSpec> lookup{};
    bool senderSwitch = true; // "打印本司信息" / "不打印本司信息" over senderBlock
    PhoneSeparators phoneSeparators{};
    ActivationSteps activation{};
    std::span<const FontBlock> fontBlocks{}; // every printed member of a block prints at its size
    // "临时录入": these boxes are emptied and the second address line is shown; the
    // recipient so typed survives activations until a customer is chosen again.
    std::span<const char *const> handEntryClears{};
    // Splits an address over CarrierRoles::recipientAddress and recipientAddressLine2
    // after every fill that makes a customer the recipient.
    AddressSplitter splitAddress{};
    std::span<const ClearButton> clearButtons{}; // buttons that empty boxes ("清除寄件人(&C)", ...)
    bool splitAtLoad = false; // the load splits the address (roles.recipientAddressLine2), deriving nothing

    // A grid click splits the address by this one instead (nullptr: splitAddress).
    AddressSplitter rowSplitAddress{};
    // Without a sender switch: every fill that makes a customer the recipient also
    // joins the sender phone line again.
    bool senderPhoneOnFill = false;
    // A box that takes a text key's value at every activation (the account number
    // printed from the waybill tab).
    KeyOnActivation keyOnActivation{};
    // The layout file's name without ".ini" where it is not the form name ("sfsy").
    const char *layoutName = nullptr;
    // A box printed as an amount in the written form of a number (the insured
    // value), whatever form it was typed in; nullptr: none.
    const char *amountBox = nullptr;
    // A box for the number of copies, 1 to 200, with its arrows.
    CopiesSpec copies{};
    // The print button's own print in place of the print table on one page of the
    // open job (the batch copies); nullptr: that page.
    std::function<void(WaybillForm &)> print{};
    // The first box of each font block shows its text at the block's size: at the
    // load and after each save of the offsets.
    bool showsBlockSizes = false;
};

} // namespace mq
