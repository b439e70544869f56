/*
 * Adds the three carrier windows to the registry, each under a name that matches its class.
 */
#include "waybill/core/waybillwindows.h"
#include "ui/windowregistry.h"
#include "waybill/core/stkd.h"
#include "waybill/core/ytsd.h"
#include "waybill/core/ztsd.h"

namespace mq {

void registerWaybillCoreWindows(WindowRegistry &registry)
{
    registry.add<stkd>(QStringLiteral("stkd"));
    registry.add<ytsd>(QStringLiteral("ytsd"));
    registry.add<ztsd>(QStringLiteral("ztsd"));
}

} // namespace mq
