#pragma once
#include "waybill/core/customerlookup.h"

namespace mq {

// The customer lookup of the general-purpose waybills: search box Text21, Enter
// there to "简码查找(&J)", "刷新(&R)" empties the search box, the phone lines
// Text28 and Text29 with "--". They differ in the sender row and the picker.
LookupSpec generalLookup(SenderRow senderRow, const QString &picker, const QString &callerTag);

} // namespace mq
