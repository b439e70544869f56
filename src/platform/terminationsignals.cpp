#include "terminationsignals.h"
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace mq {

namespace {

int wakeFds[2] = {-1, -1};
int signalNumber = 0; // read and written on the GUI thread only

extern "C" void onTerminationSignal(int sig)
{
    const char c = char(sig);
    [[maybe_unused]] const ssize_t n = ::write(wakeFds[0], &c, 1); // only async-signal-safe calls here
}

} // namespace

void endEventLoopsOnTerminationSignals()
{
    if (wakeFds[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wakeFds) != 0)
            return;
        struct sigaction sa = {};
        sa.sa_handler = onTerminationSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        for (int sig : {SIGTERM, SIGINT, SIGHUP})
            ::sigaction(sig, &sa, nullptr);
    }
    // A signal that came before the application object waits in the socket.
    static bool listening = false;
    if (listening || !QCoreApplication::instance())
        return;
    listening = true;
    auto *notifier = new QSocketNotifier(wakeFds[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char c = 0;
        [[maybe_unused]] const ssize_t n = ::read(wakeFds[1], &c, 1);
        if (signalNumber == 0)
            signalNumber = c;
        // exit() leaves every running event loop, modal ones included, without
        // asking the windows (no exit question when the session ends the program).
        // A loop started later (the main loop after a start-up box) is not left
        // by it: the program asks terminationSignalled() before it starts one,
        // and a later signal leaves it again.
        QCoreApplication::exit(128 + signalNumber);
    });
}

bool terminationSignalled()
{
    return signalNumber != 0;
}

int terminationExitCode()
{
    return signalNumber == 0 ? 0 : 128 + signalNumber;
}

void refuseWritesPastTheSizeLimit()
{
    struct sigaction sa = {};
    sa.sa_handler = SIG_IGN;
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGXFSZ, &sa, nullptr);
}

} // namespace mq
