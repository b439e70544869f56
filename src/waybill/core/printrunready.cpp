#include "waybill/core/printrunready.h"
#include "platform/dialogs.h"
#include "ui/formwindow.h"

namespace mq {

bool printRunReady(FormWindow &window, const Printer &printer, std::span<const PlacedText> placed,
                   const QString &nothing)
{
    if (nothingToPrint(placed)) {
        window.message({nothing, QStringLiteral("信息提示"), MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok});
        return false;
    }
    std::vector<PlacedText> off = offPage(printer, placed);
    if (off.empty())
        return true;
    for (PlacedText &t : off)
        t.name = window.printedName(t);
    return window.message({offPageMessage(printer, off), QStringLiteral("打印"), MsgIcon::Exclamation,
                           MsgButtons::YesNo, MsgResult::No}) == MsgResult::Yes;
}

} // namespace mq
