#include "app/appwindows.h"
#include "app/about.h"
#include "app/bssz.h"
#include "app/dyjsz.h"
#include "app/sjbf.h"
#include "app/sjhf.h"
#include "ui/windowregistry.h"

namespace mq {

void registerAppWindows(WindowRegistry &registry)
{
    registry.add<about>(QStringLiteral("about"));
    registry.add<bssz>(QStringLiteral("bssz"));
    registry.add<dyjsz>(QStringLiteral("dyjsz"));
    registry.add<sjbf>(QStringLiteral("sjbf"));
    registry.add<sjhf>(QStringLiteral("sjhf"));
}

} // namespace mq
