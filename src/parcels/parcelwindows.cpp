/*
 * Adds each parcel window class to the caller's registry, under a string that equals the class
 * name in all four calls.
 */
#include "parcels/parcelwindows.h"
#include "parcels/fpqsd.h"
#include "parcels/gnkdbg.h"
#include "parcels/gnptbg.h"
#include "parcels/pldy.h"
#include "ui/windowregistry.h"

namespace mq {

void registerParcelWindows(WindowRegistry &registry)
{
    registry.add<gnkdbg>(QStringLiteral("gnkdbg"));
    registry.add<gnptbg>(QStringLiteral("gnptbg"));
    registry.add<pldy>(QStringLiteral("pldy"));
    registry.add<fpqsd>(QStringLiteral("fpqsd"));
}

} // namespace mq
