#pragma once

namespace mq {

class WindowRegistry;

// The customer and item-name windows and the pickers.
void registerCustomerWindows(WindowRegistry &registry);

} // namespace mq
