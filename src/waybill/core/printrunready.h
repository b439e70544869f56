#pragma once
#include "printing/printfield.h"
#include "printing/runcheck.h"
#include <optional>
#include <span>

namespace mq {

class FormWindow;

// The check before a print, used by every print path:
// - nothing with ink: says `nothing` ("信息提示") and answers false;
// - items off the page: names them, says why and how to move the whole page at
//   `place` (see offPageMessage), and asks "仍要打印吗？" (Yes/No, default No);
//   answers whether the user chose Yes.
// Otherwise true, without a word.
bool printRunReady(FormWindow &window, const Printer &printer, std::span<const PlacedText> placed,
                   const QString &nothing = kNothingToPrint, const std::optional<PageMovePlace> &place = {});

// What a run does with one of its pages.
enum class RunPage {
    Print,
    Nothing, // nothing with ink: passed over without a word
    Skip,    // items off the page, and the user chose to pass it over
    Stop,    // items off the page, and the user chose to stop the run here
};

// The questions of one run (an envelope run): a page with items off it is told
// as a single print tells it, and the user chooses to pass it over, print it
// anyway or stop the run, for this page or for every page of the run still to
// come (then nobody is asked again).
class RunQuestions {
public:
    RunPage check(FormWindow &window, const Printer &printer, std::span<const PlacedText> placed,
                  const std::optional<PageMovePlace> &place = {});

    // The buttons of the question, left to right.
    static const QStringList &buttons();

private:
    std::optional<RunPage> forTheRest_;
};

} // namespace mq
