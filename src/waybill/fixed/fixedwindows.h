#pragma once

namespace mq {

class WindowRegistry;

// The fixed-layout carrier waybills: one line per window.
void registerFixedWindows(WindowRegistry &registry);

} // namespace mq
