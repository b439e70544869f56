#include "qtprinter.h"
#include "regularfile.h"
#include "cupsprintsystem.h"
#include "pdfnames.h"
#include "pdfpagewriter.h"
#include "filelock.h"
#include "pendingfile.h"
#include "profilefile.h"
#include "spoolfolder.h"
#include "printing/twips.h"
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace mq {

namespace {

constexpr double kPointsPerMillimetre = 72.0 / 25.4;
// At the first print of a run the printer's status may still be on its way.
constexpr int kFirstStatusWaitMs = 1000;
// How long a page waits for the print system to say what it prints on now; one
// that hangs costs this once (then the question is still open and not repeated).
constexpr int kFreshStatusWaitMs = 200; // a local server answers in milliseconds
// What a job's hand-over waits beyond the queue's patience for its last page: the
// call given up on returns within a poll, then the page is moved (or copied) into
// the output folder.
constexpr int kHandOverMarginMs = 2000;
// How often a hand-over's wait asks whether the user has stopped waiting.
constexpr int kAskLeaveEveryMs = 40;
// Pages that program end saved instead of printing, named at the next start.
const char *const kUnsentAtExitFile = "上次退出时未打印.txt";

QPageSize exactPoints(QSizeF pt)
{
    return QPageSize(pt, QPageSize::Point, QString(), QPageSize::ExactMatch);
}

QSizeF a4Points()
{
    return QPageSize(QPageSize::A4).size(QPageSize::Point);
}

} // namespace

QtPrinter::QtPrinter(QString outputFolder, std::unique_ptr<PrintSystem> system)
    : folder_(std::move(outputFolder)),
      queue_(std::make_unique<PrintQueue>(system ? std::move(system) : std::make_unique<CupsPrintSystem>(), folder_)),
      writer_(std::make_unique<PdfPageWriter>())
{
    forcePdf_ = qEnvironmentVariable("MQ_FORCE_PDF") == QLatin1String("1");
    queue_->onOutcome = [this](const PrintQueue::Outcome &o) { onOutcome(o); };
    // What a run that was killed left: its PDFs, its spool folder and the pages in it.
    PendingFile::removeLeftovers(folder_);
    SpoolFolder::removeGone(QDir::tempPath());
    tellWhatTheLastEndSaved();
}

QtPrinter::~QtPrinter()
{
    shutdown();
}

void QtPrinter::shutdown()
{
    if (shutDown_)
        return;
    endDoc(); // program end ends the open job
    shutDown_ = true;
    queue_->shutdown(queue_->exitWaitMs());
    // What the queue gave up on now can no longer be shown: it is named at the next start.
    QCoreApplication::sendPostedEvents(queue_.get(), QEvent::MetaCall);
    if (failures_.isEmpty())
        return;
    QStringList files;
    for (const PrintQueue::Outcome &o : std::as_const(failures_))
        files << o.savedPdf;
    failures_.clear();
    const QString notePath = QDir(folder_).filePath(QString::fromUtf8(kUnsentAtExitFile));
    // Another copy ending at the same moment adds its pages after these, not over them.
    FileLock lock(notePath);
    if (!lock.lock())
        qWarning().noquote() << "cannot lock" << notePath << ":" << lock.errorString();
    QByteArray before;
    QString why;
    bool absent = false;
    readRegularFile(notePath, ProfileFile::kMaxFileSize, &before, &why, &absent);
    if (!PendingFile::writeWhole(notePath, before + files.join(QLatin1Char('\n')).toUtf8() + '\n', &why))
        qWarning().noquote() << "cannot write" << notePath << ":" << why;
}

void QtPrinter::tellWhatTheLastEndSaved()
{
    QFile note(QDir(folder_).filePath(QString::fromUtf8(kUnsentAtExitFile)));
    // Read and removed as one: a copy ending meanwhile adds its pages to a new note.
    FileLock lock(note.fileName());
    if (!lock.lock())
        return; // told at a later start
    QByteArray data;
    QString why;
    bool absent = false;
    if (!readRegularFile(note.fileName(), ProfileFile::kMaxFileSize, &data, &why, &absent) || absent)
        return;
    QStringList files;
    for (const QByteArray &line : data.split('\n'))
        if (!line.trimmed().isEmpty())
            files << QDir::toNativeSeparators(QString::fromUtf8(line));
    note.remove();
    if (files.isEmpty())
        return;
    const QString text =
        QStringLiteral("上次退出时，打印内容没有送到打印机，已保存为 PDF：\n%1").arg(files.join(QLatin1Char('\n')));
    QTimer::singleShot(0, queue_.get(), [this, text] { notify(text); });
}

void QtPrinter::refreshStatus()
{
    if (!forcePdf_)
        queue_->requestStatus(printerName_);
}

void QtPrinter::askStatusNow()
{
    if (forcePdf_)
        return;
    // A change of default printer or a server that has just started counts from
    // this page on; a server that does not answer keeps the last answer.
    if (queue_->refreshStatusNow(printerName_, kFreshStatusWaitMs))
        waitedForStatus_ = true;
}

PrinterStatus QtPrinter::printerStatus() const
{
    if (!queue_->statusKnown() && !waitedForStatus_) {
        waitedForStatus_ = true; // once a run, however long the service keeps silent
        const_cast<QtPrinter *>(this)->refreshStatus();
        queue_->waitForStatus(kFirstStatusWaitMs);
    }
    if (!queue_->statusKnown())
        return {false, {}, QStringLiteral("打印服务没有回应"), {}, {}};
    return queue_->status();
}

bool QtPrinter::toPdf() const
{
    return forcePdf_ || printerStatus().name.isEmpty();
}

QString QtPrinter::deviceName() const
{
    return toPdf() ? QStringLiteral("PDF") : printerStatus().name;
}

void QtPrinter::setSystemPrinterName(const QString &name)
{
    if (name == printerName_)
        return;
    endDoc(); // a job goes to one device
    printerName_ = name;
    refreshStatus();
}

QPrinter &QtPrinter::qprinter()
{
    if (!dialogPrinter_) {
        dialogPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!printerName_.isEmpty())
            dialogPrinter_->setPrinterName(printerName_);
    }
    return *dialogPrinter_;
}

