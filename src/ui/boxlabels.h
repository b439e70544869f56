#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QRect>

namespace mq {

// The labels standing on the same page as `box` whose caption `hasCaption` accepts.
template <class HasCaption>
QList<const QLabel *> labelsBy(const QLineEdit &box, HasCaption hasCaption)
{
    QList<const QLabel *> out;
    if (!box.parentWidget())
        return out;
    for (const QLabel *l : box.parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (hasCaption(l->text()))
            out << l;
    return out;
}

// A label whose middle lies within the height of `box`.
inline bool onTheLineOf(const QLabel &l, const QRect &box)
{
    const int middle = l.geometry().center().y();
    return middle >= box.top() && middle <= box.bottom();
}

// Of `labels`, the one that `fits`, the one `closer` ranks first; nullptr where none fits.
template <class Fits, class Closer>
const QLabel *nearestLabel(const QList<const QLabel *> &labels, Fits fits, Closer closer)
{
    const QLabel *best = nullptr;
    for (const QLabel *l : labels)
        if (fits(*l) && (!best || closer(l->geometry(), best->geometry())))
            best = l;
    return best;
}

} // namespace mq
