/*
 * Adds the three windows of the EMS family to the registry, each under a name that matches its
 * class.
 */
#include "waybill/ems/emswindows.h"
#include "ui/windowregistry.h"
#include "waybill/ems/ems.h"
#include "waybill/ems/gznd.h"
#include "waybill/ems/sekd.h"

namespace mq {

void registerEmsWindows(WindowRegistry &registry)
{
    registry.add<ems>(QStringLiteral("ems"));
    registry.add<sekd>(QStringLiteral("sekd"));
    registry.add<gznd>(QStringLiteral("gznd"));
}

} // namespace mq