void QtPrinter::adoptDialogChoice()
{
    if (!dialogPrinter_ || dialogPrinter_->outputFormat() != QPrinter::NativeFormat)
        return;
    QPageLayout layout = dialogPrinter_->pageLayout();
    layout.setUnits(QPageLayout::Point); // converts the margins too
    dialogPaper_ = layout.pageSize();
    dialogMarginsPt_ = layout.minimumMargins();
    const QString name = dialogPrinter_->printerName();
    if (!name.isEmpty() && name != printerName_)
        setSystemPrinterName(name);
}

// ---- page geometry ----

QSizeF QtPrinter::printerPaperPt() const
{
    if (dialogPaper_.isValid())
        return dialogPaper_.size(QPageSize::Point);
    // A printer that does not say its paper gets the paper of the program's users.
    const QSizeF s = printerStatus().pageSizePt;
    return s.isEmpty() ? a4Points() : s;
}

QString QtPrinter::defaultMediaAsDrawn() const
{
    if (hasCustomPageSize() || orientation() == Orientation::Landscape || dialogPaper_.isValid())
        return {};
    const PrinterStatus s = printerStatus();
    return s.pageSizePt.isEmpty() ? QString() : s.media;
}

QMarginsF QtPrinter::printerMarginsPt() const
{
    // The margins of the paper the page is drawn on, as the printer has them for
    // that size; a size of the window's own takes the printer's custom margins.
    return dialogPaper_.isValid() ? dialogMarginsPt_ : printerStatus().marginsFor(paperAsSetPt());
}

