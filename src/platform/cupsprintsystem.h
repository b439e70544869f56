#pragma once
#include "printsystem.h"
#include <QHash>
#include <QTemporaryDir>
#include <memory>
#include <ctime>

typedef struct _http_s http_t;

namespace mq {

// The system's print service through IPP requests of our own (libcups): the
// server of the user's CUPS configuration (or CUPS_SERVER), one connection per
// call, every connect, read and write on it bounded by the caller's patience.
// No libcups convenience call is used that would open a connection of its own.
class CupsPrintSystem : public PrintSystem {
public:
    ~CupsPrintSystem() override;
    PrinterStatus status(const QString &chosen, const Patience &patience) override;
    SubmitResult submit(const Submission &job, const Patience &patience) override;

private:
    // A queue's description as last fetched: fetched again only when the server
    // has a newer one, since the status is asked before every page.
    struct Description {
        QByteArray file; // a temporary copy in spool_, removed with this object
        time_t modified = 0;
        std::optional<QMarginsF> customMarginsPt;
    };
    std::optional<QMarginsF> customMarginsOf(http_t *http, const QString &printer);

    QHash<QString, Description> descriptions_; // by queue; used on the print thread only
    std::unique_ptr<QTemporaryDir> spool_;      // a spool folder (SpoolFolder) for the copies, made at the first
    int copies_ = 0;                            // copies named so far ("1.ppd", ...)
};

} // namespace mq
