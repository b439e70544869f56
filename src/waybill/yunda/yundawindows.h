#pragma once

namespace mq {

class WindowRegistry;

// The two Yunda waybills and the drop-ship waybill.
void registerYundaWindows(WindowRegistry &registry);

} // namespace mq
