#pragma once

namespace mq {

class WindowRegistry;

// Adds the windows of this folder that the main window opens.
void registerAppWindows(WindowRegistry &registry);

} // namespace mq
