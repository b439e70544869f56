#pragma once
#include "printing/printfield.h"
#include "waybill/core/offpagequestion.h"
#include <optional>
#include <span>

namespace mq {

class FormWindow;

// The check before a print, used by every print path:
// - nothing with ink: says `nothing` ("信息提示") and answers false;
// - lines that start inside the printable area but run into the printer's border
//   are narrowed to end inside it (fitIntoPrintable), in `placed`;
// - items still off the page: names them, says why and how to move the whole page
//   at `place` (see offPageMessage), and asks "仍要打印吗？" (default: not to print);
//   where the cure is a change of a setting the window can open
//   (PageMovePlace::open, offPageSettingHelps), the question offers it too, and
//   choosing it opens the setting over the window; where no setting helps or the
//   window can open none, it offers only to print anyway or not (the same words). Answers whether the user chose to print anyway.
// Otherwise true, without a word.
bool printRunReady(FormWindow &window, const Printer &printer, std::span<PlacedText> placed,
                   const QString &nothing = kNothingToPrint, const std::optional<PageMovePlace> &place = {});

// What a run does with one of its pages.
enum class RunPage {
    Print,
    Nothing, // nothing with ink: passed over without a word
    Skip,    // items off the page, and the user chose to pass it over
    Stop,    // items off the page, and the user chose to stop the run here
};

// The questions of one run (an envelope run): lines are fit as for a single print
// (in `placed`); a page with items still off it is told
// as a single print tells it, and the user chooses to pass it over, print it
// anyway or stop the run, for this page or for every page of the run still to
// come (then nobody is asked again).
class RunQuestions {
public:
    RunPage check(FormWindow &window, const Printer &printer, std::span<PlacedText> placed,
                  const std::optional<PageMovePlace> &place = {});

    // The buttons of the question, left to right.
    static const QStringList &buttons();

private:
    std::optional<RunPage> forTheRest_;
};

} // namespace mq
