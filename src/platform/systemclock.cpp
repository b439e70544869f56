/*
 * Asks Qt for the current date and time on every call.
 */
#include "systemclock.h"

namespace mq {

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

} // namespace mq
