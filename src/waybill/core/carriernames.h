#pragma once
#include "waybill/core/carrierspec.h"
#include "printing/layoutspec.h"

namespace mq {

class NameCheck;
struct WaybillSpec;
struct FixedLayoutSpec;
struct SenderBlockSpec;

// Every control name a carrier's tables use: its roles, shared controls (the
// sender switch's where the window has one, `senderSwitch`), fill, signature,
// ticks, Enter chain, print table (boxes, keys and spacing boxes), the overall
// offset boxes and the names it states.
void checkCarrierNames(NameCheck &check, const CarrierSpec &spec, bool senderSwitch = false);

// Every box the roles name.
void checkRoleNames(NameCheck &check, const CarrierRoles &roles);

// Every name of a window of each kind: its CarrierSpec and what the kind adds.
void checkWaybillNames(NameCheck &check, const WaybillSpec &spec);
void checkFixedNames(NameCheck &check, const FixedLayoutSpec &spec);

// The editor boxes of a window's layout keys and the hidden boxes that hold them.
void checkLayoutNames(NameCheck &check, const LayoutSpec &layout);
void checkSenderBlockNames(NameCheck &check, const SenderBlockSpec &block);

// The boxes a fill table writes.
void checkFillNames(NameCheck &check, std::span<const FillEntry> fill);

// The boxes and keys of a print table.
void checkPrintNames(NameCheck &check, std::span<const PrintField> table, const char *what);

} // namespace mq
