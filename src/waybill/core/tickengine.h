#pragma once
#include "waybill/core/ticks.h"
#include <QString>
#include <span>

namespace mq {

class FormWindow;

// The tick handlers and option groups of a carrier window: what a check box or
// option button writes when it is ticked or unticked, run as its click runs it.
class TickEngine {
public:
    explicit TickEngine(FormWindow &window) : window_(window) {}

    // The window's handlers and groups, after the build: each group's buttons made
    // exclusive among themselves with the default holding the dot, each handler
    // bound to its control's click.
    void use(std::span<const TickHandler> ticks, std::span<const OptionGroup> groups);
    std::span<const TickHandler> handlers() const { return ticks_; }

    // Runs the handler of `control` as its click does.
    void toggle(const QString &control);
    // Runs a list of tick writes (a handler's, or the activation's defaults).
    void run(TickSteps steps);

private:
    const OptionGroup *groupOf(const char *option) const;
    void runGroupMarks(const OptionGroup &group);

    FormWindow &window_;
    std::span<const TickHandler> ticks_;
    std::span<const OptionGroup> optionGroups_;
};

} // namespace mq
