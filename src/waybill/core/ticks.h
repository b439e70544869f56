#pragma once
#include <QString>
#include <initializer_list>
#include <span>
#include <vector>

namespace mq {

// One write of a tick handler, run in table order (CarrierWindow::toggleTick).
enum class TickOp {
    Mark,        // target box := text
    Check,       // target check box or option := checked; a change runs its own handler at once
    Uncheck,     // target check box := unchecked; a change runs its own handler at once
    Focus,       // focus to target
    GroupMarks,  // target names an option group (its default option): the marks of the
                 // option holding the dot (the group's defaultMarks while that is the default)
};

struct TickStep {
    TickOp op;
    const char *target;
    QString text = {};
};
using TickSteps = std::span<const TickStep>;

// The handler of one check box or option button. A check box runs onTicked when
// it becomes checked and onUnticked when it becomes unchecked; an option button
// runs onTicked when it gets the dot.
struct TickHandler {
    const char *control;
    TickSteps onTicked;
    TickSteps onUnticked = {};
};

// Option buttons that form a group of their own (a payment choice): choosing one
// of them leaves the dot of every other option of the window alone, and theirs is
// not cleared by the others. `defaultOption` holds the dot when the window opens.
struct OptionGroup {
    std::span<const char *const> options;
    const char *defaultOption;
    TickSteps defaultMarks; // what activation writes while the default holds the dot
};


// The tick texts: the mark and the single blank of an unticked mark.
inline const QString kTickMark = QStringLiteral("√");
inline const QString kTickBlank = QStringLiteral(" ");

// "文件" (Check1, mark Text18) and "物品" (Check2, mark Text19): a pair. Ticking one
// unticks the other, then writes its own mark and the other's blank; unticking one
// ticks the other, then writes the other's mark and its own blank.
std::span<const TickHandler> documentPairTicks();

// "保价" with the declared value of the capitals' windows: ticked, its mark and the
// focus to the amount Text41; unticked, its blank, the amount and the five capital
// cells emptied and the focus to the item name Text15.
std::vector<TickStep> insuredTickedSteps(const char *markBox);
std::vector<TickStep> insuredUntickedSteps(const char *markBox);

// A pair of check boxes, each with its mark box. Ticking one unticks its partner,
// then writes its own mark and the partner's blank; unticking one ticks the
// partner, then writes the partner's mark and its own blank.
struct CheckPair {
    const char *first, *firstMark, *second, *secondMark;
    // Where the focus goes when the first or the second box ends ticked (nullptr:
    // it stays where it is).
    const char *firstFocus = nullptr, *secondFocus = nullptr;
};
// The handlers of the pairs; their steps live as long as the program.
std::vector<TickHandler> checkPairTicks(std::initializer_list<CheckPair> pairs);

// A window's tick table: shared handlers first, then its own.
std::vector<TickHandler> joinTicks(std::initializer_list<std::span<const TickHandler>> parts,
                                   std::initializer_list<TickHandler> own);

} // namespace mq
