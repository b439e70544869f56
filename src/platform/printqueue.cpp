/*
 * Runs the calls to a print system on one worker thread, started with the first task, and sends
 * page outcomes back through the owner's event loop. requestStatus() and submit() add tasks under
 * mutex_, run() takes them from the front, and hand() submits a page, then removes its spool file
 * or has it saved as a PDF. changed_ signals new work as well as finished work, so each waiter
 * tests its own condition. leave() can withdraw or copy pages meanwhile, and shutdown() closes the
 * queue before it joins the thread.
 */
#include "printqueue.h"
#include "spoolpage.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QtDebug>
#include <utility>
#include <vector>

namespace mq {

PrintQueue::PrintQueue(std::unique_ptr<PrintSystem> system, QString fallbackFolder)
    : system_(std::move(system)), fallback_(std::move(fallbackFolder))
{
}

PrintQueue::~PrintQueue()
{
    // The worker uses this object's members, so it has to be joined before they are destroyed.
    shutdown(exitWaitMs_);
}

void PrintQueue::requestStatus(const QString &chosenPrinter)
{
    std::lock_guard lock(mutex_);
    if (closing_)
        return;
    for (Task &t : tasks_) {
        if (t.isStatus) { // one question waiting is enough: it asks about the latest choice
            // The waiting question keeps its place and its deadline, which still runs from the
            // first request.
            t.chosen = chosenPrinter;
            return;
        }
    }
    tasks_.push_back({true, chosenPrinter, {}, QDeadlineTimer(submitPatienceMs_)});
    if (!thread_.joinable())
        thread_ = std::thread([this] { run(); });
    changed_.notify_all();
}

quint64 PrintQueue::submit(Submission job)
{
    std::unique_lock lock(mutex_);
    const quint64 id = ++submitted_;
    // A page that comes after closing is saved on the calling thread, with the lock released first
    // so that the disk work blocks no one. Its outcome is posted like any other.
    if (closing_) {
        lock.unlock();
        Outcome o{job, {false, 0, QStringLiteral("程序正在结束"), job.shownName, {}}, {}, id, {}};
        o.savedPdf = saveAsPdf(job.file, &o.unsavedWhy);
        post(o);
        return id;
    }
    tasks_.push_back({false, {}, std::move(job), QDeadlineTimer(submitPatienceMs_), id});
    if (!thread_.joinable())
        thread_ = std::thread([this] { run(); });
    changed_.notify_all();
    return id;
}

PrinterStatus PrintQueue::status() const
{
    std::lock_guard lock(mutex_);
    return status_;
}

bool PrintQueue::statusKnown() const
{
    std::lock_guard lock(mutex_);
    return statusKnown_;
}

bool PrintQueue::waitForStatus(int ms)
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return statusKnown_; });
}

bool PrintQueue::refreshStatusNow(const QString &chosenPrinter, int ms)
{
    quint64 after = 0;
    {
        std::lock_guard lock(mutex_);
        if (closing_ || busy_ || !tasks_.empty())
            return false;
        // If 4 questions were begun so far, run() numbers the next one 5, and the wait below ends
        // only once statusAnswered_ reaches 5.
        after = statusAsked_; // the answer wanted is to a question begun from now on
    }
    requestStatus(chosenPrinter);
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(ms), [this, after] { return statusAnswered_ > after; });
}

void PrintQueue::shutdown(int ms)
{
    // A call given up on notices within a poll of the print system (0.1 s); what
    // is left of the wait is kept for that.
    constexpr int kNoticeMs = 300;
    {
        std::unique_lock lock(mutex_);
        // Set before the wait, so that no new task can prolong it.
        closing_ = true;
        // With 3000 ms, up to 2700 go to finishing the work normally; 300 ms or less leaves no
        // such wait.
        changed_.wait_for(lock, std::chrono::milliseconds(qMax(0, ms - kNoticeMs)),
                          [this] { return !busy_ && tasks_.empty(); });
        stop_ = true; // what still waits is given up
        // cancel_ is a plain int whose address is handed to Patience, so the store is made atomic
        // for whoever reads it during a call.
        std::atomic_ref<int>(cancel_).store(1);
        changed_.notify_all();
    }
    if (thread_.joinable())
        thread_.join();
}

