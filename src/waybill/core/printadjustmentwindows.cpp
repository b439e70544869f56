#include "waybill/core/printadjustmentwindows.h"
#include "ui/windowregistry.h"

namespace mq {

QStringList windowsMovedByPrintAdjustment()
{
    return WindowRegistry::formsReadingPrintAdjustment();
}

} // namespace mq
