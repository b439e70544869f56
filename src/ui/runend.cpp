#include "ui/runend.h"
#include "ui/readfailure.h"
#include "platform/platform.h"
#include "printing/printer.h"
#include "records/view.h"
#include "ui/formwindow.h"
#include "ui/runprogress.h"
#include <memory>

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
        // A wait that lasts shows whom it waits for and can be left.
        std::unique_ptr<RunProgress> waiting;
        QString waitText;
        Printer::HandOverWait wait;
        wait.begins = [&](const QString &printer) {
            waitText = waitingText(printer);
            waiting = std::make_unique<RunProgress>(&window_, window_.windowTitle(), QStringLiteral("不再等待"));
        };
        wait.leave = [&] {
            if (!waiting)
                return false;
            waiting->update(waitText);
            return waiting->stopAsked();
        };
        const Printer::HandOver handOver = window_.platform().printer().awaitHandOver(wait);
        waiting.reset();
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

QString RunEnd::waitingText(const QString &printer)
{
    const QString who = printer.isEmpty() ? QStringLiteral("默认打印机") : QStringLiteral("打印机“%1”").arg(printer);
    return QStringLiteral("正在等待%1接收打印内容……\n按“不再等待”，没有送到的打印内容保存为PDF文件。").arg(who);
}

Message RunEnd::handOverMessage(const QString &failure)
{
    return {failure, QStringLiteral("穆桥快递打印"), MsgIcon::Exclamation, MsgButtons::Ok, MsgResult::Ok};
}

} // namespace mq
