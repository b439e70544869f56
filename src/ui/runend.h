#pragma once
#include "platform/dialogs.h"
#include <QString>

namespace mq {

class FormWindow;

// How a print run (an envelope run, a label print, a batch of copies) ends: its
// job is ended with what it printed, and what the run has to say is told only
// once the print system has taken that job (Printer::awaitHandOver()), so that no
// run says it printed while its pages are still on their way, or lost.
class RunEnd {
public:
    explicit RunEnd(FormWindow &window) : window_(window) {}

    // Ends the run's job (Printer::endDoc()), in the run.
    void endJob();

    // After the run: waits until the print system has taken the job endJob()
    // ended (none was open: nothing printed, nothing to wait for), then tells
    // `end` (an empty text: nothing). A job not taken is never told as printed:
    // its one failure message is told instead (where the printer has told the
    // user already, nothing more).
    // A wait of more than a moment shows whom it waits for, with "不再等待": the
    // pages not taken yet are then kept as PDF files and the failure says where.
    // `unread` not empty: the run stopped before a row the file could not give
    // (View::rowFailure). That is told whatever became of the job, in the
    // window's box for a failed read, followed by the text of `end` (what the run
    // printed) when the job was taken.
    // `told` Always: `end` says where the run stopped and what it did, which
    // stands whatever became of the job: where it was not taken, it follows the
    // failure (in the same box), and a run that the program's end stopped (a
    // signal) leaves it to be told at the next start as well.
    // True when the job was taken or there was none.
    enum class Told { WhenTaken, Always };
    bool tell(const Message &end, const QString &unread = {}, Told told = Told::WhenTaken);

    // The box that tells a job the print system did not take: as the printer's
    // own notices are told.
    static Message handOverMessage(const QString &failure);
    // What the window says while it waits for `printer` (empty: the default one)
    // to take the job.
    static QString waitingText(const QString &printer);

private:
    // What the next start tells of a run the program's end stopped, from its `end`.
    QString forNextStart(const QString &end) const;

    FormWindow &window_;
    bool ended_ = false; // endJob() ended an open job
};

} // namespace mq
