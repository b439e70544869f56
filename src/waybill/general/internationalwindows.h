#pragma once

namespace mq {

class WindowRegistry;

// The international carrier waybills: fedex, ups, dhl, tnt.
void registerInternationalWindows(WindowRegistry &registry);

} // namespace mq
