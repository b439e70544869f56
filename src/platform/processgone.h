#pragma once
#include <QStringView>
#include <QtGlobal>
#include <ctime>
#include <optional>

namespace mq {

// Whether the program that made a file is still running, from the process id the
// program put in the file's name (a temporary file, a spool folder).
//
// A process id is a number from 1 up to the system's pid_max, which always fits
// the system's pid_t. A number in a name that does not fit pid_t was never the id
// of a process: it is no id (0), never cut down to one that would name another
// process. A number beyond pid_max that does fit names no process now: its
// program is gone.
//
// The system gives an ended program's id to a new process in time. The file's
// status change time (ctime) tells which: the program that made the file was
// running before the file last changed, so a process under that id that started
// after that is another one, and the file's program is gone. The start is the
// process's own (its start since boot, /proc/<pid>/stat) taken to the wall clock
// of now, with a margin for the rounding of both: a wall clock set forward since
// the file last changed makes a running program's file look older than it is.
class ProcessGone {
public:
    // Taken as the rounding of a start and a file's time.
    static constexpr qint64 kMarginMs = 2000;

    // The process id written as `digits` (decimal, no sign, no leading zero);
    // 0 when the text is no such number or the number does not fit pid_t.
    static qint64 pidOf(QStringView digits);
    // True when no process `pid` runs (the system says there is none). One of
    // another user, which cannot be asked, runs; an id that is none (not above 0,
    // beyond pid_t) is never asked and is not gone.
    static bool gone(qint64 pid);
    // gone(pid), or the process now under `pid` started after `changed` (the
    // file's ctime) and the margin: the id went to another process.
    static bool goneSince(qint64 pid, const struct timespec &changed);
    // When the process `pid` started, in milliseconds since the epoch on the wall
    // clock of now; none when it cannot be read.
    static std::optional<qint64> startedMs(qint64 pid);
};

} // namespace mq
