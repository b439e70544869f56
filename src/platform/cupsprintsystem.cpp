#include "cupsprintsystem.h"
#include "spoolfolder.h"
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <cups/cups.h>
#include <cups/ppd.h>
#include <cups/pwg.h>
#include <cstring>
#include <unistd.h>
#include <memory>

namespace mq {

PrintSystem::~PrintSystem() = default;

namespace {

constexpr int kConnectMs = 3000;
constexpr double kPollSeconds = 0.1; // how often a waiting read or write asks whether to go on
constexpr double kPointsPerHundredthMm = 72.0 / 2540.0;

const char *const kPrinterAttributes[] = {
    "printer-name",  "printer-state",     "printer-state-message", "printer-is-accepting-jobs",
    "media-default", "media-col-default", "media-supported", "media-col-database",
};

// After a wait it gave up on, libcups may send a request once more and wait up
// to a second for the server's "continue" without asking us: the calls give up
// that much before the caller's deadline, so that they end by it.
constexpr int kLibcupsOwnWaitMs = 1100;

bool givingUp(const Patience &patience)
{
    return patience.stopped() || patience.remainingMs(kLibcupsOwnWaitMs + 1) <= kLibcupsOwnWaitMs;
}

// libcups calls this whenever a read or write has waited kPollSeconds: 1 waits on.
int keepWaiting(http_t *, void *data)
{
    return givingUp(*static_cast<const Patience *>(data)) ? 0 : 1;
}

// A program with windows never asks for a password on the terminal.
const char *noPassword(const char *, http_t *, const char *, const char *, void *)
{
    return nullptr;
}

struct HttpCloser {
    void operator()(http_t *h) const { httpClose(h); }
};
using Http = std::unique_ptr<http_t, HttpCloser>;
struct IppDeleter {
    void operator()(ipp_t *p) const { ippDelete(p); }
};
using Ipp = std::unique_ptr<ipp_t, IppDeleter>;

QString serverName()
{
    const char *server = cupsServer();
    return server && *server == '/' ? QDir::toNativeSeparators(QString::fromLocal8Bit(server))
                                    : QString::fromLocal8Bit(server);
}

Http connectTo(const Patience &patience, QString *why)
{
    cupsSetPasswordCB2(noPassword, nullptr); // per thread
    Http http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                           patience.remainingMs(kConnectMs), patience.cancelFlag()));
    if (!http) {
        *why = givingUp(patience) ? patience.reason()
                                  : QStringLiteral("打印服务没有运行（无法连接 %1）").arg(serverName());
        return nullptr;
    }
    httpSetTimeout(http.get(), kPollSeconds, keepWaiting, const_cast<Patience *>(&patience));
    return http;
}

