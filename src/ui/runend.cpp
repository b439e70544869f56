/*
 * Closes a print run in two steps: endJob() ends the job and notes that one was open, then tell()
 * waits for the print system and picks the message boxes to show. Without an open job tell() skips
 * the wait and counts the job as taken.
 */
#include "ui/runend.h"
#include "ui/readfailure.h"
#include "platform/platform.h"
#include "printing/printer.h"
#include "records/view.h"
#include "ui/formwindow.h"
#include "ui/runprogress.h"
#include "platform/terminationsignals.h"
#include <QRegularExpression>
#include <memory>

namespace mq {

void RunEnd::endJob()
{
    Printer &printer = window_.platform().printer();
    // Asked before endDoc() ends the job; the "or" keeps a true from an earlier call.
    ended_ = ended_ || printer.jobOpen();
    printer.endDoc();
}

bool RunEnd::tell(const Message &end, const QString &unread, Told told)
{
    const bool always = told == Told::Always && !end.text.isEmpty();
    // The program is ending: nothing shown now stays long enough to be read.
    if (always && ended_ && terminationSignalled())
        window_.platform().printer().tellAtNextStart(forNextStart(end.text));
    bool taken = true;
    if (ended_) {
        // A wait that lasts shows whom it waits for and can be left.
        std::unique_ptr<RunProgress> waiting;
        QString waitText;
        Printer::HandOverWait wait;
        // Both callbacks capture locals by reference, so they are good only while this call runs.
        wait.begins = [&](const QString &printer) {
            waitText = waitingText(printer);
            waiting = std::make_unique<RunProgress>(&window_, window_.windowTitle(), QStringLiteral("不再等待"),
                                                    QStringLiteral("正在等待打印机"));
        };
        wait.leave = [&] {
            // There is no window until begins() has been called, so nothing can be left yet.
            if (!waiting)
                return false;
            waiting->update(waitText);
            return waiting->stopAsked();
        };
        const Printer::HandOver handOver = window_.platform().printer().awaitHandOver(wait);
        waiting.reset();
        taken = handOver.taken;
        if (!taken && !handOver.failure.isEmpty()) {
            // Where the run stopped follows what became of its pages, in one box.
            const bool withEnd = always && unread.isEmpty();
            window_.message(handOverMessage(withEnd ? handOver.failure + QStringLiteral("\n\n") + end.text
                                                    : handOver.failure));
            // The end was told in the box above; going on would tell it twice.
            if (withEnd)
                return false;
        }
    }
    // After a job not taken, a WhenTaken end is dropped here, while an Always end is still told.
    const bool endTold = !end.text.isEmpty() && (taken || always);
    if (!unread.isEmpty()) {
        const QString said = endTold ? unread + QLatin1Char('\n') + end.text : unread;
        window_.message(readFailureMessage(said, window_.windowTitle()));
    } else if (endTold) {
        window_.message(end);
    }
    return taken;
}

QString RunEnd::forNextStart(const QString &end) const
{
    // The box's closing words mean nothing at the next start.
    static const QRegularExpression closing(QStringLiteral("\\s*按确定后退出[！!]?\\s*$"));
    QString what = end;
    // Cuts the words together with the blanks around them: "A 按确定后退出！" leaves "A".
    what.remove(closing);
    const QString where = window_.windowTitle();
    // The two-argument arg() fills both places in one pass, so a "%2" inside the window title is
    // left as it is.
    return where.isEmpty() ? QStringLiteral("上次退出时打印被中断：\n%1").arg(what)
                           : QStringLiteral("上次退出时“%1”的打印被中断：\n%2").arg(where, what);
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
