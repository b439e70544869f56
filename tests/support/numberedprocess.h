#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

namespace mq::test {

// Starts `program` in `child` as the process numbered `number` (a number no
// process has now), as the system does when it gives an ended process's number
// to a new one: the system's last given number is set just below it (root only)
// and the start is tried again while other processes take it first. False when
// the number cannot be chosen here; `child` then runs nothing.
bool startNumbered(QProcess &child, qint64 number, const QString &program, const QStringList &arguments);

// The number of a process that has ended (and been waited for).
qint64 endedProcessNumber();

} // namespace mq::test
