/*
 * Builds a lookup by copying kUsualLookup and overriding settings; fields not assigned here keep
 * the usual values.
 */
#include "waybill/general/generallookup.h"

namespace mq {

LookupSpec generalLookup(SenderRow senderRow, const QString &picker, const QString &callerTag)
{
    LookupSpec l = kUsualLookup;
    l.findButton = "Command5";
    l.initialsButton = "Command6";
    l.refreshButton = "Command1";
    l.pickButton = "Command2";
    l.enterTarget = "Command6";
    l.foundFocus = "Command3";
    l.refreshFocus = "Text21";
    l.refresh = RefreshMode::EmptySearchBox;
    l.activationRefills = false;
    l.senderRow = senderRow;
    l.picker = picker;
    l.callerTag = callerTag;
    // The box for the composed line comes first, then the boxes holding its parts.
    l.senderPhone = {"Text28", "Text5", "Text22"};
    l.recipientPhone = {"Text29", "Text6", "Text8"};
    return l;
}

} // namespace mq
