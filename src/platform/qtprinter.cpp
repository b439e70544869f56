#include "qtprinter.h"
#include "cupsprintsystem.h"
#include "pdfnames.h"
#include "pdfpagewriter.h"
#include "pendingfile.h"
#include "spoolfolder.h"
#include "spoolpage.h"
#include "unsentnote.h"
#include "printing/twips.h"
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <utility>

namespace mq {

namespace {

// What a job's hand-over waits beyond the queue's patience for its last page: the
// call given up on returns within a poll, then the page is moved (or copied) into
// the output folder.
constexpr int kHandOverMarginMs = 2000;

QPageSize exactPoints(QSizeF pt)
{
    return QPageSize(pt, QPageSize::Point, QString(), QPageSize::ExactMatch);
}

} // namespace

QtPrinter::QtPrinter(QString outputFolder, std::unique_ptr<PrintSystem> system)
    : folder_(std::move(outputFolder)),
      queue_(std::make_unique<PrintQueue>(system ? std::move(system) : std::make_unique<CupsPrintSystem>(), folder_)),
      writer_(std::make_unique<PdfPageWriter>())
{
    forcePdf_ = qEnvironmentVariable("MQ_FORCE_PDF") == QLatin1String("1");
    queue_->onOutcome = [this](const PrintQueue::Outcome &o) { onOutcome(o); };
    // What a run that was killed left: its PDFs, its spool folders and what is in
    // them (its pages, its copies of the queues' descriptions).
    PendingFile::removeLeftovers(folder_);
    const SpoolFolder::Rescue rescue = SpoolFolder::rescueKept(QDir::tempPath(), folder_);
    SpoolFolder::removeGone(QDir::tempPath());
    QString stillKept;
    if (!rescue.left.isEmpty())
        stillKept = QStringLiteral("上次退出时没有送到打印机的") + unsavedText(rescue.left.size(), rescue.why) +
                    QStringLiteral("\n请在这个文件夹所在的磁盘上腾出空间，然后重新启动程序：启动时程序再保存它们。");
    tellWhatTheLastEndSaved(rescue.saved, stillKept);
    tellWhatTheLastRunsLeft();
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
    QStringList files;
    for (const PrintQueue::Outcome &o : std::as_const(failures_))
        if (!o.savedPdf.isEmpty()) // one the disk refused is in unsaved_
            files << o.savedPdf;
    failures_.clear();
    files << saveOrKeepUnsaved();
    if (!files.isEmpty())
        UnsentNote(folder_).add(files);
}

QStringList QtPrinter::saveOrKeepUnsaved()
{
    QStringList saved, kept;
    QString why;
    for (const QString &page : std::exchange(unsaved_, {})) {
        if (!QFileInfo::exists(page))
            continue; // a page under way whose print server took it after all
        QString reason;
        const QString pdf = SpoolPage::saveInto(page, folder_, &reason);
        if (!pdf.isEmpty()) {
            saved << pdf;
            continue;
        }
        why = reason;
        const QString keptAs = SpoolFolder::keep(page);
        kept << (keptAs.isEmpty() ? page : keptAs);
    }
    if (!kept.isEmpty() && spool_) {
        // The folder outlives the program with them; the next start saves them.
        spool_->setAutoRemove(false);
        const QString text =
            QStringLiteral("穆桥快递打印：打印内容没有送到打印机，也没有能保存到“%1”：%2。\n"
                           "它们暂时留在：\n%3\n下次启动程序时再保存到那里（在那之前关机，它们可能丢失）。\n")
                .arg(QDir::toNativeSeparators(folder_), why, kept.join(QLatin1Char('\n')));
        std::fputs(text.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
    }
    return saved;
}

void QtPrinter::noteUnsaved(const QString &spoolFile)
{
    if (!unsaved_.contains(spoolFile))
        unsaved_ << spoolFile;
}

QString QtPrinter::unsavedText(int pages, const QString &why) const
{
    const QString what = pages == 1 ? QStringLiteral("打印内容") : QStringLiteral("%1页打印内容").arg(pages);
    return QStringLiteral("%1没有保存为PDF文件：不能写入文件夹“%2”，%3。")
        .arg(what, QDir::toNativeSeparators(folder_), why);
}

QString QtPrinter::unsavedNow(int pages, const QString &why) const
{
    return unsavedText(pages, why) +
           QStringLiteral("\n程序暂时保留着它们：请在这个文件夹所在的磁盘上腾出空间，退出程序时它们会保存到那里；"
                          "那时仍保存不了，下次启动程序时再保存。");
}

void QtPrinter::tellWhatTheLastEndSaved(const QStringList &rescued, const QString &stillKept)
{
    UnsentNote note(folder_);
    const QStringList files = note.take() + rescued;
    QStringList told;
    if (!files.isEmpty())
        told << QStringLiteral("上次退出时，打印内容没有送到打印机，已保存为 PDF：\n%1").arg(files.join(QLatin1Char('\n')));
    if (!stillKept.isEmpty())
        told << stillKept;
    if (!note.trouble().isEmpty())
        told << note.trouble();
    if (told.isEmpty())
        return;
    const QString text = told.join(QLatin1Char('\n'));
    QTimer::singleShot(0, queue_.get(), [this, text] { notify(text); });
}

void QtPrinter::tellAtNextStart(const QString &text)
{
    QDir().mkpath(folder_);
    if (!UnsentNote(folder_, UnsentNote::kRunsFileName).add({text}))
        qWarning().noquote() << text;
}

void QtPrinter::tellWhatTheLastRunsLeft()
{
    const QStringList lines = UnsentNote(folder_, UnsentNote::kRunsFileName).take();
    if (lines.isEmpty())
        return;
    QTimer::singleShot(0, queue_.get(), [this, text = lines.join(QLatin1Char('\n'))] { notify(text); });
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

} // namespace mq
