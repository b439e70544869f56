/*
 * Adds the four carrier windows to the registry, keyed by class name; for dhl and fedex the key
 * also equals the spec's formName.
 */
#include "waybill/general/internationalwindows.h"
#include "ui/windowregistry.h"
#include "waybill/general/dhl.h"
#include "waybill/general/fedex.h"
#include "waybill/general/tnt.h"
#include "waybill/general/ups.h"

namespace mq {

void registerInternationalWindows(WindowRegistry &registry)
{
    registry.add<fedex>(QStringLiteral("fedex"));
    registry.add<ups>(QStringLiteral("ups"));
    registry.add<dhl>(QStringLiteral("dhl"));
    registry.add<tnt>(QStringLiteral("tnt"));
}

} // namespace mq
