#include "privatecupsd.h"
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <csignal>
#include <cups/cups.h>

namespace mq::test {

namespace {

bool writeFile(const QString &path, const QString &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) >= 0;
}

} // namespace

QString PrivateCupsd::socket() const
{
    return dir_.filePath(QStringLiteral("cups.sock"));
}

QString PrivateCupsd::deviceFile() const
{
    return dir_.filePath(QStringLiteral("device.out"));
}

PrivateCupsd::PrivateCupsd()
{
    const QString cupsd = QStringLiteral("/usr/sbin/cupsd");
    if (!QFileInfo::exists(cupsd)) {
        error_ = QStringLiteral("cupsd is not installed (Debian package cups-daemon)");
        return;
    }
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    const QDir d(dir_.path());
    for (const char *sub : {"spool", "cache", "state", "tmp", "log"})
        d.mkpath(QString::fromLatin1(sub));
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
    writeFile(deviceFile(), QString());
    QFile::setPermissions(deviceFile(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                            QFile::ReadOther | QFile::WriteOther);
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    cupsd_.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), d.filePath("cupsd.conf"), QStringLiteral("-s"),
                         d.filePath("cups-files.conf")});
    if (!cupsd_.waitForStarted(5000)) {
        error_ = QStringLiteral("cupsd does not start: ") + cupsd_.errorString();
        return;
    }
    const QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(socket()) && !deadline.hasExpired() && cupsd_.state() == QProcess::Running)
        QThread::msleep(20);
    if (!QFileInfo::exists(socket())) {
        error_ = QStringLiteral("cupsd did not open its socket: ") + QString::fromLocal8Bit(cupsd_.readAll());
        return;
    }
    oldServer_ = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QFile::encodeName(socket()));
    cupsSetServer(QFile::encodeName(socket()).constData()); // this thread's libcups reads it once
    if (!run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), queue(), QStringLiteral("-E"), QStringLiteral("-v"),
                                         QStringLiteral("file://") + deviceFile()}) ||
        !run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue()}))
        return;
}

bool PrivateCupsd::run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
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
    if (cupsd_.state() == QProcess::Running) {
        freeze(false);
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(5000))
            cupsd_.kill();
        cupsd_.waitForFinished(2000);
    }
    if (oldServer_.isNull())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", oldServer_);
    cupsSetServer(nullptr);
}

void PrivateCupsd::freeze(bool on)
{
    if (cupsd_.state() == QProcess::Running)
        ::kill(pid_t(cupsd_.processId()), on ? SIGSTOP : SIGCONT);
}

QList<CompletedJob> PrivateCupsd::completedJobs() const
{
    QList<CompletedJob> out;
    http_t *http = httpConnect2(QFile::encodeName(socket()).constData(), ippPort(), nullptr, AF_UNSPEC,
                                HTTP_ENCRYPTION_NEVER, 1, 3000, nullptr);
    if (!http)
        return out;
    cups_job_t *jobs = nullptr;
    const QByteArray name = queue().toUtf8();
    const int n = cupsGetJobs2(http, &jobs, name.constData(), 0, CUPS_WHICHJOBS_COMPLETED);
    for (int i = 0; i < n; ++i)
        if (jobs[i].state == IPP_JSTATE_COMPLETED)
            out << CompletedJob{jobs[i].id, QString::fromUtf8(jobs[i].title)};
    cupsFreeJobs(n, jobs);
    httpClose(http);
    std::sort(out.begin(), out.end(), [](const CompletedJob &a, const CompletedJob &b) { return a.id < b.id; });
    return out;
}

} // namespace mq::test
