#pragma once
#include "waybill/core/customerlookup.h"
#include "waybill/core/waybillspec.h"
#include <QString>
#include <QStringList>
#include <span>

namespace mq {

// One field of a layout row: the hidden box that holds its twips while the window
// is open, the millimetre box of the editor tab, and where that box stands.
struct LayoutField {
    const char *field;  // "fjrxml"
    const char *holder; // "Text32"
    const char *editor; // "Text63"
    Side side;
    int row; // 0-based within its side
    Column column;
};

// The boxes of one side of the waybill page, filled from the fields of the same
// names in both tables (lxr, sj, gsmc, dzh, dhhqh, yb1 to yb6; the phone line's
// area code and number boxes, in the lookup's PhoneLine, from dhqh and dh).
struct PartyBoxes {
    const char *contact;
    const char *phoneLine;
    const char *mobile;
    const char *company;
    const char *address;
    const char *country; // nullptr: the window has none
    int firstDigit;      // the post-code digits are Text<firstDigit> .. Text<firstDigit + 5>
};

// Everything that makes one general-purpose waybill window: its layout table and
// field table, its boxes, its lookup and its print tables.
struct TableLayoutSpec {
    const char *formName;    // "tytolmgn"
    QString caption;         // "通用快递打印(国内)"
    QString pageCaption;     // the first tab
    QString settingsCaption; // the editor tab
    const char *table;       // "tytolmb"
    std::span<const LayoutField> fields; // in the order of the row
    QStringList senderRows;    // editor row labels, top to bottom
    QStringList recipientRows;
    PartyBoxes sender;
    PartyBoxes recipient;
    LookupSpec lookup;
    QString itemNameTag; // the item-name picker's caller tag
    // The editor's buttons and the editor tab's exit.
    const char *modifyButton;
    const char *saveButton;
    const char *cancelButton;
    const char *settingsExit;
    std::span<const PrintField> print;                 // "打印(&P)"
    std::span<const PrintField> printWithoutPostCodes; // "打印(不打印邮编)"; empty: no such button
};

class NameCheck;

// Every control name the window's tables use: its print tables, the layout
// fields' holders and editors, both parties' boxes and the editor's buttons.
void checkTableLayoutNames(NameCheck &check, const TableLayoutSpec &spec);

} // namespace mq
