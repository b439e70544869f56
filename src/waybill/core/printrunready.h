#pragma once
#include "printing/printfield.h"
#include "printing/runcheck.h"
#include <span>

namespace mq {

class FormWindow;

// The check before a run prints, used by every print path:
// - nothing with ink: says `nothing` ("信息提示") and answers false;
// - items off the page: names them and asks "仍要打印吗？" (Yes/No, default No);
//   answers whether the user chose Yes.
// Otherwise true, without a word.
bool printRunReady(FormWindow &window, const Printer &printer, std::span<const PlacedText> placed,
                   const QString &nothing = kNothingToPrint);

} // namespace mq
