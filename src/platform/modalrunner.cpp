#include "modalrunner.h"

namespace mq {

ModalRunner::~ModalRunner() = default;

} // namespace mq
