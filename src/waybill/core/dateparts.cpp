/*
 * Groups the named boxes as one user edit, then fills them by position from the clock, or empties
 * them.
 */
#include "waybill/core/dateparts.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "ui/formwindow.h"
#include <QDateTime>

namespace mq {

void writeDateParts(FormWindow &window, const std::array<const char *, 4> &boxes, bool on)
{
    QStringList names;
    for (const char *box : boxes)
        if (box)
            names << QString::fromLatin1(box);
    window.userEdits().together(names);
    // One reading serves all four parts, so they cannot straddle midnight or a month's end.
    const QDateTime now = window.platform().clock().now();
    const int parts[] = {now.date().year(), now.date().month(), now.date().day(), now.time().hour()};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i])
            window.setText(QString::fromLatin1(boxes[i]), on ? QString::number(parts[i]) : QString());
}

} // namespace mq
