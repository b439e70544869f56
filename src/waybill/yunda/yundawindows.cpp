#include "waybill/yunda/yundawindows.h"
#include "ui/windowregistry.h"
#include "waybill/yunda/dfkd.h"
#include "waybill/yunda/ydky.h"
#include "waybill/yunda/ydky2.h"

namespace mq {

void registerYundaWindows(WindowRegistry &registry)
{
    registry.add<ydky>(QStringLiteral("ydky"));
    registry.add<ydky2>(QStringLiteral("ydky2"));
    registry.add<dfkd>(QStringLiteral("dfkd"));
}

} // namespace mq
