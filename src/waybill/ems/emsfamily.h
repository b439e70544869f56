#pragma once
#include "ui/controlspec.h"
#include "waybill/core/customerlookup.h"
#include "waybill/core/waybillspec.h"
#include <QString>
#include <span>
#include <vector>

namespace mq {

// What the EMS domestic window shares with the Sure and Nengda windows: the
// lookup, the box roles, the fill of the sender and recipient, the layout keys of
// the EMS settings and the pieces of their waybill tabs.

// The lookup: search box Text21, "简码查找(&J)" Command9, "查找(&F)" Command5,
// "刷新(&R)" Command4, "选择(&S)" Command2; a search with hits leaves the focus in
// the item box Text26, "刷新(&R)" in the search box.
LookupSpec emsLookup(const QString &callerTag, RefreshMode refresh, bool activationRefills = false);

// The boxes by role the three windows share: the sender phone line Text28 from
// Text5 and Text22, the recipient phone line Text29 from Text6 and Text8, the
// address Text2, the item Text26 and the site label; each window adds its own
// (second address line, mobile, provinces and cities). No destination, origin,
// SMS tick or date.
CarrierRoles emsRoles();

// What the three windows set alike: the roles of emsRoles(), the lookup of emsLookup with a "刷新(&R)" that empties the search box and
// fills the first customer, no sender switch, no SMS tick or mobiles on
// the form, no date or origin; the signature Text32 from the sender contact Text4;
// activation rebuilds the sender phone line; the recipient side of the editor has
// its "上下" column; Enter in the item box and in the first millimetre box
// (Text27) goes to "打印(&P)". The title is the caption.
WaybillSpec emsFamilySpec(const char *formName, const QString &caption, const QString &callerTag);

// Sender contact, phone parts, company and address (Text4, Text5, Text22, Text3,
// Text30); recipient the same (Text23, Text6, Text8, Text25, Text2).
std::span<const FillEntry> emsSenderFill();
std::span<const FillEntry> emsRecipientFill();

// The 20 keys of "ems.ini" in file order, and the same keys of "sekd.ini", where
// the post-code and second-line keys are carried and the rows below the post code
// move up by one.
std::span<const LayoutKey> emsKeys();
std::span<const LayoutKey> sekdKeys();
QStringList emsSenderRows();
QStringList sekdSenderRows();
QStringList emsRecipientRows();
QStringList sekdRecipientRows();

// ---- pieces of the waybill tabs ----

// Rows of the waybill area, 480 twips apart below the customer grid.
constexpr int emsRow(int n) { return 3120 + (n - 1) * 480; }

// A box with its caption to the left, on one line.
void addLabelledBox(std::vector<ControlSpec> &c, const char *label, const QString &caption, int labelLeft,
                    const char *box, int left, int top, int width, unsigned flags = 0);

// The title, the web-address label Label12 (Label11 "网址:" before it), the search
// row with its buttons (and "网页录入(&L)" Command6 where `webEntry`), the grid.
void addEmsHead(std::vector<ControlSpec> &c, const QString &title, bool webEntry);

// The signature row (Text32 and the options Option3, Option4) at `top`.
void addSignatureRow(std::vector<ControlSpec> &c, int top);

// Hidden boxes.
void addHiddenBoxes(std::vector<ControlSpec> &c, std::initializer_list<const char *> boxes);

} // namespace mq