Ipp request(ipp_op_t op, const QByteArray &printer)
{
    Ipp r(ippNewRequest(op));
    if (!printer.isEmpty()) {
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                         printer.constData());
        ippAddString(r.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    }
    ippAddString(r.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return r;
}

// The answer of a request, or null with the reason.
Ipp ask(http_t *http, Ipp req, const char *resource, const char *file, const Patience &patience, QString *why)
{
    Ipp answer(file ? cupsDoFileRequest(http, req.release(), resource, file) : cupsDoRequest(http, req.release(), resource));
    const ipp_status_t status = cupsLastError();
    if (answer && status <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return answer;
    if (givingUp(patience))
        *why = patience.reason();
    else if (status == IPP_STATUS_ERROR_NOT_FOUND)
        *why = QStringLiteral("打印机已不存在");
    else if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        *why = QStringLiteral("打印机不接受打印任务");
    else if (status >= IPP_STATUS_ERROR_INTERNAL && status != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        *why = QStringLiteral("打印服务出错：%1").arg(QString::fromUtf8(cupsLastErrorString()));
    else
        *why = QStringLiteral("打印服务拒绝了请求：%1").arg(QString::fromUtf8(cupsLastErrorString()));
    return nullptr;
}

// The user's own default printer: the environment, then the options files, as
// the CUPS commands take it.
QByteArray userDefaultPrinter()
{
    for (const char *var : {"LPDEST", "PRINTER"}) {
        const QByteArray v = qgetenv(var);
        if (!v.isEmpty() && v != "lp")
            return v.split('/').first();
    }
    QByteArray found;
    for (const QString &path : {QStringLiteral("/etc/cups/lpoptions"), QDir::home().filePath(".cups/lpoptions")}) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        while (!f.atEnd()) {
            const QList<QByteArray> words = f.readLine().simplified().split(' ');
            if (words.size() >= 2 && words[0].compare("Default", Qt::CaseInsensitive) == 0)
                found = words[1].split('/').first();
        }
    }
    return found;
}

// The attributes of `name`, else of the default printer; null with the reason.
Ipp askPrinter(http_t *http, const QString &name, const Patience &patience, QString *why)
{
    QByteArray printer = name.toUtf8();
    if (printer.isEmpty())
        printer = userDefaultPrinter();
    Ipp req = request(printer.isEmpty() ? IPP_OP_CUPS_GET_DEFAULT : IPP_OP_GET_PRINTER_ATTRIBUTES, printer);
    ippAddStrings(req.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(kPrinterAttributes)), nullptr, kPrinterAttributes);
    Ipp answer = ask(http, std::move(req), "/", nullptr, patience, why);
    if (answer || cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND || !printer.isEmpty())
        return answer;
    // No default: is there any printer at all?
    Ipp all = request(IPP_OP_CUPS_GET_PRINTERS, {});
    ippAddInteger(all.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "limit", 1);
    ippAddString(all.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    QString ignored;
    Ipp some = ask(http, std::move(all), "/", nullptr, patience, &ignored);
    *why = some && ippFindAttribute(some.get(), "printer-name", IPP_TAG_NAME)
               ? QStringLiteral("系统没有设定默认打印机")
               : QStringLiteral("系统中没有安装打印机");
    return nullptr;
}

QString text(ipp_t *attrs, const char *name)
{
    ipp_attribute_t *a = ippFindAttribute(attrs, name, IPP_TAG_ZERO);
    const char *s = a ? ippGetString(a, 0, nullptr) : nullptr;
    return s ? QString::fromUtf8(s) : QString();
}

int number(ipp_t *attrs, const char *name, int otherwise)
{
    ipp_attribute_t *a = ippFindAttribute(attrs, name, IPP_TAG_ZERO);
    return a ? ippGetInteger(a, 0) : otherwise;
}

// The border of a paper (a media collection) the printer cannot print on, in points.
QMarginsF marginsOf(ipp_t *media)
{
    return QMarginsF(number(media, "media-left-margin", 0), number(media, "media-top-margin", 0),
                     number(media, "media-right-margin", 0), number(media, "media-bottom-margin", 0)) *
           kPointsPerHundredthMm;
}

// A paper size as the forms name it: "A4" where it is a standard size, else the print system's name.
PaperForm paperFormOf(const pwg_media_t &media)
{
    const QSizeF mm(media.width / 100.0, media.length / 100.0);
    const QPageSize page(mm, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    QString name = page.id() != QPageSize::Custom ? page.name() : QString::fromUtf8(media.ppd ? media.ppd : media.pwg);
    return {name, media.width * 10, media.length * 10};
}

PrinterStatus statusOf(ipp_t *attrs)
{
    PrinterStatus s;
    s.answered = true;
    s.name = text(attrs, "printer-name");
    s.message = text(attrs, "printer-state-message");
    s.stopped = number(attrs, "printer-state", IPP_PSTATE_IDLE) == IPP_PSTATE_STOPPED;
    if (ipp_attribute_t *a = ippFindAttribute(attrs, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        s.accepting = ippGetBoolean(a, 0);
    s.media = text(attrs, "media-default");
    // The default paper and its margins as the queue itself has them (its PPD's
    // default size and imageable area): the collection, else the name alone.
    if (ipp_attribute_t *col = ippFindAttribute(attrs, "media-col-default", IPP_TAG_BEGIN_COLLECTION)) {
        ipp_t *media = ippGetCollection(col, 0);
        ipp_attribute_t *sizeAttr = ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION);
        ipp_t *size = sizeAttr ? ippGetCollection(sizeAttr, 0) : nullptr;
        const int w = size ? number(size, "x-dimension", 0) : 0;
        const int h = size ? number(size, "y-dimension", 0) : 0;
        if (w > 0 && h > 0) {
            s.pageSizePt = QSizeF(w, h) * kPointsPerHundredthMm;
            s.marginsPt = marginsOf(media);
        }
    }
    // Every size with its own margins; a range of sizes is the custom size.
    if (ipp_attribute_t *db = ippFindAttribute(attrs, "media-col-database", IPP_TAG_BEGIN_COLLECTION)) {
        for (int i = 0; i < ippGetCount(db); ++i) {
            ipp_t *media = ippGetCollection(db, i);
            ipp_attribute_t *sizeAttr = ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION);
            ipp_t *size = sizeAttr ? ippGetCollection(sizeAttr, 0) : nullptr;
            if (!size)
                continue;
            ipp_attribute_t *x = ippFindAttribute(size, "x-dimension", IPP_TAG_ZERO);
            ipp_attribute_t *y = ippFindAttribute(size, "y-dimension", IPP_TAG_ZERO);
            if (!x || !y)
                continue;
            const QMarginsF margins = marginsOf(media);
            if (ippGetValueTag(x) == IPP_TAG_RANGE || ippGetValueTag(y) == IPP_TAG_RANGE) {
                if (!s.customMarginsPt)
                    s.customMarginsPt = margins;
                continue;
            }
            const int w = ippGetInteger(x, 0);
            const int h = ippGetInteger(y, 0);
            if (w > 0 && h > 0)
                s.paperMargins << PaperMargins{QSizeF(w, h) * kPointsPerHundredthMm, margins};
        }
    }
    if (s.pageSizePt.isEmpty() && !s.media.isEmpty()) {
        const QByteArray name = s.media.toUtf8();
        if (const pwg_media_t *m = pwgMediaForPWG(name.constData()))
            s.pageSizePt = QSizeF(m->width, m->length) * kPointsPerHundredthMm;
    }
    if (ipp_attribute_t *a = ippFindAttribute(attrs, "media-supported", IPP_TAG_ZERO)) {
        for (int i = 0; i < ippGetCount(a); ++i) {
            const char *name = ippGetString(a, i, nullptr);
            if (!name || !strncmp(name, "custom_m", 8)) // a range of custom sizes, not a paper
                continue;
            if (const pwg_media_t *m = pwgMediaForPWG(name))
                s.forms << paperFormOf(*m);
        }
    }
    return s;
}

QString withMessage(const QString &what, const QString &message)
{
    return message.isEmpty() ? what : QStringLiteral("%1（%2）").arg(what, message);
}

} // namespace

CupsPrintSystem::~CupsPrintSystem()
{
    for (const Description &d : std::as_const(descriptions_))
        ::unlink(d.file.constData());
}

// The margins of a paper size of the job's own, where the queue is described by a
// PPD: its HWMargins. The server's attributes list the named sizes only.
std::optional<QMarginsF> CupsPrintSystem::customMarginsOf(http_t *http, const QString &printer)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    Description &d = descriptions_[printer];
    if (d.file.isEmpty()) {
        // In a spool folder of this run, which a killed program leaves to the next
        // start's cleaning (not a name of libcups's own in the temporary folder).
        if (!spool_)
            spool_ = SpoolFolder::create();
        if (!spool_->isValid())
            return std::nullopt;
        d.file = QFile::encodeName(spool_->filePath(QStringLiteral("%1.ppd").arg(++copies_)));
    }
    char file[1024] = "";
    qstrncpy(file, d.file.constData(), sizeof file); // fetched again only when newer
    const QByteArray name = printer.toUtf8();
    const http_status_t got = cupsGetPPD3(http, name.constData(), &d.modified, file, sizeof file);
    if (got == HTTP_STATUS_NOT_MODIFIED)
        return d.customMarginsPt;
    d.customMarginsPt.reset();
    if (got != HTTP_STATUS_OK || !*file) {
        if (!d.file.isEmpty())
            ::unlink(d.file.constData());
        descriptions_.remove(printer);
        return std::nullopt;
    }
    d.file = file;
    if (ppd_file_t *ppd = ppdOpenFile(file)) {
        if (ppd->variable_sizes) // left, bottom, right, top
            d.customMarginsPt = QMarginsF(ppd->custom_margins[0], ppd->custom_margins[3], ppd->custom_margins[2],
                                          ppd->custom_margins[1]);
        ppdClose(ppd);
    }
    QT_WARNING_POP
    return d.customMarginsPt;
}

PrinterStatus CupsPrintSystem::status(const QString &chosen, const Patience &patience)
{
    PrinterStatus s;
    Http http = connectTo(patience, &s.reason);
    if (!http)
        return s;
    Ipp attrs = askPrinter(http.get(), chosen, patience, &s.reason);
    if (!attrs) {
        s.answered = !givingUp(patience); // it answered: no such printer, or none at all
        if (!chosen.isEmpty() && cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
            s.reason = QStringLiteral("打印机“%1”已不存在").arg(chosen);
        return s;
    }
    PrinterStatus found = statusOf(attrs.get());
    if (!found.customMarginsPt && !found.name.isEmpty() && !givingUp(patience))
        found.customMarginsPt = customMarginsOf(http.get(), found.name);
    return found;
}

SubmitResult CupsPrintSystem::submit(const Submission &job, const Patience &patience)
{
    SubmitResult r;
    r.printer = job.printer.isEmpty() ? job.shownName : job.printer;
    Http http = connectTo(patience, &r.reason);
    if (!http)
        return r;
    // The printer of the moment, and whether it takes jobs.
    Ipp attrs = askPrinter(http.get(), job.printer, patience, &r.reason);
    if (!attrs)
        return r;
    const PrinterStatus printer = statusOf(attrs.get());
    r.printer = printer.name;
    if (!printer.accepting) {
        r.reason = withMessage(QStringLiteral("打印机不接受打印任务"), printer.message);
        return r;
    }

    const QByteArray name = printer.name.toUtf8();
    Ipp req = request(IPP_OP_PRINT_JOB, name);
    const QByteArray title = job.title.toUtf8();
    ippAddString(req.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
    ippAddString(req.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, "application/pdf");
    // The page is drawn at the printer's own scale, on paper of its size as drawn,
    // never turned: positions are measured on paper.
    const QByteArray media = !job.media.isEmpty() ? job.media.toUtf8()
                                                  : QStringLiteral("Custom.%1x%2pt")
                                                        .arg(qRound(job.pageSizePt.width()))
                                                        .arg(qRound(job.pageSizePt.height()))
                                                        .toLatin1();
    cups_option_t *options = nullptr;
    int n = cupsAddOption("print-scaling", "none", 0, &options);
    n = cupsAddOption("orientation-requested", "3", n, &options);
    if (!job.pageSizePt.isEmpty())
        n = cupsAddOption("media", media.constData(), n, &options);
    cupsEncodeOptions2(req.get(), n, options, IPP_TAG_OPERATION);
    cupsEncodeOptions2(req.get(), n, options, IPP_TAG_JOB);
    cupsFreeOptions(n, options);

    const QByteArray resource = "/printers/" + name;
    const QByteArray file = QFile::encodeName(job.file);
    Ipp answer = ask(http.get(), std::move(req), resource.constData(), file.constData(), patience, &r.reason);
    if (!answer) {
        if (cupsLastError() == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
            r.reason = withMessage(r.reason, printer.message);
        return r;
    }
    r.ok = true;
    r.jobId = number(answer.get(), "job-id", 0);
    if (printer.stopped)
        r.notice = withMessage(QStringLiteral("打印机“%1”已停止").arg(printer.name), printer.message) +
                   QStringLiteral("：打印内容在打印队列中等待，打印机重新启动后就会打印。");
    return r;
}

} // namespace mq
