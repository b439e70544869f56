/*
 * Gathers the windows of the separate program areas into one registry by passing it to each area's
 * own registration function in turn.
 */
#include "program/programwindows.h"
#include "app/appwindows.h"
#include "customers/customerwindows.h"
#include "envelopes/envelopewindows.h"
#include "parcels/parcelwindows.h"
#include "labels/labelwindows.h"
#include "waybill/blocks/blockwindows.h"
#include "waybill/core/waybillwindows.h"
#include "waybill/ems/emswindows.h"
#include "waybill/fixed/fixedwindows.h"
#include "waybill/general/internationalwindows.h"
#include "waybill/general/generalwindows.h"
#include "waybill/offset/offsetwindows.h"
#include "waybill/yunda/yundawindows.h"

namespace mq {

// The registry belongs to the caller and is filled in place. A new area needs its header included
// above and its call added here; with the header alone the code still builds, but this function
// leaves that area's windows out.
void registerProgramWindows(WindowRegistry &registry)
{
    registerAppWindows(registry);
    registerWaybillCoreWindows(registry);
    registerCustomerWindows(registry);
    registerInternationalWindows(registry);
    registerGeneralWindows(registry);
    registerFixedWindows(registry);
    registerEmsWindows(registry);
    registerParcelWindows(registry);
    registerLabelWindows(registry);
    registerEnvelopeWindows(registry);
    registerOffsetWindows(registry);
    registerYundaWindows(registry);
    registerBlockWindows(registry);
}

} // namespace mq
