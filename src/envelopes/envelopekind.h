#pragma once

namespace mq {

// The China Post envelope sizes the envelope window prints; `General` is the C5
// layout whose post-code digits take offsets of their own.
enum class EnvelopeKind { C5, ZL, B6, DL, General };

} // namespace mq
