#include "cupsprintsystem.h"
#include <QFile>
#include <QPageSize>
#include <cerrno>
#include <cstring>
#include <cups/cups.h>
#include <memory>

namespace mq {

PrintSystem::~PrintSystem() = default;

namespace {

constexpr int kConnectMs = 3000;
constexpr double kPollSeconds = 0.25; // how often a waiting read or write asks whether to go on
constexpr double kPointsPerHundredthMm = 72.0 / 2540.0;

// libcups calls this whenever a read or write has waited kPollSeconds: 1 waits on.
int keepWaiting(http_t *, void *data)
{
    return static_cast<const Patience *>(data)->exhausted() ? 0 : 1;
}

struct HttpCloser {
    void operator()(http_t *h) const { httpClose(h); }
};
using Http = std::unique_ptr<http_t, HttpCloser>;

QString lastCupsError()
{
    const char *text = cupsLastErrorString();
    return text && *text ? QString::fromUtf8(text) : QStringLiteral("打印服务出错（%1）").arg(int(cupsLastError()));
}

// A paper size as the forms name it: "A4" where it is a standard size, else CUPS's name.
PaperForm paperFormOf(const cups_size_t &size)
{
    const QSizeF mm(size.width / 100.0, size.length / 100.0);
    const QPageSize page(mm, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    const QString name = page.id() != QPageSize::Custom ? page.name() : QString::fromUtf8(size.media);
    return {name, size.width * 10, size.length * 10};
}

Http connectTo(const Patience &patience, QString *why)
{
    int cancel = 0;
    Http http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectMs, &cancel));
    if (!http) {
        *why = QStringLiteral("无法连接打印服务 %1：%2")
                   .arg(QString::fromLocal8Bit(cupsServer()), QString::fromLocal8Bit(std::strerror(errno)));
        return nullptr;
    }
    httpSetTimeout(http.get(), kPollSeconds, keepWaiting, const_cast<Patience *>(&patience));
    return http;
}

} // namespace

PrinterStatus CupsPrintSystem::status(const QString &chosen, const Patience &patience)
{
    PrinterStatus s;
    Http http = connectTo(patience, &s.reason);
    if (!http)
        return s;

    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests2(http.get(), &dests);
    const ipp_status_t error = cupsLastError();
    if (count == 0 && error > IPP_STATUS_OK_EVENTS_COMPLETE && error != IPP_STATUS_ERROR_NOT_FOUND) {
        s.reason = patience.exhausted() ? patience.reason() : lastCupsError();
        cupsFreeDests(count, dests);
        return s;
    }
    s.answered = true;
    const QByteArray chosenName = chosen.toUtf8();
    cups_dest_t *dest = chosen.isEmpty() ? nullptr : cupsGetDest(chosenName.constData(), nullptr, count, dests);
    if (!dest)
        dest = cupsGetDest(nullptr, nullptr, count, dests); // the default printer
    if (!dest) {
        s.reason = count == 0 ? QStringLiteral("系统中没有安装打印机") : QStringLiteral("系统没有设定默认打印机");
        cupsFreeDests(count, dests);
        return s;
    }
    s.name = QString::fromUtf8(dest->name);
    if (cups_dinfo_t *info = cupsCopyDestInfo(http.get(), dest)) {
        cups_size_t size;
        const int media = cupsGetDestMediaCount(http.get(), dest, info, 0);
        for (int i = 0; i < media; ++i)
            if (cupsGetDestMediaByIndex(http.get(), dest, info, i, 0, &size))
                s.forms << paperFormOf(size);
        if (cupsGetDestMediaDefault(http.get(), dest, info, 0, &size)) {
            s.pageSizePt = QSizeF(size.width * kPointsPerHundredthMm, size.length * kPointsPerHundredthMm);
            s.marginsPt = QMarginsF(size.left * kPointsPerHundredthMm, size.top * kPointsPerHundredthMm,
                                    size.right * kPointsPerHundredthMm, size.bottom * kPointsPerHundredthMm);
        }
        cupsFreeDestInfo(info);
    }
    cupsFreeDests(count, dests);
    return s;
}

SubmitResult CupsPrintSystem::submit(const Submission &job, const Patience &patience)
{
    SubmitResult r;
    Http http = connectTo(patience, &r.reason);
    if (!http)
        return r;

    cups_option_t *options = nullptr;
    int n = 0;
    // The page is drawn at the printer's own scale: positions are measured on paper.
    n = cupsAddOption("print-scaling", "none", n, &options);
    if (job.customPaper && !job.pageSizePt.isEmpty()) {
        const QByteArray media = QStringLiteral("Custom.%1x%2pt")
                                     .arg(qRound(job.pageSizePt.width()))
                                     .arg(qRound(job.pageSizePt.height()))
                                     .toLatin1();
        n = cupsAddOption("media", media.constData(), n, &options);
    }
    const QByteArray printer = job.printer.toUtf8();
    const QByteArray file = QFile::encodeName(job.file);
    const QByteArray title = job.title.toUtf8();
    r.jobId = cupsPrintFile2(http.get(), printer.constData(), file.constData(), title.constData(), n, options);
    cupsFreeOptions(n, options);
    r.ok = r.jobId > 0;
    if (!r.ok)
        r.reason = patience.exhausted() ? patience.reason() : lastCupsError();
    return r;
}

} // namespace mq
