#pragma once
#include "envelopes/envelopelayout.h"
#include "printing/printer.h"
#include "waybill/core/offpagequestion.h"
#include <optional>

namespace mq {

class FormWindow;
class RunQuestions;

// The orientation code of Text72: 2 is landscape; 1 and anything else portrait.
Orientation envelopeOrientation(const FormWindow &window);

// What became of one envelope.
enum class EnvelopeOutcome {
    Printed,
    NothingToPrint, // every item empty or blanks: nothing printed
    Declined,       // lines leave the printable area and the user chose not to print it
    Stopped,        // lines leave the printable area and the user chose to stop the run
};

// An envelope with nothing to print: told at once (one envelope printed alone), or
// passed over without a word (one envelope of a run, which names it at its end).
enum class WhenEmpty { Tell, PassOver };

// Prints one envelope from the window's boxes as one print job: the page of the
// kind in the orientation of Text72, the kind's 18 items moved by the overall
// offsets (Text1, Text31), then the end of the job. Afterwards the printer's page
// size, orientation and face are the ones it had before, so whatever prints next
// is not on the envelope page. Inside a run of the printer the envelope ends its
// page instead: the run's envelopes are the pages of one job, and the run ends
// that job (and so puts the page setup back) with endDoc(). An envelope with nothing to print is not printed
// (told as `empty` says), and lines that fall off the envelope are named first
// (the user may print anyway).
// `place` is where the user moves the whole envelope (told when lines leave it).
// Inside a run, `questions` asks about an envelope with lines off it: pass it
// over, print it anyway, or stop the run (and the same for the rest).
EnvelopeOutcome printEnvelope(Printer &printer, FormWindow &window, const EnvelopeLayout &layout,
                              WhenEmpty empty = WhenEmpty::Tell, const std::optional<PageMovePlace> &place = {},
                              RunQuestions *questions = nullptr);

} // namespace mq
