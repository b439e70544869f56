#include "processgone.h"
#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <limits>
#include <sys/types.h>
#include <unistd.h>

namespace mq {

namespace {

constexpr qint64 kLargestPid = std::numeric_limits<pid_t>::max();

qint64 nowMs(clockid_t clock)
{
    struct timespec t {};
    ::clock_gettime(clock, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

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
        if (pid > kLargestPid) // would wrap round to another process's id
            return 0;
    }
    return pid;
}

bool ProcessGone::gone(qint64 pid)
{
    if (pid <= 0 || pid > kLargestPid)
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

std::optional<qint64> ProcessGone::startedMs(qint64 pid)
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
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    constexpr int kStartTime = 19; // field 22 of the line, the 20th after the name
    if (fields.size() <= kStartTime)
        return std::nullopt;
    bool ok = false;
    const qulonglong ticks = fields.at(kStartTime).toULongLong(&ok);
    const long perSecond = ::sysconf(_SC_CLK_TCK);
    if (!ok || perSecond <= 0)
        return std::nullopt;
    const qint64 sinceBootMs = qint64(ticks / qulonglong(perSecond)) * 1000 +
                               qint64(ticks % qulonglong(perSecond)) * 1000 / perSecond;
    return nowMs(CLOCK_REALTIME) - (nowMs(CLOCK_BOOTTIME) - sinceBootMs);
}

bool ProcessGone::goneSince(qint64 pid, const struct timespec &changed)
{
    if (gone(pid))
        return true;
    const std::optional<qint64> started = startedMs(pid);
    const qint64 changedMs = qint64(changed.tv_sec) * 1000 + changed.tv_nsec / 1000000;
    return started && *started > changedMs + kMarginMs;
}

} // namespace mq
