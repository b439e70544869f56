#pragma once

namespace mq {

class WindowRegistry;

// Registers the carrier windows of this folder (STO, YTO, ZTO).
void registerWaybillCoreWindows(WindowRegistry &registry);

} // namespace mq
