#pragma once

namespace mq {

// From now on SIGTERM, SIGINT and SIGHUP (logout, Ctrl+C, a closed terminal) end
// the program's event loops as a normal exit does, so that the code after the
// main loop runs: open print jobs are finished and pages on their way are
// delivered or saved. Call once, after the application object exists.
void endEventLoopsOnTerminationSignals();

} // namespace mq
