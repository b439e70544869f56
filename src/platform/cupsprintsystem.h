#pragma once
#include "printsystem.h"

namespace mq {

// The system's print service through libcups: the server of the user's CUPS
// configuration (or CUPS_SERVER), one connection per call, every read and write
// bounded by the caller's patience.
class CupsPrintSystem : public PrintSystem {
public:
    PrinterStatus status(const QString &chosen, const Patience &patience) override;
    SubmitResult submit(const Submission &job, const Patience &patience) override;
};

} // namespace mq
