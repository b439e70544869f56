#pragma once

namespace mq {

class WindowRegistry;

// The general-purpose waybills "通用快递打印(国内)" and "通用快递打印(国际)".
void registerGeneralWindows(WindowRegistry &registry);

} // namespace mq
