#pragma once
#include <QMarginsF>
#include <QPointF>
#include <QSizeF>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace mq::test {

struct CompletedJob {
    int id = 0;
    QString title;
};

// A CUPS server of the test's own: its configuration, socket, spool and logs in
// a temporary folder; the process's CUPS_SERVER points at it while it runs.
// Its queues are PostScript printers described by PPD files, so every job goes
// through CUPS's normal filters (pdftopdf, pdftops), and each queue's device is
// a file that keeps the printer-ready job as the printer would receive it:
// - "mq-a4": A4 by default, no margins (the default printer);
// - "mq-a4-margins": A4 by default, imageable area 18 36 577 806 pt;
// - "mq-letter": Letter by default, no margins;
// - "mq-a4-only-margins": A4 by default, imageable area 18 36 577 806 pt on A4
//   only: Letter and custom sizes have no margins.
// - "mq-a4-12pt": A4 by default, 12 pt on every edge that it cannot print on, as
//   most office laser printers.
// Each takes A4, Letter and custom sizes up to 2000 pt.
class PrivateCupsd {
public:
    PrivateCupsd();
    ~PrivateCupsd();
    // Empty when it runs; else why it could not start.
    QString error() const { return error_; }
    QString socket() const;
    QString queue() const { return QStringLiteral("mq-a4"); }
    // The margins of a queue's paper around its imageable area, in points.
    // `paperPt` is the paper the page is on (as fed).
    static QMarginsF marginsOf(const QString &queue, QSizeF paperPt);
    // What the device of `queue` received since it was last cleared.
    QString deviceFile(const QString &queue) const;
    void clearDevice(const QString &queue) const;
    // Jobs the server finished on `queue` (empty: the default queue), oldest first.
    QList<CompletedJob> completedJobs(const QString &queue = {}) const;
    // Stops (SIGSTOP) and resumes the server.
    void freeze(bool on);
    // Ends the server, as when the print service is not running, and starts it
    // again with its queues at the same address; false (and error()) on failure.
    void stop();
    bool start();
    // Runs a CUPS administration command (lpadmin, cupsreject, cupsdisable, ...)
    // against this server; false (and error() says why) when it fails.
    bool admin(const QString &program, const QStringList &args);

private:
    bool launch();
    bool addQueue(const QString &name, const QString &paper, const QMarginsF &marginsPt, bool a4Only = false);

    QTemporaryDir dir_;
    QProcess cupsd_;
    QString error_;
    QByteArray oldServer_;
};

} // namespace mq::test
