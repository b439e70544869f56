#include "qtprinter.h"
#include "terminationsignals.h"
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <utility>

// QtPrinter: what became of the pages handed to the queue, and the wait for the
// hand-over of a job's pages at its end.

namespace mq {

namespace {

// How often a hand-over's wait asks whether the user has stopped waiting.
constexpr int kAskLeaveEveryMs = 40;

} // namespace

void QtPrinter::onOutcome(const PrintQueue::Outcome &o)
{
    unanswered_.remove(o.id);
    refreshStatus();
    // awaitHandOver() has said what becomes of it: whatever comes now adds nothing,
    // but for a page it told as not saved (the disk refused its copy), whose end
    // is told as any other's.
    const bool toldUnsaved = toldUnsaved_.remove(o.id);
    const bool toldAlready = toldAhead_.remove(o.id) && !toldUnsaved;
    if (o.result.ok) {
        // A stopped printer is told once, until it prints again.
        if (!o.result.notice.isEmpty() && !toldStopped_ && !toldAlready)
            notify(o.result.notice);
        toldStopped_ = !o.result.notice.isEmpty();
    } else {
        if (o.savedPdf.isEmpty() && !o.unsavedWhy.isEmpty())
            noteUnsaved(o.job.file);
        jobFailed_ = jobFailed_ || jobPages_.contains(o.id);
        const bool ofEndedJob = endedPages_.contains(o.id);
        endedFailed_ = endedFailed_ || ofEndedJob;
        if (toldAlready && !o.savedPdf.isEmpty()) {
            // saved where awaitHandOver() said (a page the disk refused is told)
        } else if (handOverWait_ && ofEndedJob) {
            handOverFailures_ << o; // awaitHandOver() tells it
        } else {
            failures_ << o;
            if (failures_.size() == 1)
                QTimer::singleShot(0, queue_.get(), [this] { reportFailures(); });
        }
    }
    if (handOverWait_ && !unanswered(endedPages_))
        handOverWait_->quit();
}

bool QtPrinter::unanswered(const QList<quint64> &pages) const
{
    return std::any_of(pages.begin(), pages.end(), [this](quint64 id) { return unanswered_.contains(id); });
}

Printer::HandOver QtPrinter::awaitHandOver(const HandOverWait &wait)
{
    // A job written to a PDF file for want of a printer: nothing of it reached one.
    const QString noPrinter = std::exchange(endedNoPrinter_, {});
    if (!noPrinter.isEmpty())
        toldPdfFolder_ = true; // the message names the folder
    if (endedPages_.isEmpty()) {
        if (!noPrinter.isEmpty() && !jobLost())
            return {false, noPrinter};
        return Printer::awaitHandOver(wait); // a PDF file of its own, or nothing handed over
    }
    enum class Ended { Answered, Bound, Left, ProgramEnd } ended = Ended::Answered;
    QList<PrintQueue::Left> left;
    if (terminationSignalled()) {
        // The program is ending: a wait begun now would outlast it (the end has
        // left every event loop already), and nothing is asked or told any more.
        ended = Ended::ProgramEnd;
    } else if (unanswered(endedPages_) && !endedAnswerBy_.hasExpired()) {
        // The windows are painted meanwhile; a press waits until the answer came,
        // so nothing prints in between.
        QEventLoop loop;
        QTimer bound;
        bound.setSingleShot(true);
        QObject::connect(&bound, &QTimer::timeout, &loop, [&] {
            ended = Ended::Bound;
            loop.quit();
        });
        bound.start(std::chrono::milliseconds(qMax<qint64>(0, endedAnswerBy_.remainingTime())));
        // What the wait shows takes the user's input; the program's other windows
        // wait behind it.
        QTimer ask;
        if (wait.leave)
            QObject::connect(&ask, &QTimer::timeout, &loop, [&] {
                // What the wait shows runs the event loop, where the program's end
                // may come: a wait ended so is not left by the user.
                if (ended == Ended::Answered && !terminationSignalled() && wait.leave() &&
                    !terminationSignalled()) {
                    ended = Ended::Left;
                    loop.quit();
                }
            });
        ask.start(std::chrono::milliseconds(kAskLeaveEveryMs));
        if (wait.begins)
            wait.begins(jobPrinter_);
        QEventLoop *const outer = std::exchange(handOverWait_, &loop);
        loop.exec(wait.leave ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        if ((ended == Ended::Answered && unanswered(endedPages_)) || terminationSignalled())
            ended = Ended::ProgramEnd; // the program's end left every event loop
        if (ended == Ended::Left) {
            left = queue_->leave(unansweredOf(endedPages_));
            for (const PrintQueue::Left &l : std::as_const(left)) {
                if (!l.inFlight && l.savedPdf.isEmpty() && !l.unsavedWhy.isEmpty())
                    noteUnsaved(l.spoolFile);
                if (!l.inFlight) {
                    unanswered_.remove(l.id); // taken out of the queue: no outcome comes
                } else if (!l.savedPdf.isEmpty()) {
                    toldAhead_.insert(l.id); // kept already: its outcome adds nothing
                } else if (!l.unsavedWhy.isEmpty()) {
                    toldAhead_.insert(l.id); // told as not saved now
                    toldUnsaved_.insert(l.id);
                }
            }
            // Outcomes on their way are the wait's; none comes later as a message.
            QCoreApplication::sendPostedEvents(queue_.get(), QEvent::MetaCall);
        }
        handOverWait_ = outer;
    }
    // The job's failures not told yet: those that came before the wait, then those in it.
    QList<PrintQueue::Outcome> failed;
    failures_.removeIf([&](const PrintQueue::Outcome &o) {
        if (!endedPages_.contains(o.id))
            return false;
        failed << o;
        return true;
    });
    failed << std::exchange(handOverFailures_, {});
    if (ended == Ended::ProgramEnd) {
        // Nothing is asked now: program end saves what is still on its way and
        // names it, with these, at the next start.
        failures_ << failed;
        return {false, {}};
    }
    QStringList told;
    if (!noPrinter.isEmpty() && !jobLost())
        told << noPrinter;
    if (!failed.isEmpty())
        told << failureText(failed);
    const QString leftSaved = leftText(left);
    if (!leftSaved.isEmpty())
        told << leftSaved;
    // Pages still on their way that were not kept now: saved when the queue gives up.
    const QList<quint64> open = unansweredOf(endedPages_);
    if (std::any_of(open.begin(), open.end(), [this](quint64 id) { return !toldAhead_.contains(id); })) {
        told << QStringLiteral("打印服务没有及时回应，打印内容还没有送到%1。\n没有送到的打印内容将保存为PDF文件，在文件夹：\n%2")
                    .arg(printerNamed(jobPrinter_), QDir::toNativeSeparators(folder_));
        for (quint64 id : open)
            toldAhead_.insert(id);
    }
    if (!told.isEmpty())
        return {false, told.join(QLatin1Char('\n'))};
    return {!endedFailed_ && !jobLost(), {}};
}

QList<quint64> QtPrinter::unansweredOf(const QList<quint64> &pages) const
{
    QList<quint64> open;
    for (quint64 id : pages)
        if (unanswered_.contains(id))
            open << id;
    return open;
}

QString QtPrinter::leftText(const QList<PrintQueue::Left> &left) const
{
    QStringList files;
    bool mayPrint = false;
    int unsaved = 0;
    QString why;
    for (const PrintQueue::Left &l : left) {
        if (l.savedPdf.isEmpty() && !l.unsavedWhy.isEmpty()) {
            ++unsaved; // still in the spool
            why = l.unsavedWhy;
            mayPrint = mayPrint || l.inFlight;
            continue;
        }
        if (l.savedPdf.isEmpty())
            continue; // told as not answered in time
        files << QDir::toNativeSeparators(l.savedPdf);
        mayPrint = mayPrint || l.inFlight;
    }
    if (files.isEmpty() && unsaved == 0)
        return {};
    QString text = QStringLiteral("已不再等待%1接收，打印内容没有送到打印机。").arg(printerNamed(jobPrinter_));
    if (!files.isEmpty())
        text += QStringLiteral("\n已保存为PDF文件：\n%1").arg(files.join(QLatin1Char('\n')));
    if (unsaved > 0)
        text += QLatin1Char('\n') + unsavedNow(unsaved, why);
    if (mayPrint)
        text += QStringLiteral("\n如果打印服务随后接收了正在送出的打印内容，它仍会打印。");
    return text;
}

void QtPrinter::reportFailures()
{
    if (failures_.isEmpty())
        return;
    notify(failureText(std::exchange(failures_, {})));
}

QString QtPrinter::printerNamed(const QString &name)
{
    // With the server down or the default queue gone, no name is known.
    return name.isEmpty() ? QStringLiteral("默认打印机") : QStringLiteral("打印机“%1”").arg(name);
}

QString QtPrinter::failureText(const QList<PrintQueue::Outcome> &failed) const
{
    const PrintQueue::Outcome &first = failed.first();
    QStringList files;
    int unsaved = 0;
    QString why;
    for (const PrintQueue::Outcome &o : failed) {
        if (o.savedPdf.isEmpty()) { // still in the spool
            ++unsaved;
            why = o.unsavedWhy;
        } else {
            files << QDir::toNativeSeparators(o.savedPdf);
        }
    }
    const QString pages = failed.size() == 1 ? QStringLiteral("打印内容") : QStringLiteral("%1页打印内容").arg(failed.size());
    QString text = QStringLiteral("%1没有送到%2：%3。").arg(pages, printerNamed(first.result.printer), first.result.reason);
    if (!files.isEmpty())
        text += QStringLiteral("\n已保存为PDF文件：\n%1").arg(files.join(QLatin1Char('\n')));
    if (unsaved > 0)
        text += QLatin1Char('\n') + unsavedNow(unsaved, why);
    return text;
}

} // namespace mq
