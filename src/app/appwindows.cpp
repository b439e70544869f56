#include "app/appwindows.h"
#include "app/about.h"
#include "ui/windowregistry.h"

namespace mq {

namespace {

template <class W>
void add(WindowRegistry &registry, const char *formName)
{
    registry.add(QString::fromLatin1(formName), [](Platform &p, QWidget *parent) { return new W(p, parent); });
}

} // namespace

void registerAppWindows(WindowRegistry &registry)
{
    add<about>(registry, "about");
    // Sender settings, print adjustment, backup and restore:
    // add<bssz>(registry, "bssz"); add<dyjsz>(registry, "dyjsz");
    // add<sjbf>(registry, "sjbf"); add<sjhf>(registry, "sjhf");
}

} // namespace mq
