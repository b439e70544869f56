#include "waybill/offset/offsetwindows.h"
#include "ui/windowregistry.h"
#include "waybill/offset/htky2.h"
#include "waybill/offset/ttkd.h"

namespace mq {

void registerOffsetWindows(WindowRegistry &registry)
{
    registry.add<ttkd>(QStringLiteral("ttkd"));
    registry.add<htky2>(QStringLiteral("htky2"));
}

} // namespace mq
