#pragma once

namespace mq {

class WindowRegistry;

// The waybills that keep their overall offset in their own layout file: TTK and
// Hongtong.
void registerOffsetWindows(WindowRegistry &registry);

} // namespace mq
