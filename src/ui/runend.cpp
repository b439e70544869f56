#include "ui/runend.h"
#include "ui/readfailure.h"
#include "platform/platform.h"
#include "printing/printer.h"
#include "records/view.h"
#include "ui/formwindow.h"

namespace mq {

void RunEnd::endJob()
{
    Printer &printer = window_.platform().printer();
    ended_ = ended_ || printer.jobOpen();
    printer.endDoc();
}

bool RunEnd::tell(const Message &end, const QString &unread)
{
    bool taken = true;
    if (ended_) {
        const Printer::HandOver handOver = window_.platform().printer().awaitHandOver();
        taken = handOver.taken;
        if (!taken && !handOver.failure.isEmpty())
            window_.message(handOverMessage(handOver.failure));
    }
    if (!unread.isEmpty()) {
        const QString said = taken && !end.text.isEmpty() ? unread + QLatin1Char('\n') + end.text : unread;
        window_.message(readFailureMessage(said, window_.windowTitle()));
    } else if (taken && !end.text.isEmpty()) {
        window_.message(end);
    }
    return taken;
}

Message RunEnd::handOverMessage(const QString &failure)
{
    return {failure, QStringLiteral("穆桥快递打印"), MsgIcon::Exclamation, MsgButtons::Ok, MsgResult::Ok};
}

} // namespace mq
