/*
 * Adds the two general-purpose windows to the registry, each under its class name as the key.
 */
#include "waybill/general/generalwindows.h"
#include "ui/windowregistry.h"
#include "waybill/general/tytolmgj.h"
#include "waybill/general/tytolmgn.h"

namespace mq {

void registerGeneralWindows(WindowRegistry &registry)
{
    registry.add<tytolmgn>(QStringLiteral("tytolmgn"));
    registry.add<tytolmgj>(QStringLiteral("tytolmgj"));
}

} // namespace mq
