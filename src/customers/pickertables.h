#pragma once
#include <array>
#include <span>

class QString;
class QWidget;

namespace mq {

class NameCheck;
struct CarrierRoles;

// A window that opens the company pickers; the picked name goes into its `Text7`.
struct CompanyPickerEntry {
    const char *tag;
    const char *window;
};

// Whether the item-name picker is unloaded after a choice or kept for the next one.
enum class CloseMode { HideAndUnload, HideOnly };

// The chosen name goes into the window's item-name box (CarrierRoles::itemName).
struct ItemNamePickerEntry {
    const char *tag;
    const char *window;
    CloseMode closeMode;
};

// Where the web-entry dialog writes each typed value in one window (nullptr: the
// window has no such box) and which boxes it empties besides. The address, its
// second line and the item name go where the window's roles say
// (recipientAddress, recipientAddressLine2, itemName).
struct WebEntryRow {
    const char *tag;
    const char *window;
    const char *contact;
    const char *company;
    const char *phone;
    const char *mobile;
    const char *quantity;
    bool phoneJoinsMobile; // phone box gets phone + "/" + mobile
    std::array<const char *, 6> alsoEmptied;
};

std::span<const CompanyPickerEntry> companyPickerEntries();        // xzgsmc
std::span<const CompanyPickerEntry> englishCompanyPickerEntries(); // xzgsmcyw
std::span<const ItemNamePickerEntry> itemNamePickerEntries();      // njxz
std::span<const WebEntryRow> webEntryRows();                       // tqwy

// Every box the web-entry rows of the window `form` write or empty, in that window;
// and the roles the pickers write through: the item box of a window the item-name
// picker serves, the address box of a window with web entry.
void checkPickerNames(NameCheck &check, const QString &form, const CarrierRoles &roles);
// The same for the carrier window a picker was opened over, when the picker is
// built: a missing one stops a debug build and the tests (NameCheck::require).
void checkCallerNames(const QWidget &picker);

} // namespace mq
