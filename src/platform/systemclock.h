#pragma once
#include "clock.h"

namespace mq {

// The system's local time.
class SystemClock : public Clock {
public:
    QDateTime now() const override;
};

} // namespace mq
