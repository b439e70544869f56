#pragma once
#include "paperforms.h"
#include <QDeadlineTimer>
#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <atomic>

namespace mq {

// What the print system says of the printer that jobs go to.
struct PrinterStatus {
    bool answered = false; // the print system could be asked
    QString name;          // the printer jobs go to; empty: none
    QString reason;        // why there is none, as the print system says it
    QSizeF pageSizePt;     // its default paper in points; empty when it does not say
    QMarginsF marginsPt;   // the border of that paper it cannot print on
    QList<PaperForm> forms; // the paper sizes it offers
};

// One finished page, a PDF file, to go to a printer as a job of its own.
struct Submission {
    QString printer;
    QString file;
    QString title;
    QSizeF pageSizePt;        // the paper, before the orientation turns it
    bool customPaper = false; // a size the window set, not the printer's default
};

struct SubmitResult {
    bool ok = false;
    int jobId = 0;
    QString reason; // why it failed, as the print system says it
};

// When a caller that waits on the print system gives up: at program end
// (`stop`) or when its patience runs out.
class Patience {
public:
    Patience(const std::atomic<bool> &stop, QDeadlineTimer deadline) : stop_(stop), deadline_(deadline) {}
    bool exhausted() const { return stop_.load() || deadline_.hasExpired(); }
    bool stopped() const { return stop_.load(); }
    // What a caller that gave up says of it.
    QString reason() const
    {
        return stopped() ? QStringLiteral("程序结束时打印服务仍未回应") : QStringLiteral("打印服务长时间没有回应");
    }

private:
    const std::atomic<bool> &stop_;
    QDeadlineTimer deadline_;
};

// The boundary to the system's print service. Both calls run on the print
// thread, never on the GUI thread, and may block for as long as the service does;
// they return soon after the patience is exhausted.
class PrintSystem {
public:
    virtual ~PrintSystem();
    // The printer named `chosen` (the print dialog's choice), else the default one.
    virtual PrinterStatus status(const QString &chosen, const Patience &patience) = 0;
    virtual SubmitResult submit(const Submission &job, const Patience &patience) = 0;
};

} // namespace mq
