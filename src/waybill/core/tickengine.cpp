#include "waybill/core/tickengine.h"
#include "ui/controlname.h"
#include "ui/formwindow.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>

namespace mq {

void TickEngine::use(std::span<const TickHandler> ticks, std::span<const OptionGroup> groups)
{
    ticks_ = ticks;
    optionGroups_ = groups;
    // Option buttons with a group of their own: neither they nor the window's other
    // options clear each other's dot (a button in a group is exclusive within it
    // only, and stays an option button to a screen reader).
    for (const OptionGroup &g : groups) {
        auto *group = new QButtonGroup(&window_);
        group->setExclusive(true);
        for (const char *option : g.options)
            group->addButton(window_.toggle(controlName(option)));
        window_.toggle(controlName(g.defaultOption))->setChecked(true);
    }
    for (const TickHandler &t : ticks)
        window_.onClick(controlName(t.control), [this, control = controlName(t.control)] { toggle(control); });
}

const OptionGroup *TickEngine::groupOf(const char *option) const
{
    for (const OptionGroup &g : optionGroups_)
        for (const char *o : g.options)
            if (qstrcmp(o, option) == 0)
                return &g;
    return nullptr;
}

void TickEngine::runGroupMarks(const OptionGroup &group)
{
    for (const char *option : group.options) {
        if (qstrcmp(option, group.defaultOption) == 0 || !window_.toggle(controlName(option))->isChecked())
            continue;
        for (const TickHandler &t : ticks_)
            if (qstrcmp(t.control, option) == 0)
                return run(t.onTicked);
    }
    run(group.defaultMarks);
}

void TickEngine::toggle(const QString &control)
{
    for (const TickHandler &t : ticks_) {
        if (controlName(t.control) != control)
            continue;
        run(window_.toggle(control)->isChecked() ? t.onTicked : t.onUnticked);
        return;
    }
}

void TickEngine::run(TickSteps steps)
{
    for (const TickStep &s : steps) {
        switch (s.op) {
        case TickOp::Mark:
            window_.setText(controlName(s.target), s.text);
            break;
        case TickOp::Check:
            // A change runs the control's own handler at once (Qt's toggled signal).
            window_.toggle(controlName(s.target))->setChecked(true);
            break;
        case TickOp::Uncheck:
            // A check box left half-ticked is cleared too.
            if (auto *check = qobject_cast<QCheckBox *>(window_.toggle(controlName(s.target))))
                check->setCheckState(Qt::Unchecked);
            else
                window_.toggle(controlName(s.target))->setChecked(false);
            break;
        case TickOp::Focus:
            window_.focusControl(s.target);
            break;
        case TickOp::GroupMarks:
            if (const OptionGroup *g = groupOf(s.target))
                runGroupMarks(*g);
            break;
        }
    }
}

} // namespace mq
