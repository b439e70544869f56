#include "program/programwindows.h"
#include "app/appwindows.h"
#include "customers/customerwindows.h"
#include "waybill/core/waybillwindows.h"

namespace mq {

void registerProgramWindows(WindowRegistry &registry)
{
    registerAppWindows(registry);
    registerWaybillCoreWindows(registry);
    registerCustomerWindows(registry);
}

} // namespace mq