double QtPrinter::defaultPageWidth() const
{
    const QSizeF pt = toPdf() ? a4Points() : printerPaperPt();
    return pt.width() * kTwipsPerPoint;
}

double QtPrinter::defaultPageHeight() const
{
    const QSizeF pt = toPdf() ? a4Points() : printerPaperPt();
    return pt.height() * kTwipsPerPoint;
}

QSizeF QtPrinter::paperAsSetPt() const
{
    const bool landscape = orientation() == Orientation::Landscape;
    const double w = landscape ? height() : width();
    const double h = landscape ? width() : height();
    return QSizeF(w, h) / kTwipsPerPoint;
}

double QtPrinter::scaleHeight() const
{
    return printableSize().height();
}

QSizeF QtPrinter::printableSize() const
{
    if (toPdf())
        return {width(), height()}; // no margins
    const QMarginsF m = printerMarginsPt();
    return {width() - (m.left() + m.right()) * kTwipsPerPoint, height() - (m.top() + m.bottom()) * kTwipsPerPoint};
}

QMarginsF QtPrinter::unprintableMargins() const
{
    return toPdf() ? QMarginsF() : printerMarginsPt() * kTwipsPerPoint;
}

// ---- jobs and pages ----

QString QtPrinter::titleNow() const
{
    return jobTitle().isEmpty() ? QStringLiteral("穆桥快递打印") : jobTitle();
}

void QtPrinter::beginJob()
{
    jobPages_.clear();
    jobFailed_ = false;
    jobNoPrinter_.clear();
    askStatusNow();
    jobToPdf_ = toPdf();
    jobPrinter_ = jobToPdf_ ? QString() : printerStatus().name;
    const bool paperUnknown = !jobToPdf_ && printerStatus().pageSizePt.isEmpty() && !dialogPaper_.isValid();
    if (!jobToPdf_) {
        if (paperUnknown && !hasCustomPageSize() && !toldPaperUnknown_) {
            toldPaperUnknown_ = true;
            const QString text = QStringLiteral("打印机“%1”没有告诉它的默认纸张，按A4纸打印。").arg(jobPrinter_);
            QTimer::singleShot(0, queue_.get(), [this, text] { notify(text); });
        }
        openPage();
        return;
    }
    QDir().mkpath(folder_);
    lastPdf_ = uniquePdfPath(folder_);
    const QPageLayout layout(exactPoints(paperAsSetPt()),
                             orientation() == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                             QMarginsF());
    jobLostTold_ = false;
    if (!writer_->open(lastPdf_, layout, QPointF(), titleNow()))
        tellPdfLost();
    if (forcePdf_)
        return; // the file is what was asked for
    jobNoPrinter_ = noPrinterReason();
    // A run tells it at its end, every time (awaitHandOver()).
    if (!inRun())
        tellPdfFolderOnce();
}

QString QtPrinter::noPrinterReason() const
{
    const QString why = printerStatus().reason;
    return why.isEmpty() ? QStringLiteral("没有找到打印机") : why;
}

void QtPrinter::tellPdfFolderOnce()
{
    if (toldPdfFolder_)
        return;
    toldPdfFolder_ = true;
    const QString text = QStringLiteral("没有可用的打印机（%1）。\n打印内容保存为PDF文件，在文件夹：\n%2")
                             .arg(noPrinterReason(), QDir::toNativeSeparators(folder_));
    QTimer::singleShot(0, queue_.get(), [this, text] { notify(text); });
}

QString QtPrinter::noPrinterText(const QString &why, const QString &pdf) const
{
    return QStringLiteral("没有可用的打印机（%1），打印内容没有送到打印机。\n已保存为PDF文件“%2”，在文件夹：\n%3")
        .arg(why, QFileInfo(pdf).fileName(), QDir::toNativeSeparators(folder_));
}