void PrintQueue::run()
{
    for (;;) {
        Task task;
        {
            std::unique_lock lock(mutex_);
            // Cleared and signalled before sleeping, because shutdown() waits for an idle worker
            // as well as an empty queue.
            busy_ = false;
            changed_.notify_all();
            changed_.wait(lock, [this] { return !tasks_.empty() || closing_; });
            // Closing alone does not end the loop: pages still queued go through hand() first.
            if (tasks_.empty())
                return; // closing, nothing left
            task = std::move(tasks_.front());
            tasks_.pop_front();
            busy_ = true;
            if (!task.isStatus) {
                // Noted under the same lock that takes the task off the queue, so leave() finds
                // the page in one place or the other.
                handing_ = task.id;
                handingFile_ = task.job.file;
                handingCopy_.clear();
            }
        }
        if (task.isStatus) {
            // Once stopped, a question is dropped, while a page still needs its outcome.
            if (stop_)
                continue;
            quint64 asked = 0;
            {
                std::lock_guard lock(mutex_);
                asked = ++statusAsked_;
            }
            const Patience patience(stop_, task.deadline, &cancel_);
            PrinterStatus s;
            if (patience.exhausted()) // it waited its time behind a page
                s.reason = patience.reason();
            else
                s = system_->status(task.chosen, patience);
            // Taken only after the print system has answered, so status() and submit() never wait
            // for that call.
            std::lock_guard lock(mutex_);
            status_ = std::move(s);
            statusKnown_ = true;
            statusAnswered_ = asked;
            changed_.notify_all();
        } else {
            post(hand(task));
        }
    }
}

PrintQueue::Outcome PrintQueue::hand(const Task &task)
{
    const Submission &job = task.job;
    Outcome o{job, {}, {}, task.id, {}};
    const Patience patience(stop_, task.deadline, &cancel_);
    if (patience.exhausted())
        o.result.reason = patience.reason(); // it waited its time behind another call
    else
        o.result = system_->submit(job, patience);
    if (o.result.printer.isEmpty())
        o.result.printer = job.printer.isEmpty() ? job.shownName : job.printer;
    QString copied; // what leave() kept of the page meanwhile
    {
        std::lock_guard lock(mutex_);
        // Clearing the number and taking the copy in one step means leave() cannot add a copy
        // after the choice below is made.
        handing_ = 0;
        copied = std::exchange(handingCopy_, {});
    }
    if (o.result.ok) {
        QFile::remove(job.file);
    } else if (!copied.isEmpty()) {
        QFile::remove(job.file); // kept once, where the caller was told
        o.savedPdf = copied;
    } else {
        o.savedPdf = saveAsPdf(job.file, &o.unsavedWhy);
    }
    return o;
}

QList<PrintQueue::Left> PrintQueue::leave(const QList<quint64> &ids)
{
    QList<Left> left;
    std::vector<Task> withdrawn;
    {
        std::lock_guard lock(mutex_);
        for (auto it = tasks_.begin(); it != tasks_.end();) {
            if (!it->isStatus && ids.contains(it->id)) {
                withdrawn.push_back(std::move(*it));
                it = tasks_.erase(it);
            } else {
                ++it;
            }
        }
        // Copied while the lock is held: the call's end waits for it before the
        // spool file goes.
        if (handing_ != 0 && ids.contains(handing_)) {
            QString why;
            // A second leave() for the same page reuses the first copy; if that failed, it tries
            // again.
            if (handingCopy_.isEmpty())
                handingCopy_ = copyAsPdf(handingFile_, &why);
            left << Left{handing_, handingCopy_, true, handingFile_, why};
        }
        // Withdrawing tasks may have emptied the queue, which shutdown() could be waiting for.
        changed_.notify_all();
    }
    // These tasks are out of the queue and belong to this call alone, so they are saved without
    // holding up the worker.
    for (const Task &t : withdrawn) {
        Left l{t.id, {}, false, t.job.file, {}};
        l.savedPdf = saveAsPdf(t.job.file, &l.unsavedWhy);
        left << l;
    }
    return left;
}

QString PrintQueue::saveAsPdf(const QString &file, QString *why) const
{
    // Held locally so that the log has the reason even when the caller passes no `why`.
    QString reason;
    const QString saved = SpoolPage::saveInto(file, fallback_, &reason);
    if (saved.isEmpty())
        qWarning().noquote() << "cannot save the page in" << fallback_ << ":" << reason << "; it stays in" << file;
    if (why)
        *why = reason;
    return saved;
}

QString PrintQueue::copyAsPdf(const QString &file, QString *why) const
{
    // `why` must not be null here, since the warning reads it.
    const QString copy = SpoolPage::copyInto(file, fallback_, why);
    if (copy.isEmpty())
        qWarning().noquote() << "cannot copy the page to" << fallback_ << ":" << *why;
    return copy;
}

void PrintQueue::post(const Outcome &o)
{
    if (!o.result.ok)
        qWarning().noquote() << "print to" << o.result.printer << "failed:" << o.result.reason << "- saved as"
                             << (o.savedPdf.isEmpty() ? QStringLiteral("nothing (%1)").arg(o.unsavedWhy) : o.savedPdf);
    // Queued even when called on the owner's thread, so onOutcome does not run inside submit().
    // The outcome is captured by value because the caller's is gone by then, and Qt drops calls
    // still pending when the queue is destroyed.
    QMetaObject::invokeMethod(
        this, [this, o] {
            if (onOutcome)
                onOutcome(o);
        },
        Qt::QueuedConnection);
}

} // namespace mq
