#pragma once
#include "printsystem.h"

namespace mq {

// The system's print service through IPP requests of our own (libcups): the
// server of the user's CUPS configuration (or CUPS_SERVER), one connection per
// call, every connect, read and write on it bounded by the caller's patience.
// No libcups convenience call is used that would open a connection of its own.
class CupsPrintSystem : public PrintSystem {
public:
    PrinterStatus status(const QString &chosen, const Patience &patience) override;
    SubmitResult submit(const Submission &job, const Patience &patience) override;
};

} // namespace mq