void QtPrinter::openPage()
{
    if (!spool_)
        spool_ = SpoolFolder::create();
    const QString file = uniquePdfPath(spool_->path());
    const QMarginsF m = printerMarginsPt();
    const QPageLayout layout(exactPoints(paperAsSetPt()),
                             orientation() == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                             QMarginsF());
    if (!writer_->open(file, layout, QPointF(m.left(), m.top()), titleNow(), /*spooled=*/true))
        tellPageLost(file);
}

void QtPrinter::submitPage()
{
    pageHeld_ = false;
    if (!writer_->isOpen())
        return;
    const QString file = writer_->path();
    if (!writer_->close()) {
        tellPageLost(file);
        return;
    }
    Submission s;
    s.printer = printerName_; // else the default printer when the page is handed over
    s.shownName = printerStatus().name; // the printer of this moment, as last heard of
    s.file = file;
    s.title = titleNow();
    s.pageSizePt = QSizeF(width(), height()) / kTwipsPerPoint;
    s.media = defaultMediaAsDrawn();
    const quint64 id = queue_->submit(s);
    jobPages_ << id;
    unanswered_.insert(id);
    pageAnswerBy_ = QDeadlineTimer(queue_->submitPatienceMs() + kHandOverMarginMs);
}

void QtPrinter::beginPage()
{
    if (pageHeld_ && writer_->isOpen()) {
        // The next page of a run: in the same file, for the same printer and paper.
        pageHeld_ = false;
        writer_->newPage();
        return;
    }
    askStatusNow(); // what this page is drawn for: the printer of this moment
    if (jobToPdf_ && !toPdf()) {
        // A printer that has come since the job began takes this page on: the PDF
        // of the pages before it is finished.
        finishPdf();
        jobToPdf_ = false;
    }
    if (jobToPdf_) {
        writer_->newPage();
        return;
    }
    openPage();
}

void QtPrinter::finishPage()
{
    if (!jobToPdf_) {
        if (inRun() && writer_->isOpen())
            pageHeld_ = true; // goes with the rest of the run
        else
            submitPage(); // the paper comes out now
        return;
    }
    // The page just finished is in the file now: a disk that refused it is told at
    // once, not when the job ends, and the broken file is not kept.
    if (writer_->isOpen() && !writer_->healthy()) {
        writer_->abandon();
        tellPdfLost();
    }
}

void QtPrinter::runEnded()
{
    // A run that leaves its job open hands its finished pages over now.
    if (pageHeld_)
        submitPage();
    // A file of its, written for want of a printer, is told as outside a run.
    if (jobOpen() && jobToPdf_ && !jobNoPrinter_.isEmpty())
        tellPdfFolderOnce();
}

void QtPrinter::finishJob()
{
    if (jobToPdf_)
        finishPdf();
    else
        submitPage();
    endedPages_ = std::exchange(jobPages_, {});
    endedFailed_ = std::exchange(jobFailed_, false);
    endedAnswerBy_ = pageAnswerBy_;
    const QString why = std::exchange(jobNoPrinter_, {});
    endedNoPrinter_ = why.isEmpty() ? QString() : noPrinterText(why, lastPdf_);
}

void QtPrinter::finishPdf()
{
    if (writer_->isOpen() && !writer_->close())
        tellPdfLost();
}

void QtPrinter::tellPdfLost()
{
    noteJobLost();
    if (jobLostTold_)
        return;
    jobLostTold_ = true;
    notify(QStringLiteral("打印内容不能写入文件：\n%1\n原因：%2。\n这次打印的内容没有保存，请处理后重新打印。")
               .arg(QDir::toNativeSeparators(lastPdf_), writer_->errorString()));
}

void QtPrinter::tellPageLost(const QString &file)
{
    noteJobLost();
    notify(QStringLiteral("打印内容不能写入临时文件：\n%1\n原因：%2。\n这一页没有送到打印机，请处理后重新打印。")
               .arg(QDir::toNativeSeparators(file), writer_->errorString()));
}

void QtPrinter::drawText(double x, double y, const QFont &font, const QString &text)
{
    writer_->drawText(x, y, font, text);
}

