/*
 * Gives tests control over process numbers: one function sets the kernel's counter and retries
 * until a child gets the wanted number, the other runs a short command to its end and returns the
 * number it had.
 */
#include "numberedprocess.h"
#include <QFile>

namespace mq::test {

bool startNumbered(QProcess &child, qint64 number, const QString &program, const QStringList &arguments)
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        QFile last(QStringLiteral("/proc/sys/kernel/ns_last_pid"));
        // QFile buffers the write, so it is the flush that hands number - 1 to the kernel before
        // the child starts.
        if (!last.open(QIODevice::WriteOnly) || last.write(QByteArray::number(number - 1)) < 0 || !last.flush())
            return false;
        last.close();
        child.start(program, arguments);
        if (!child.waitForStarted())
            return false;
        if (child.processId() == number)
            return true;
        child.kill();
        child.waitForFinished();
    }
    return false;
}

qint64 endedProcessNumber()
{
    QProcess p;
    p.start(QStringLiteral("true"), {});
    if (!p.waitForStarted())
        return 0;
    const qint64 pid = p.processId();
    p.waitForFinished();
    return pid;
}

} // namespace mq::test
