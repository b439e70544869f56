/*
 * Ties the window class bqdy to the name "bqdy" in the registry.
 */
#include "labels/labelwindows.h"
#include "labels/bqdy.h"
#include "ui/windowregistry.h"

namespace mq {

void registerLabelWindows(WindowRegistry &registry)
{
    registry.add<bqdy>(QStringLiteral("bqdy"));
}

} // namespace mq
