/*
 * Builds the step tables that the tick engine runs when a box is ticked or unticked. A handler
 * holds only spans, so the steps behind it need storage that outlives it: the fixed pair uses
 * constant arrays, and checkPairTicks keeps its steps in a static container. The insured steps
 * come back by value, and the caller has to keep them. joinTicks copies handlers into one table
 * but leaves their steps where they are.
 */
#include "waybill/core/ticks.h"
#include <array>
#include <deque>

namespace mq {

namespace {

using T = TickOp;
// The partner changes first because that runs its handler at once. Ticking Check1 while Check2 is
// ticked unticks Check2, whose kGoodsOff finds Check1 already ticked, so the chain ends there; the
// marks written afterwards agree with the nested ones.
const TickStep kFileOn[] = {{T::Uncheck, "Check2"}, {T::Mark, "Text18", kTickMark}, {T::Mark, "Text19", kTickBlank}};
const TickStep kFileOff[] = {{T::Check, "Check2"}, {T::Mark, "Text19", kTickMark}, {T::Mark, "Text18", kTickBlank}};
const TickStep kGoodsOn[] = {{T::Uncheck, "Check1"}, {T::Mark, "Text19", kTickMark}, {T::Mark, "Text18", kTickBlank}};
const TickStep kGoodsOff[] = {{T::Check, "Check1"}, {T::Mark, "Text18", kTickMark}, {T::Mark, "Text19", kTickBlank}};
const TickHandler kDocumentPair[] = {{"Check1", kFileOn, kFileOff}, {"Check2", kGoodsOn, kGoodsOff}};

} // namespace

std::span<const TickHandler> documentPairTicks()
{
    return kDocumentPair;
}

// The step keeps the pointer, not a copy of the name, so markBox must outlive the steps.
std::vector<TickStep> insuredTickedSteps(const char *markBox)
{
    return {{T::Mark, markBox, kTickMark}, {T::Focus, "Text41"}};
}

std::vector<TickStep> insuredUntickedSteps(const char *markBox)
{
    std::vector<TickStep> steps = {{T::Mark, markBox, kTickBlank}};
    // These boxes become truly empty, while the mark box gets the single blank of an unticked
    // mark.
    for (const char *box : {"Text41", "Text27", "Text28", "Text29", "Text38", "Text39"})
        steps.push_back({T::Mark, box, QString()});
    steps.push_back({T::Focus, "Text15"});
    return steps;
}

std::vector<TickHandler> checkPairTicks(std::initializer_list<CheckPair> pairs)
{
    // Node storage: the handlers' spans stay valid while more pairs are added.
    static std::deque<std::array<TickStep, 4>> steps;
    std::vector<TickHandler> ticks;
    for (const CheckPair &p : pairs) {
        // Builds both step lists for one box of the pair. Nested and outer runs end on the same
        // focus: unticking the first box ticks the second, whose own steps already focus
        // secondFocus, the target the outer list repeats.
        const auto own = [&](const char *box, const char *mark, const char *focus, const char *partner,
                             const char *partnerMark, const char *partnerFocus) {
            const auto &on = steps.emplace_back(std::array<TickStep, 4>{
                TickStep{T::Uncheck, partner}, TickStep{T::Mark, mark, kTickMark},
                TickStep{T::Mark, partnerMark, kTickBlank}, TickStep{T::Focus, focus}});
            const auto &off = steps.emplace_back(std::array<TickStep, 4>{
                TickStep{T::Check, partner}, TickStep{T::Mark, partnerMark, kTickMark},
                TickStep{T::Mark, mark, kTickBlank}, TickStep{T::Focus, partnerFocus}});
            ticks.push_back({box, on, off});
        };
        own(p.first, p.firstMark, p.firstFocus, p.second, p.secondMark, p.secondFocus);
        own(p.second, p.secondMark, p.secondFocus, p.first, p.firstMark, p.firstFocus);
    }
    return ticks;
}

std::vector<TickHandler> joinTicks(std::initializer_list<std::span<const TickHandler>> parts,
                                   std::initializer_list<TickHandler> own)
{
    // Order decides between duplicates: TickEngine::toggle runs the first entry that matches the
    // control, so a window's own handler does not override a shared one for the same box.
    std::vector<TickHandler> ticks;
    for (std::span<const TickHandler> part : parts)
        ticks.insert(ticks.end(), part.begin(), part.end());
    ticks.insert(ticks.end(), own.begin(), own.end());
    return ticks;
}

} // namespace mq
