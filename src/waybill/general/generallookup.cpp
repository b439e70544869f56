#include "waybill/general/generallookup.h"

namespace mq {

LookupSpec generalLookup(SenderRow senderRow, const QString &picker, const QString &callerTag)
{
    return {.searchBox = "Text21",
            .findButton = "Command5",
            .initialsButton = "Command6",
            .refreshButton = "Command1",
            .pickButton = "Command2",
            .exitButton = "Command7",
            .enterTarget = "Command6",
            .foundFocus = "Command3",
            .refreshFocus = "Text21",
            .refresh = RefreshMode::EmptySearchBox,
            .activationRefills = false,
            .senderRow = senderRow,
            .picker = picker,
            .callerTag = callerTag,
            .senderPhone = {"Text28", "Text5", "Text22"},
            .recipientPhone = {"Text29", "Text6", "Text8"}};
}

} // namespace mq