void QtPrinter::drawLine(double x1, double y1, double x2, double y2)
{
    writer_->drawLine(x1, y1, x2, y2);
}

// ---- what became of the pages ----

void QtPrinter::onOutcome(const PrintQueue::Outcome &o)
{
    unanswered_.remove(o.id);
    refreshStatus();
    // awaitHandOver() has said what becomes of it: whatever comes now adds nothing.
    const bool toldAlready = toldAhead_.remove(o.id);
    if (o.result.ok) {
        // A stopped printer is told once, until it prints again.
        if (!o.result.notice.isEmpty() && !toldStopped_ && !toldAlready)
            notify(o.result.notice);
        toldStopped_ = !o.result.notice.isEmpty();
    } else {
        jobFailed_ = jobFailed_ || jobPages_.contains(o.id);
        const bool ofEndedJob = endedPages_.contains(o.id);
        endedFailed_ = endedFailed_ || ofEndedJob;
        if (toldAlready) {
            // saved where awaitHandOver() said
        } else if (handOverWait_ && ofEndedJob) {
            handOverFailures_ << o; // awaitHandOver() tells it
        } else {
            failures_ << o;
            if (failures_.size() == 1)
                QTimer::singleShot(0, queue_.get(), [this] { reportFailures(); });
        }
    }
    if (handOverWait_ && !unanswered(endedPages_))
        handOverWait_->quit();
}

bool QtPrinter::unanswered(const QList<quint64> &pages) const
{
    return std::any_of(pages.begin(), pages.end(), [this](quint64 id) { return unanswered_.contains(id); });
}

