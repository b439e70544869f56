#pragma once

namespace mq {

class WindowRegistry;

// The EMS domestic, Sure and Nengda windows.
void registerEmsWindows(WindowRegistry &registry);

} // namespace mq
