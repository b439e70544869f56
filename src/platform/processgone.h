#pragma once
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

namespace mq {

// Whether the program that made a file is still running, from the process id and
// start the program put in the file's name (a temporary file, a spool folder).
//
// A process id is a number from 1 up to the system's pid_max, which always fits
// the system's pid_t. A number in a name that does not fit pid_t was never the id
// of a process: it is no id (0), never cut down to one that would name another
// process. A number beyond pid_max that does fit names no process now: its
// program is gone.
//
// The system gives an ended program's id to a new process in time. What tells the
// two apart is the process's start as the system counts it: clock ticks since
// boot (/proc/<pid>/stat, field 22), fixed for the life of a process and blind to
// any setting of the wall clock. The program writes its own start into the names
// it makes (mark()); a process under the id that started at another tick is
// another one, and the file's program is gone. A name of an older version carries
// the id alone: its program counts as gone only when no process has the id.
class ProcessGone {
public:
    // A process as a name records it: its id, and its start in ticks since boot
    // (none in the names of older versions).
    struct Mark {
        qint64 pid = 0;
        std::optional<quint64> startTicks;
    };

    // The process id written as `digits` (decimal, no sign, no leading zero);
    // 0 when the text is no such number or the number does not fit pid_t.
    static qint64 pidOf(QStringView digits);
    // The start written as `digits` (decimal, no sign, no leading zero unless it is
    // "0", at most 64 bits); none when the text is no such number.
    static std::optional<quint64> ticksOf(QStringView digits);
    // The process a name records as `pid` and, where the name has one, `ticks`
    // (pidOf(), ticksOf()); no id when either is no such number.
    static Mark markOf(QStringView pid, std::optional<QStringView> ticks);
    // True when no process `pid` runs (the system says there is none). One of
    // another user, which cannot be asked, runs; an id that is none (not above 0,
    // beyond pid_t) is never asked and is not gone.
    static bool gone(qint64 pid);
    // gone(mark.pid), or the process now under that id started at another tick
    // than the one recorded: the id went to another process. A process whose start
    // cannot be read is taken for the one recorded.
    static bool gone(const Mark &mark);
    // When the process `pid` started, in clock ticks since boot; none when it
    // cannot be read.
    static std::optional<quint64> startTicks(qint64 pid);
    // "<pid>-<start>" of this process, as names carry it (the id alone where its
    // start cannot be read).
    static QString ownMark();
};

} // namespace mq
