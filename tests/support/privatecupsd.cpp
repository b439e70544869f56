/*
 * Sets up a CUPS server in a temporary folder: the constructor writes the configuration, launches
 * cupsd, points CUPS_SERVER and libcups at its socket and adds the queues with lpadmin. The order
 * matters, since lpadmin needs a listening server and a PPD file that is already written. A
 * failure leaves its reason in `error_` and ends the constructor early. The server can be frozen,
 * stopped and started again on the same folder, which goes away with the object.
 */
#include "privatecupsd.h"
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointF>
#include <QThread>
#include <csignal>
#include <sys/stat.h>
#include <cups/cups.h>

namespace mq::test {

namespace {

bool writeFile(const QString &path, const QString &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) >= 0;
}

// Open to every user, so it does not matter which user of the print system writes the device file.
constexpr QFile::Permissions kEveryoneReadsAndWrites = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                       QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;

// A PostScript printer's description: the default paper, A4, Letter and custom
// sizes, each with an imageable area inside margins `m`; with `a4Only`, A4 alone
// has them (Letter and custom sizes print to the edge), as a printer whose manual
// feed has other margins than its tray.
QString ppdFor(const QString &model, const QString &defaultPaper, const QMarginsF &margins, bool a4Only)
{
    // A PPD area is left, bottom, right, top, measured from the lower left corner. On A4
    // kNarrowMargins give 18 36 577 806, as 595 - 18 = 577 and 842 - 36 = 806. The width 595 is
    // enough to tell A4 from Letter with its 612.
    const auto area = [&margins, a4Only](int w, int h) {
        const QMarginsF m = (a4Only && w != 595) ? QMarginsF() : margins;
        return QStringLiteral("%1 %2 %3 %4").arg(m.left()).arg(m.bottom()).arg(w - m.right()).arg(h - m.top());
    };
    const QMarginsF m = a4Only ? QMarginsF() : margins; // the custom sizes' own
    // The four strings go in together; after that each arg() call takes the lowest marker left, so
    // %5 to %8 become left, bottom, right and top. *HWMargins expects that order, which is not the
    // order of QMarginsF's constructor.
    return QString::fromLatin1(R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "MQTEST.PPD"
*Manufacturer: "Test"
*Product: "(Test)"
*ModelName: "%1"
*ShortNickName: "%1"
*NickName: "%1"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/vnd.cups-postscript 0 -"
*cupsFilter: "application/vnd.cups-command 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: %2
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageSize Letter/Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: %2
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageRegion Letter/Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: %2
*ImageableArea A4/A4: "%3"
*ImageableArea Letter/Letter: "%4"
*DefaultPaperDimension: %2
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/Letter: "612 792"
*VariablePaperSize: True
*CustomPageSize True: "pop pop pop <</PageSize[5 -2 roll]/ImagingBBox null>>setpagedevice"
*ParamCustomPageSize Width: 1 points 36 2000
*ParamCustomPageSize Height: 2 points 36 2000
*ParamCustomPageSize WidthOffset: 3 points 0 0
*ParamCustomPageSize HeightOffset: 4 points 0 0
*ParamCustomPageSize Orientation: 5 int 0 0
*MaxMediaWidth: "2000"
*MaxMediaHeight: "2000"
*HWMargins: %5 %6 %7 %8
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
)ppd")
        .arg(model, defaultPaper, area(595, 842), area(612, 792))
        .arg(m.left())
        .arg(m.bottom())
        .arg(m.right())
        .arg(m.top());
}

const QMarginsF kNarrowMargins(18, 36, 18, 36); // left, top, right, bottom
const QMarginsF kOfficeMargins(12, 12, 12, 12);  // most office laser printers

} // namespace

QString PrivateCupsd::socket() const
{
    return dir_.filePath(QStringLiteral("cups.sock"));
}

QString PrivateCupsd::deviceFile(const QString &queue) const
{
    return dir_.filePath(queue + QStringLiteral(".out"));
}

// Opening the file also creates it, which is how addQueue() gets a device for a new queue. The
// permissions are set afterwards because the umask may narrow those of a new file.
void PrivateCupsd::clearDevice(const QString &queue) const
{
    QFile f(deviceFile(queue));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.close();
    QFile::setPermissions(deviceFile(queue), kEveryoneReadsAndWrites);
}

