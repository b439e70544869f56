#pragma once
#include "ui/controlspec.h"
#include "waybill/core/carrierroles.h"
#include "waybill/core/customerlookup.h"
#include "printing/pagepolicy.h"
#include "waybill/core/senderswitch.h"
#include "waybill/core/signatureswitch.h"
#include "waybill/core/ticks.h"
#include "waybill/core/waybillspec.h"
#include <QString>
#include <array>
#include <functional>
#include <span>

namespace mq {

class FixedLayoutWaybillForm;

// ---- the declared value in capitals ----

// The boxes of declaredValueToCapitalDigits: the amount typed in figures, the five
// capital cells (万, 仟, 佰, 拾, 元), the hidden work box with the whole amount, and
// the box that takes the focus after a conversion.
struct CapitalBoxes {
    const char *button = nullptr; // "确定"; nullptr: the window has no declared value
    const char *amount = nullptr;
    const char *digits[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    const char *work = nullptr;
    const char *focusAfter = nullptr;
};

// ---- the insured-amount guard ----

// Printing stops while the mark box holds the tick and the amount is empty
// (insuredAmountRequired); an amount prints as the number rule reads it
// (insuredAmountPrinted).
struct InsuredGuard {
    const char *markBox = nullptr; // nullptr: no guard
    const char *amountBox = nullptr;
    QString title = QStringLiteral("打印");
};

// ---- the amount collected on delivery ----

// The amount typed, its "确定" and the box that prints it in the currency form
// (codAmountText). A print formats the typed amount first when it changed since
// the last "确定"; otherwise the printed box prints as it stands.
struct CodAmountBoxes {
    const char *button = nullptr; // nullptr: the window collects nothing
    const char *amount = nullptr;
    const char *printed = nullptr;
};

// ---- activation and selection variants ----

// Where a recipient's lines are joined (destination and phone; fax lines too).
enum class DeriveLines {
    OnSelection,                  // every path that makes a customer the recipient
    OnSelectionAndActivation,     // and at every activation
};

// Everything that makes one fixed-layout carrier window: its controls, its roles,
// its tables and what sets it apart. A window keeps its FixedLayoutSpec in a static.
// (What every carrier says is its CarrierSpec.)
struct FixedLayoutSpec {
    CarrierSpec carrier{};
    int width = 12000;      // client area, twips
    int height = 8400;
    // The window's controls: labels, shown and hidden boxes, buttons, check boxes,
    // option buttons, the grid. Hidden boxes carry ctl::hiddenBox.
    ControlTable controls{};

    // The lookup: search box, buttons, messages, focus after a search, refresh mode,
    // caller tag. Its recipientPhone is not used (the roles' phone lines are).
    LookupSpec lookup{};

    SenderBlockSpec senderBlock{};   // flag nullptr: no sender switch
    OriginOnApply originOnApply = OriginOnApply::Restore;


    CapitalBoxes capitals{};
    std::span<const OptionGroup> optionGroups{};
    TickSteps activationTicks{}; // the default ticks, written at every activation but one after a setting

    DeriveLines deriveLines = DeriveLines::OnSelection;
    // Activation writes the sender row (LookupSpec::senderRow, read afresh) and the
    // print adjustment into their boxes again; false: they keep what the load or the
    // last selection wrote.
    bool activationFillsSender = false;

    InsuredGuard insured{};
    PagePolicy page{}; // a new page in the open job, by default

    // Window-specific extras, run after the shared steps: after a customer was made
    // the recipient (any path), and at the end of every activation.
    std::function<void(FixedLayoutWaybillForm &, CustomerLookup::Reason)> afterRecipient{};
    std::function<void(FixedLayoutWaybillForm &)> afterActivation{};

    // The separator of every phone and fax line ("021--888"), and the one of the
    // recipient phone line when a grid row is chosen (empty: phoneSeparator).
    QString phoneSeparator = QStringLiteral("--");
    QString rowPhoneSeparator = {};
    CodAmountBoxes codAmount{};
    // Year, month and day, hour switched with the signature: the clock's, without
    // leading zeros, while it is on; empty while it is off (nullptr: none).
    std::array<const char *, 4> signatureTime{};
    // "添加新客户(&A)": shows the customer add window "khsz1" modally.
    const char *addCustomerButton = nullptr;

    // Per-field offsets: the layout file and its offset editor on the tab page
    // `settingsPage` (keys, editor rows and sides, the unlock and save buttons). The
    // holder boxes are added hidden; the print table names the keys. nullptr:
    // constant positions.
    const LayoutSpec *layout = nullptr;
    const char *settingsPage = nullptr;
    std::span<const BoxMirror> mirrors{}; // boxes copied into others on every change
};

} // namespace mq
