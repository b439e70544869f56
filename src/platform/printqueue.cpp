#include "printqueue.h"
#include "pendingfile.h"
#include "pdfnames.h"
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
    shutdown(exitWaitMs_);
}

void PrintQueue::requestStatus(const QString &chosenPrinter)
{
    std::lock_guard lock(mutex_);
    if (closing_)
        return;
    for (Task &t : tasks_) {
        if (t.isStatus) { // one question waiting is enough: it asks about the latest choice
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
    if (closing_) {
        lock.unlock();
        Outcome o{job, {false, 0, QStringLiteral("程序正在结束"), job.shownName, {}}, saveAsPdf(job.file), id};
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
        closing_ = true;
        changed_.wait_for(lock, std::chrono::milliseconds(qMax(0, ms - kNoticeMs)),
                          [this] { return !busy_ && tasks_.empty(); });
        stop_ = true; // what still waits is given up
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
            busy_ = false;
            changed_.notify_all();
            changed_.wait(lock, [this] { return !tasks_.empty() || closing_; });
            if (tasks_.empty())
                return; // closing, nothing left
            task = std::move(tasks_.front());
            tasks_.pop_front();
            busy_ = true;
            if (!task.isStatus) {
                handing_ = task.id;
                handingFile_ = task.job.file;
                handingCopy_.clear();
            }
        }
        if (task.isStatus) {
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
    Outcome o{job, {}, {}, task.id};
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
        handing_ = 0;
        copied = std::exchange(handingCopy_, {});
    }
    if (o.result.ok) {
        QFile::remove(job.file);
    } else if (!copied.isEmpty()) {
        QFile::remove(job.file); // kept once, where the caller was told
        o.savedPdf = copied;
    } else {
        o.savedPdf = saveAsPdf(job.file);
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
            if (handingCopy_.isEmpty())
                handingCopy_ = copyAsPdf(handingFile_);
            left << Left{handing_, handingCopy_, true};
        }
        changed_.notify_all();
    }
    for (const Task &t : withdrawn)
        left << Left{t.id, saveAsPdf(t.job.file), false};
    return left;
}

QString PrintQueue::saveAsPdf(const QString &file) const
{
    QDir().mkpath(fallback_);
    const QString target = uniquePdfPath(fallback_);
    if (QFile::rename(file, target)) {
        // A spool file is written without waiting for the disk; here it becomes a
        // file the user keeps.
        QString why;
        if (!PendingFile::makeDurable(target, &why))
            qWarning().noquote() << "cannot put" << target << "on the disk:" << why;
        return target;
    }
    // Another disk: copied whole, so no short copy stays under the name.
    QFile in(file);
    PendingFile out(target);
    if (in.open(QIODevice::ReadOnly) && out.open() && out.write(in.readAll()) && out.commit()) {
        QFile::remove(file);
        return target;
    }
    qWarning() << "cannot save the page in" << target << "; it stays in" << file;
    return file;
}

QString PrintQueue::copyAsPdf(const QString &file) const
{
    QDir().mkpath(fallback_);
    const QString target = uniquePdfPath(fallback_);
    QFile in(file);
    PendingFile out(target);
    if (in.open(QIODevice::ReadOnly) && out.open() && out.write(in.readAll()) && out.commit())
        return target;
    qWarning() << "cannot copy the page to" << target << ":" << out.errorString();
    return {};
}

void PrintQueue::post(const Outcome &o)
{
    if (!o.result.ok)
        qWarning().noquote() << "print to" << o.result.printer << "failed:" << o.result.reason << "- saved as" << o.savedPdf;
    QMetaObject::invokeMethod(
        this, [this, o] {
            if (onOutcome)
                onOutcome(o);
        },
        Qt::QueuedConnection);
}

} // namespace mq
