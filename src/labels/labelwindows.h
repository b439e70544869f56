#pragma once

namespace mq {

class WindowRegistry;

// Registers the label-sheet window "bqdy".
void registerLabelWindows(WindowRegistry &registry);

} // namespace mq
