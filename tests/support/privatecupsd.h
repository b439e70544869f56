#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace mq::test {

struct CompletedJob {
    int id = 0;
    QString title;
};

// A CUPS server of the test's own: its configuration, socket, spool and logs in
// a temporary folder, a queue whose device is a file, set as the default; the
// process's CUPS_SERVER points at it while it runs.
class PrivateCupsd {
public:
    PrivateCupsd();
    ~PrivateCupsd();
    // Empty when it runs; else why it could not start.
    QString error() const { return error_; }
    QString socket() const;
    QString queue() const { return QStringLiteral("mq-test"); }
    // What the device wrote, all jobs one after another.
    QString deviceFile() const;
    // Jobs the server finished, oldest first.
    QList<CompletedJob> completedJobs() const;
    // Stops (SIGSTOP) and resumes the server.
    void freeze(bool on);

private:
    bool run(const QString &program, const QStringList &args);

    QTemporaryDir dir_;
    QProcess cupsd_;
    QString error_;
    QByteArray oldServer_;
};

} // namespace mq::test
