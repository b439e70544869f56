/*
 * Finds the tab page a widget sits on and switches to it and back, keeping the page left in a
 * guarded pointer.
 */
#include "ui/pagedetour.h"
#include <QTabWidget>

namespace mq {

std::pair<QTabWidget *, QWidget *> tabPageOf(QWidget *w)
{
    // A tab widget keeps its pages in an inner stack, so it is the page's grandparent.
    for (QWidget *page = w; page && page->parentWidget(); page = page->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget()))
            if (tabs->indexOf(page) >= 0)
                return {tabs, page};
    return {nullptr, nullptr};
}

void PageDetour::go(QWidget *onPage)
{
    const auto [tabs, page] = tabPageOf(onPage);
    if (!tabs)
        return;
    left_ = tabs->currentWidget();
    tabs->setCurrentWidget(page);
}

void PageDetour::back()
{
    if (!left_)
        return;
    if (const auto [tabs, page] = tabPageOf(left_); tabs)
        tabs->setCurrentWidget(page);
    left_ = nullptr;
}

} // namespace mq
