#pragma once

namespace mq {

// From now on SIGTERM, SIGINT and SIGHUP (logout, Ctrl+C, a closed terminal) end
// the program's event loops as a normal exit does, so that the code after the
// main loop runs: open print jobs are finished and pages on their way are
// delivered or saved. Called before the application object exists, it takes
// the signals from then on (a slow start is not killed by one); called again
// once it exists, the signals taken so far and later end its event loops.
void endEventLoopsOnTerminationSignals();

// Whether such a signal has come: the program is ending, and a run in progress
// stops before its next item (its window's event loop no longer runs).
bool terminationSignalled();
// The exit code of a program ended by that signal, as the main loop returns it:
// 128 + the first signal's number; 0 while none has come.
int terminationExitCode();

// From now on a write past the size the system lets a file have (ulimit -f)
// fails with EFBIG, which the program reports as the reason of the failed write,
// instead of the system ending the program (SIGXFSZ). Call first in main(), before
// anything is written; programs started from here inherit it.
void refuseWritesPastTheSizeLimit();

} // namespace mq
