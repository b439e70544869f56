#pragma once

namespace mq {

class WindowRegistry;

// Every window this build has, by form name.
void registerProgramWindows(WindowRegistry &registry);

} // namespace mq