Printer::HandOver QtPrinter::awaitHandOver(const HandOverWait &wait)
{
    // A job written to a PDF file for want of a printer: nothing of it reached one.
    const QString noPrinter = std::exchange(endedNoPrinter_, {});
    if (!noPrinter.isEmpty())
        toldPdfFolder_ = true; // the message names the folder
    if (endedPages_.isEmpty()) {
        if (!noPrinter.isEmpty() && !jobLost())
            return {false, noPrinter};
        return Printer::awaitHandOver(wait); // a PDF file of its own, or nothing handed over
    }
    enum class Ended { Answered, Bound, Left, ProgramEnd } ended = Ended::Answered;
    QList<PrintQueue::Left> left;
    if (unanswered(endedPages_) && !endedAnswerBy_.hasExpired()) {
        // The windows are painted meanwhile; a press waits until the answer came,
        // so nothing prints in between.
        QEventLoop loop;
        QTimer bound;
        bound.setSingleShot(true);
        QObject::connect(&bound, &QTimer::timeout, &loop, [&] {
            ended = Ended::Bound;
            loop.quit();
        });
        bound.start(std::chrono::milliseconds(qMax<qint64>(0, endedAnswerBy_.remainingTime())));
        // What the wait shows takes the user's input; the program's other windows
        // wait behind it.
        QTimer ask;
        if (wait.leave)
            QObject::connect(&ask, &QTimer::timeout, &loop, [&] {
                if (ended == Ended::Answered && wait.leave()) {
                    ended = Ended::Left;
                    loop.quit();
                }
            });
        ask.start(std::chrono::milliseconds(kAskLeaveEveryMs));
        if (wait.begins)
            wait.begins(jobPrinter_);
        QEventLoop *const outer = std::exchange(handOverWait_, &loop);
        loop.exec(wait.leave ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        if (ended == Ended::Answered && unanswered(endedPages_))
            ended = Ended::ProgramEnd; // the program's end left every event loop
        if (ended == Ended::Left) {
            left = queue_->leave(unansweredOf(endedPages_));
            for (const PrintQueue::Left &l : std::as_const(left)) {
                if (!l.inFlight)
                    unanswered_.remove(l.id); // taken out of the queue: no outcome comes
                else if (!l.savedPdf.isEmpty())
                    toldAhead_.insert(l.id); // kept already: its outcome adds nothing
            }
            // Outcomes on their way are the wait's; none comes later as a message.
            QCoreApplication::sendPostedEvents(queue_.get(), QEvent::MetaCall);
        }
        handOverWait_ = outer;
    }
    // The job's failures not told yet: those that came before the wait, then those in it.
    QList<PrintQueue::Outcome> failed;
    failures_.removeIf([&](const PrintQueue::Outcome &o) {
        if (!endedPages_.contains(o.id))
            return false;
        failed << o;
        return true;
    });
    failed << std::exchange(handOverFailures_, {});
    if (ended == Ended::ProgramEnd) {
        // Nothing is asked now: program end saves what is still on its way and
        // names it, with these, at the next start.
        failures_ << failed;
        return {false, {}};
    }
    QStringList told;
    if (!noPrinter.isEmpty() && !jobLost())
        told << noPrinter;
    if (!failed.isEmpty())
        told << failureText(failed);
    const QString leftSaved = leftText(left);
    if (!leftSaved.isEmpty())
        told << leftSaved;
    // Pages still on their way that were not kept now: saved when the queue gives up.
    const QList<quint64> open = unansweredOf(endedPages_);
    if (std::any_of(open.begin(), open.end(), [this](quint64 id) { return !toldAhead_.contains(id); })) {
        told << QStringLiteral("打印服务没有及时回应，打印内容还没有送到%1。\n没有送到的打印内容将保存为PDF文件，在文件夹：\n%2")
                    .arg(printerNamed(jobPrinter_), QDir::toNativeSeparators(folder_));
        for (quint64 id : open)
            toldAhead_.insert(id);
    }
    if (!told.isEmpty())
        return {false, told.join(QLatin1Char('\n'))};
    return {!endedFailed_ && !jobLost(), {}};
}

QList<quint64> QtPrinter::unansweredOf(const QList<quint64> &pages) const
{
    QList<quint64> open;
    for (quint64 id : pages)
        if (unanswered_.contains(id))
            open << id;
    return open;
}

QString QtPrinter::leftText(const QList<PrintQueue::Left> &left) const
{
    QStringList files;
    bool mayPrint = false;
    for (const PrintQueue::Left &l : left) {
        if (l.savedPdf.isEmpty())
            continue; // told as not answered in time
        files << QDir::toNativeSeparators(l.savedPdf);
        mayPrint = mayPrint || l.inFlight;
    }
    if (files.isEmpty())
        return {};
    QString text = QStringLiteral("已不再等待%1接收，打印内容没有送到打印机。\n已保存为PDF文件：\n%2")
                       .arg(printerNamed(jobPrinter_), files.join(QLatin1Char('\n')));
    if (mayPrint)
        text += QStringLiteral("\n如果打印服务随后接收了正在送出的打印内容，它仍会打印。");
    return text;
}

void QtPrinter::reportFailures()
{
    if (failures_.isEmpty())
        return;
    notify(failureText(std::exchange(failures_, {})));
}

QString QtPrinter::printerNamed(const QString &name)
{
    // With the server down or the default queue gone, no name is known.
    return name.isEmpty() ? QStringLiteral("默认打印机") : QStringLiteral("打印机“%1”").arg(name);
}

QString QtPrinter::failureText(const QList<PrintQueue::Outcome> &failed) const
{
    const PrintQueue::Outcome &first = failed.first();
    QStringList files;
    for (const PrintQueue::Outcome &o : failed)
        files << QDir::toNativeSeparators(o.savedPdf);
    const QString pages = failed.size() == 1 ? QStringLiteral("打印内容") : QStringLiteral("%1页打印内容").arg(failed.size());
    return QStringLiteral("%1没有送到%2：%3。\n已保存为PDF文件：\n%4")
        .arg(pages, printerNamed(first.result.printer), first.result.reason, files.join(QLatin1Char('\n')));
}

} // namespace mq
