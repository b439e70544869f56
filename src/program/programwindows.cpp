#include "program/programwindows.h"
#include "app/appwindows.h"
#include "customers/customerwindows.h"
#include "waybill/core/waybillwindows.h"
#include "waybill/fixed/fixedwindows.h"
#include "waybill/general/internationalwindows.h"
#include "waybill/general/generalwindows.h"

namespace mq {

void registerProgramWindows(WindowRegistry &registry)
{
    registerAppWindows(registry);
    registerWaybillCoreWindows(registry);
    registerCustomerWindows(registry);
    registerInternationalWindows(registry);
    registerGeneralWindows(registry);
    registerFixedWindows(registry);
}

} // namespace mq
