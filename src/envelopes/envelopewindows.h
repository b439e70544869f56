#pragma once

namespace mq {

class WindowRegistry;

// The envelope window "中国邮政信封打印".
void registerEnvelopeWindows(WindowRegistry &registry);

} // namespace mq
