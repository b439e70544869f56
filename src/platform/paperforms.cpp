#include "paperforms.h"

namespace mq {

PaperFormBackend::~PaperFormBackend() = default;

} // namespace mq
