#pragma once
#include "printing/printer.h"

namespace mq {

// Holds a run of pages open on a printer for as long as it lives (see
// Printer::beginRun()): an envelope run, a label print, a batch of copies hold
// one around their loop, so that their pages go to the printer as one job, and
// the run ends on every way out of the loop.
class PrintRun {
public:
    explicit PrintRun(Printer &printer) : printer_(printer) { printer_.beginRun(); }
    ~PrintRun() { printer_.endRun(); }
    PrintRun(const PrintRun &) = delete;
    PrintRun &operator=(const PrintRun &) = delete;

private:
    Printer &printer_;
};

} // namespace mq
