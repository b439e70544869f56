/*
 * Copies current-row fields from up to three views into window boxes, as a table directs.
 */
#include "waybill/core/fillboxes.h"
#include "records/view.h"
#include "ui/formwindow.h"

namespace mq {

void fillBoxes(FormWindow &window, std::span<const FillEntry> fill, const FillSources &from)
{
    // `source` indexes this array, so its order must follow the enum's values.
    const View *views[] = {from.sender, from.customer, from.adjustment};
    for (const FillEntry &f : fill) {
        const View *v = views[static_cast<int>(f.source)];
        if (v && v->hasCurrent())
            window.setText(QString::fromLatin1(f.box), v->field(QString::fromLatin1(f.field)));
    }
}

} // namespace mq
