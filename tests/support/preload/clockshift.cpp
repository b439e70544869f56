// Loaded before the C library (LD_PRELOAD) into a test's child process: the wall
// clock the process reads is moved by MQ_TEST_CLOCK_SHIFT seconds, as when the
// clock of the machine has been set forward or back since the other processes
// started. The clocks that count from boot are left as they are.
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>

namespace {

long shiftSeconds()
{
    static const long shift = [] {
        const char *text = std::getenv("MQ_TEST_CLOCK_SHIFT");
        return text ? std::atol(text) : 0L;
    }();
    return shift;
}

template<typename Fn>
Fn real(const char *name)
{
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int clock_gettime(clockid_t clock, struct timespec *t) noexcept
{
    using Fn = int (*)(clockid_t, struct timespec *);
    static const Fn next = real<Fn>("clock_gettime");
    const int r = next(clock, t);
    if (r == 0 && (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE))
        t->tv_sec += shiftSeconds();
    return r;
}

} // extern "C"
