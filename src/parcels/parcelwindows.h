#pragma once

namespace mq {

class WindowRegistry;

// The China Post parcel forms, the batch copies and the invoice receipt letter.
void registerParcelWindows(WindowRegistry &registry);

} // namespace mq
