#pragma once
#include "paperforms.h"
#include <QDeadlineTimer>
#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>

namespace mq {

// A paper size a printer offers and the border of it that it cannot print on.
struct PaperMargins {
    QSizeF sizePt; // width and length, as the paper is fed
    QMarginsF marginsPt;
};

// What the print system says of the printer that jobs go to.
struct PrinterStatus {
    bool answered = false; // the print system could be asked
    QString name{};        // the printer jobs go to; empty: none
    QString reason{};      // why there is none
    QSizeF pageSizePt{};   // its default paper in points; empty when it does not say
    QMarginsF marginsPt{}; // the border of that paper it cannot print on
    QList<PaperForm> forms{}; // the paper sizes it offers
    QString media{};       // the print system's name of the default paper
    bool accepting = true; // it takes new jobs
    bool stopped = false;  // it takes jobs but holds them until it is started again
    QString message{};     // what the printer says of its state ("缺纸"), may be empty
    QList<PaperMargins> paperMargins{}; // each size's own margins, where the printer says
    std::optional<QMarginsF> customMarginsPt{}; // the margins of a size of the job's own
    // The margins of paper of `sizePt` (as fed): that size's own, else those of a
    // custom size where the paper is none of the printer's sizes, else those of the
    // default paper.
    QMarginsF marginsFor(QSizeF sizePt) const;
};

inline QMarginsF PrinterStatus::marginsFor(QSizeF sizePt) const
{
    constexpr double kSamePt = 2; // sizes are given in hundredths of millimetres
    for (const PaperMargins &p : paperMargins)
        if (std::abs(p.sizePt.width() - sizePt.width()) <= kSamePt &&
            std::abs(p.sizePt.height() - sizePt.height()) <= kSamePt)
            return p.marginsPt;
    return customMarginsPt ? *customMarginsPt : marginsPt;
}

// One finished page, a PDF file, to go to a printer as a job of its own.
struct Submission {
    QString printer;   // the printer chosen by the user; empty: the default when it is handed over
    QString shownName; // the printer the user expects it on, for messages
    QString file;
    QString title;
    QSizeF pageSizePt; // the page as drawn, its orientation included
    QString media;     // the printer's name for that paper where it is its default paper; else a custom size
};

struct SubmitResult {
    bool ok = false;
    int jobId = 0;
    QString reason;  // why it failed, in words the user can act on
    QString printer; // the printer it went to (or was meant for), where the print system said
    QString notice;  // taken, but the user should know something (the printer is stopped)
};

// When a caller that waits on the print system gives up: at program end
// (`stop`) or when its patience runs out.
class Patience {
public:
    Patience(const std::atomic<bool> &stop, QDeadlineTimer deadline, int *cancel = nullptr)
        : stop_(stop), deadline_(deadline), cancel_(cancel)
    {
    }
    bool exhausted() const { return stop_.load() || deadline_.hasExpired(); }
    bool stopped() const { return stop_.load(); }
    // Milliseconds left, at most `cap`.
    int remainingMs(int cap) const
    {
        const qint64 left = deadline_.remainingTime();
        return left < 0 ? cap : int(std::clamp<qint64>(left, 0, cap));
    }
    // A flag a blocking connect watches: non-zero once the caller gives up (may be null).
    int *cancelFlag() const { return cancel_; }
    // What a caller that gave up says of it.
    QString reason() const
    {
        return stopped() ? QStringLiteral("程序结束时打印服务仍未回应") : QStringLiteral("打印服务长时间没有回应");
    }

private:
    const std::atomic<bool> &stop_;
    QDeadlineTimer deadline_;
    int *cancel_;
};

// The boundary to the system's print service. Both calls run on the print
// thread, never on the GUI thread, and may block for as long as the service does;
// they return soon after the patience is exhausted.
class PrintSystem {
public:
    virtual ~PrintSystem();
    // The printer named `chosen` (the user's choice), else the default one.
    virtual PrinterStatus status(const QString &chosen, const Patience &patience) = 0;
    // Hands a page over to job.printer, else to the default printer of the moment.
    virtual SubmitResult submit(const Submission &job, const Patience &patience) = 0;
};

} // namespace mq
