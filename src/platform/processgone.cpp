/*
 * Parses the process id and start tick that a name carries, and asks the system whether that same
 * process still runs. Digits pass through strict parsers into a Mark; the check then probes the id
 * first and compares the recorded start with the one in /proc second. Text that does not parse, or
 * a live process whose start cannot be read, yields "not gone", so in doubt a program counts as
 * running.
 */
#include "processgone.h"
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <limits>
#include <sys/types.h>
#include <unistd.h>

namespace mq {

namespace {

constexpr qint64 kLargestPid = std::numeric_limits<pid_t>::max();

} // namespace

qint64 ProcessGone::pidOf(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 19 || digits.front() == QLatin1Char('0'))
        return 0;
    qint64 pid = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        pid = pid * 10 + (c.unicode() - '0');
        // With a 32-bit pid_t, "4294967297" is refused at its tenth digit; cut down, it would have
        // become id 1. Leaving here also keeps `pid` from overflowing.
        if (pid > kLargestPid) // would wrap round to another process's id
            return 0;
    }
    return pid;
}

std::optional<quint64> ProcessGone::ticksOf(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 20 || (digits.size() > 1 && digits.front() == QLatin1Char('0')))
        return std::nullopt;
    quint64 ticks = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        const quint64 digit = c.unicode() - '0';
        // Tested before multiplying, as unsigned overflow wraps silently: after
        // 1844674407370955161 a last digit of 5 still fits, 6 does not.
        if (ticks > (std::numeric_limits<quint64>::max() - digit) / 10)
            return std::nullopt;
        ticks = ticks * 10 + digit;
    }
    return ticks;
}

ProcessGone::Mark ProcessGone::markOf(QStringView pid, std::optional<QStringView> ticks)
{
    Mark mark{pidOf(pid), std::nullopt};
    if (ticks) {
        mark.startTicks = ticksOf(*ticks);
        if (!mark.startTicks)
            return {}; // a start that is no number: no name of ours
    }
    return mark.pid != 0 ? mark : Mark{};
}

bool ProcessGone::gone(qint64 pid)
{
    if (pid <= 0 || pid > kLargestPid)
        return false;
    // Signal 0 only checks and sends nothing. EPERM shows that a process exists, so ESRCH alone
    // counts.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

bool ProcessGone::gone(const Mark &mark)
{
    if (gone(mark.pid))
        return true;
    if (!mark.startTicks)
        return false; // an older name: the process under its id may be its own
    const std::optional<quint64> now = startTicks(mark.pid);
    return now && *now != *mark.startTicks;
}

std::optional<quint64> ProcessGone::startTicks(qint64 pid)
{
    if (pid <= 0 || pid > kLargestPid)
        return std::nullopt;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.read(4096);
    // "pid (name) state ...": the name may hold anything, up to its last ')'.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    // Skips the ')' and the space, so index 0 is the state, field 3 of the line, and field 22
    // lands at index 19.
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    constexpr int kStartTime = 19; // field 22 of the line, the 20th after the name
    if (fields.size() <= kStartTime)
        return std::nullopt;
    return ticksOf(QString::fromLatin1(fields.at(kStartTime)));
}

QString ProcessGone::ownMark()
{
    const qint64 pid = QCoreApplication::applicationPid();
    const std::optional<quint64> started = startTicks(pid);
    return started ? QStringLiteral("%1-%2").arg(pid).arg(*started) : QString::number(pid);
}

} // namespace mq