// Has to agree with the margins the constructor gives addQueue() under the same names; an unknown
// queue gets none. `paperPt` counts only for mq-a4-only-margins, where the 2 pt of slack take both
// 595 x 842 and 595.28 x 841.89 as A4, but not the turned sheet 842 x 595.
QMarginsF PrivateCupsd::marginsOf(const QString &queue, QSizeF paperPt)
{
    const bool a4 = qAbs(paperPt.width() - 595.28) < 2 && qAbs(paperPt.height() - 841.89) < 2;
    if (queue == QLatin1String("mq-a4-12pt"))
        return kOfficeMargins;
    const bool margins = queue == QLatin1String("mq-a4-margins") || (queue == QLatin1String("mq-a4-only-margins") && a4);
    return margins ? kNarrowMargins : QMarginsF();
}

bool PrivateCupsd::addQueue(const QString &name, const QString &paper, const QMarginsF &marginsPt, bool a4Only)
{
    const QString ppd = dir_.filePath(name + QStringLiteral(".ppd"));
    if (!writeFile(ppd, ppdFor(name, paper, marginsPt, a4Only))) {
        error_ = QStringLiteral("cannot write ") + ppd;
        return false;
    }
    clearDevice(name);
    // The place of -E matters: after -p it enables the queue and lets it accept jobs, while before
    // -p it would ask for an encrypted connection.
    return admin(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                                             QStringLiteral("file://") + deviceFile(name), QStringLiteral("-P"), ppd});
}

PrivateCupsd::PrivateCupsd()
{
    const QString cupsd = QStringLiteral("/usr/sbin/cupsd");
    if (!QFileInfo::exists(cupsd)) {
        error_ = QStringLiteral("cupsd is not installed (Debian package cups-daemon)");
        return;
    }
    // QTemporaryDir makes its folder for the owner alone; other users must be able to pass through
    // it to reach `tmp` and the device files.
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    const QDir d(dir_.path());
    for (const char *sub : {"spool", "cache", "state", "tmp", "log"})
        d.mkpath(QString::fromLatin1(sub));
    // The filters run as another user and keep their temporary files here.
    if (::chmod(QFile::encodeName(d.filePath("tmp")).constData(), 01777) != 0) {
        error_ = QStringLiteral("cannot open the temporary folder to the filters");
        return;
    }
    // Without this check a missing filter would show only when a job fails, and error() would stay
    // empty.
    for (const char *filter : {"pdftopdf", "pdftops", "pstops"}) {
        if (!QFileInfo::exists(QStringLiteral("/usr/lib/cups/filter/") + QLatin1String(filter))) {
            error_ = QStringLiteral("CUPS's filter %1 is not installed (Debian packages cups, cups-filters)")
                         .arg(QLatin1String(filter));
            return;
        }
    }
    // The policy asks for no login, so lpadmin works without a password, and the socket is the
    // only address listened on.
    const QString conf = QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                                        "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                        "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                             .arg(socket());
    const QString files = QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                                         "TempDir %1/tmp\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                                         "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                         "PageLog %1/log/page_log\nFileDevice Yes\n")
                              .arg(dir_.path());
    if (!writeFile(d.filePath("cupsd.conf"), conf) || !writeFile(d.filePath("cups-files.conf"), files)) {
        error_ = QStringLiteral("cannot write the configuration in ") + dir_.path();
        return;
    }
    if (!launch())
        return;
    // qgetenv gives a null array for an unset variable, which the destructor tells apart from one
    // that was set but empty.
    oldServer_ = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QFile::encodeName(socket()));
    cupsSetServer(QFile::encodeName(socket()).constData()); // this thread's libcups reads it once
    // The chain stops at the first failure, so `error_` keeps that one's reason. The default queue
    // is chosen last because it must exist by then.
    if (!addQueue(queue(), QStringLiteral("A4"), {}) ||
        !addQueue(QStringLiteral("mq-a4-margins"), QStringLiteral("A4"), kNarrowMargins) ||
        !addQueue(QStringLiteral("mq-letter"), QStringLiteral("Letter"), {}) ||
        !addQueue(QStringLiteral("mq-a4-only-margins"), QStringLiteral("A4"), kNarrowMargins, true) ||
        !addQueue(QStringLiteral("mq-a4-12pt"), QStringLiteral("A4"), kOfficeMargins) ||
        !admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue()}))
        return;
}

