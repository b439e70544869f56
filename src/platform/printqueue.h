#pragma once
#include "printsystem.h"
#include <QList>
#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace mq {

// Hands finished pages to the print system on a thread of its own, one after
// another in the order they were finished, so that no window waits for the
// print service. Every task's patience runs from the moment it was queued, so a
// page queued behind a question about the printer waits no longer than the
// question: one bound for both. A page the service refuses, cannot take or does
// not take in time is moved into the fallback folder as a PDF file (one that
// folder's disk refuses stays in the spool, and its outcome says why). Outcomes and
// the printer's status come back on the thread that made the queue.
class PrintQueue : public QObject {
    Q_OBJECT
public:
    struct Outcome {
        Submission job;
        SubmitResult result;
        QString savedPdf; // where a page that did not reach the printer now lies
        quint64 id = 0;   // what submit() returned for the page
        // Why a page that did not reach the printer could not be saved either (the
        // fallback folder's disk refused it): it is still job.file, in the spool.
        QString unsavedWhy;
    };

    PrintQueue(std::unique_ptr<PrintSystem> system, QString fallbackFolder);
    ~PrintQueue() override; // shutdown(exitWaitMs())

    // How long a page (from being queued) may wait on a print service that does
    // not answer before it is saved instead; how long program end waits in all.
    void setSubmitPatienceMs(int ms) { submitPatienceMs_ = ms; }
    int submitPatienceMs() const { return submitPatienceMs_; }
    void setExitWaitMs(int ms) { exitWaitMs_ = ms; }
    int exitWaitMs() const { return exitWaitMs_; }

    // Asks the print service (in the background) about the printer jobs go to.
    void requestStatus(const QString &chosenPrinter);
    // The last answer; statusKnown() is false until the first one came.
    PrinterStatus status() const;
    bool statusKnown() const;
    // Waits at most `ms` for the first answer; true when there is one.
    bool waitForStatus(int ms);
    // Asks about the printer now and waits at most `ms` for that very answer, so
    // that what a page is drawn for is what the print system says at that moment.
    // A queue still busy with earlier work (pages, or a question the service has
    // not answered) is not waited on: the last answer stands. True when a fresh
    // answer came.
    bool refreshStatusNow(const QString &chosenPrinter, int ms);

    // Queues a page; returns its number (counted from 1), which its outcome carries.
    // Every page submitted has an outcome, within its patience and the time to
    // save it.
    quint64 submit(Submission job);
    // Waits at most `ms` for pending pages to be handed over; then gives up on the
    // rest, saving them as PDF files. Afterwards the queue takes nothing more.
    void shutdown(int ms);

    // What became of a page leave() was asked about.
    struct Left {
        quint64 id = 0;
        // Where the page lies now as a PDF file in the fallback folder; empty when
        // it could not be copied there (its outcome then saves it as any other, or
        // says why it could not).
        QString savedPdf;
        // Its call to the print system goes on and cannot be taken back: the
        // print system may still take (and print) it.
        bool inFlight = false;
        // Its spool file, and why it could not be saved or copied (empty when it
        // was, or when a copy was made before): a page taken out of the queue is
        // then still that spool file; the page under way is saved when its outcome
        // comes, if the disk takes it then.
        QString spoolFile;
        QString unsavedWhy;
    };
    // The caller no longer waits for pages `ids`. A page not begun yet is taken
    // out of the queue and saved as a PDF file now; it has no outcome. The page
    // being handed over is copied whole into the fallback folder now; its outcome
    // still comes, and a failure then keeps no second copy (its savedPdf is the
    // copy). Pages already answered (their outcome on its way) are not in the list.
    QList<Left> leave(const QList<quint64> &ids);

    // Called on the queue's own thread's event loop with every outcome.
    std::function<void(const Outcome &)> onOutcome;

private:
    struct Task {
        bool isStatus = false;
        QString chosen;
        Submission job;
        QDeadlineTimer deadline;
        quint64 id = 0;
    };
    void run();
    Outcome hand(const Task &task);
    QString saveAsPdf(const QString &file, QString *why) const;
    QString copyAsPdf(const QString &file, QString *why) const;
    void post(const Outcome &o);

    std::unique_ptr<PrintSystem> system_;
    QString fallback_;
    int submitPatienceMs_ = 60000;
    int exitWaitMs_ = 3000;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Task> tasks_;
    bool busy_ = false;
    bool closing_ = false; // no new work
    std::atomic<bool> stop_{false};
    int cancel_ = 0; // stop_ as libcups's connect watches it
    bool statusKnown_ = false;
    PrinterStatus status_;
    quint64 statusAsked_ = 0;    // status questions begun
    quint64 statusAnswered_ = 0; // the last of them answered
    quint64 submitted_ = 0; // pages submitted
    // The page whose call is under way (0: none) and what leave() copied of it.
    quint64 handing_ = 0;
    QString handingFile_, handingCopy_;
    std::thread thread_;
};

} // namespace mq
