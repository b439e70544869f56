/*
 * Plays a print service from queued steps, with one mutex guarding the state that callers and the
 * controlling test share. submit() uses up one step per call, and hanging calls wait on the
 * condition variable until release() or their own limit ends the wait.
 */
#include "scriptedprintsystem.h"
#include <QFile>

namespace mq {

PrinterStatus ScriptedPrintSystem::status(const QString &, const Patience &patience)
{
    std::unique_lock lock(mutex_);
    if (hangStatus_) {
        ++hanging_;
        // Waiting gives up the mutex, so release() and hanging() can run meanwhile; waking every
        // 20 ms lets the patience be asked again.
        while (!release_ && !patience.exhausted())
            released_.wait_for(lock, std::chrono::milliseconds(20));
        --hanging_;
        if (!release_)
            return {false, {}, patience.reason(), {}, {}};
    }
    return status_;
}

void ScriptedPrintSystem::hangStatus(bool on)
{
    std::lock_guard lock(mutex_);
    hangStatus_ = on;
}

void ScriptedPrintSystem::setStatus(const PrinterStatus &s)
{
    std::lock_guard lock(mutex_);
    status_ = s;
}

void ScriptedPrintSystem::script(std::initializer_list<Step> steps)
{
    std::lock_guard lock(mutex_);
    steps_.insert(steps_.end(), steps);
}

void ScriptedPrintSystem::release()
{
    std::lock_guard lock(mutex_);
    // Nothing resets this flag: calls that would hang after a release go straight on.
    release_ = true;
    released_.notify_all();
}

QList<Submission> ScriptedPrintSystem::taken() const
{
    std::lock_guard lock(mutex_);
    return taken_;
}

QList<Submission> ScriptedPrintSystem::seen() const
{
    std::lock_guard lock(mutex_);
    return seen_;
}

QList<QByteArray> ScriptedPrintSystem::takenPdfs() const
{
    std::lock_guard lock(mutex_);
    return pdfs_;
}

int ScriptedPrintSystem::hanging() const
{
    std::lock_guard lock(mutex_);
    return hanging_;
}

SubmitResult ScriptedPrintSystem::submit(const Submission &job, const Patience &patience)
{
    std::unique_lock lock(mutex_);
    // Recorded before the step is chosen, so refused submissions count too, with the printer as
    // the caller gave it.
    seen_ << job;
    const QString printer = job.printer.isEmpty() ? status_.name : job.printer;
    Step step;
    if (!steps_.empty()) {
        step = steps_.front();
        steps_.pop_front();
    }
    switch (step.answer) {
    case Answer::Refuse:
    case Answer::Unreachable:
        return {false, 0, step.reason, printer, {}};
    case Answer::Hang:
    case Answer::HangThenTake: {
        ++hanging_;
        // HangThenTake with hangMs 50 takes the page after about 50 ms even without a release;
        // Hang gets a day, so release or patience normally ends it first.
        const auto until = std::chrono::steady_clock::now() +
                           std::chrono::milliseconds(step.answer == Answer::Hang ? 24 * 3600 * 1000 : step.hangMs);
        // A real service is polled the same way: the caller's patience is asked now and then.
        while (!release_ && !patience.exhausted() && std::chrono::steady_clock::now() < until)
            released_.wait_for(lock, std::chrono::milliseconds(20));
        --hanging_;
        // Only lost patience gets here; a release or a passed deadline goes on to take the page.
        if (!release_ && std::chrono::steady_clock::now() < until)
            return {false, 0, patience.reason(), printer, {}};
        break;
    }
    case Answer::HangPastPatience:
        ++hanging_;
        released_.wait(lock, [this] { return release_; });
        --hanging_;
        return {false, 0, step.reason, printer, {}};
    case Answer::Take:
        break;
    }
    Submission delivered = job;
    delivered.printer = printer;
    taken_ << delivered;
    QFile f(job.file);
    // A file that cannot be opened adds an empty entry, keeping pdfs_ and taken_ in step by index.
    pdfs_ << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    // The job number is the count after appending, so the first page taken gets 1.
    return {true, int(taken_.size()), {}, printer, {}};
}

} // namespace mq