// Shared by the constructor and start(). It expects the configuration files in the folder and does
// not write them, so a later launch runs with the same settings.
bool PrivateCupsd::launch()
{
    const QDir d(dir_.path());
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground; otherwise it would fork away, and `cupsd_` would no longer
    // be the process to signal and wait for.
    cupsd_.start(QStringLiteral("/usr/sbin/cupsd"), {QStringLiteral("-f"), QStringLiteral("-c"), d.filePath("cupsd.conf"),
                                                     QStringLiteral("-s"), d.filePath("cups-files.conf")});
    if (!cupsd_.waitForStarted(5000)) {
        error_ = QStringLiteral("cupsd does not start: ") + cupsd_.errorString();
        return false;
    }
    const QDeadlineTimer deadline(10000);
    // The process runs before it listens, so the socket file is the sign that it is ready, looked
    // for every 20 ms for up to 10 s. A file left by an earlier run would end the wait at once,
    // which is why stop() removes it.
    while (!QFileInfo::exists(socket()) && !deadline.hasExpired() && cupsd_.state() == QProcess::Running)
        QThread::msleep(20);
    if (!QFileInfo::exists(socket())) {
        error_ = QStringLiteral("cupsd did not open its socket: ") + QString::fromLocal8Bit(cupsd_.readAll());
        return false;
    }
    return true;
}

void PrivateCupsd::stop()
{
    if (cupsd_.state() != QProcess::Running)
        return;
    // A process held by SIGSTOP does not act on SIGTERM until it is continued, so a frozen server
    // would sit out the whole 5 s wait.
    freeze(false);
    cupsd_.terminate();
    if (!cupsd_.waitForFinished(5000))
        cupsd_.kill();
    cupsd_.waitForFinished(2000);
    QFile::remove(socket()); // as after a server that never ran
}

// A frozen server still counts as running: this returns true and does not resume it.
bool PrivateCupsd::start()
{
    return cupsd_.state() == QProcess::Running || launch();
}

bool PrivateCupsd::admin(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // -h goes before the caller's arguments, so the command reaches this server whatever
    // CUPS_SERVER says.
    p.start(program, QStringList{QStringLiteral("-h"), socket()} + args);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error_ = program + QLatin1Char(' ') + args.join(QLatin1Char(' ')) + QStringLiteral(": ") +
                 QString::fromLocal8Bit(p.readAll());
        return false;
    }
    return true;
}

PrivateCupsd::~PrivateCupsd()
{
    stop();
    if (oldServer_.isNull())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", oldServer_);
    // Drops the socket's path, so that libcups in this thread works out its default server again.
    cupsSetServer(nullptr);
}

// The check on the state is essential: with no process processId() is 0, and kill(0, ...) would
// signal the test's own process group.
void PrivateCupsd::freeze(bool on)
{
    if (cupsd_.state() == QProcess::Running)
        ::kill(pid_t(cupsd_.processId()), on ? SIGSTOP : SIGCONT);
}

// A failed connection and a queue without finished jobs both give an empty list.
QList<CompletedJob> PrivateCupsd::completedJobs(const QString &queue) const
{
    QList<CompletedJob> out;
    http_t *http = httpConnect2(QFile::encodeName(socket()).constData(), ippPort(), nullptr, AF_UNSPEC,
                                HTTP_ENCRYPTION_NEVER, 1, 3000, nullptr);
    if (!http)
        return out;
    cups_job_t *jobs = nullptr;
    const QByteArray name = (queue.isEmpty() ? this->queue() : queue).toUtf8();
    // The 0 asks for the jobs of every user. CUPS counts canceled and aborted jobs as completed
    // too, hence the check on the state below. On an error `n` is -1 and the loop adds nothing.
    const int n = cupsGetJobs2(http, &jobs, name.constData(), 0, CUPS_WHICHJOBS_COMPLETED);
    for (int i = 0; i < n; ++i)
        if (jobs[i].state == IPP_JSTATE_COMPLETED)
            out << CompletedJob{jobs[i].id, QString::fromUtf8(jobs[i].title)};
    cupsFreeJobs(n, jobs);
    httpClose(http);
    // The server numbers jobs upwards as they come in, so the order of ids is the order of age.
    std::sort(out.begin(), out.end(), [](const CompletedJob &a, const CompletedJob &b) { return a.id < b.id; });
    return out;
}

} // namespace mq::test
