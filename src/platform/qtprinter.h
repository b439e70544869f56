#pragma once
#include "printing/printer.h"
#include "printqueue.h"
#include <QDeadlineTimer>
#include <QMarginsF>
#include <QPageSize>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

class QEventLoop;
class QPrinter;
class QTemporaryDir;

namespace mq {

class PdfPageWriter;

// The real printer. Every page is drawn into a PDF file by one renderer.
// - With a system printer, each finished page is a print job of its own, handed
//   to the print system at once (the pages of a run: one job of them all, handed
//   over when the run's job ends), off the GUI thread, titled with the caption of
//   the window that printed it (jobTitle()), to the chosen printer or else to the
//   default one of that moment. A page the window does not size is the printer's own default
//   paper (A4 where it does not say), the origin the top left of the area the
//   printer can print on; the job asks for the paper as drawn, never turned. A
//   page the print system refuses or cannot take goes to a PDF file in
//   outputFolder, and the user is told; pages program end had to save are named
//   at the next start. A page that folder's disk refuses is told as not saved,
//   with why, and stays in the spool: the end saves it, or keeps it there for the
//   next start, which saves it and names it (SpoolFolder::rescueKept()).
// - Without one (none installed, the print service unreachable, or MQ_FORCE_PDF=1),
//   each logical job is one PDF file in outputFolder with zero margins; the first
//   such job printed outside a run tells the user where the files go (not when
//   forced). A run's job is told at the run's end, every time, as one that
//   reached no printer (awaitHandOver()).
class QtPrinter : public Printer {
public:
    explicit QtPrinter(QString outputFolder, std::unique_ptr<PrintSystem> system = nullptr);
    ~QtPrinter() override; // shutdown()

    double scaleHeight() const override;
    QString deviceName() const override;
    // PDF: the whole page; a printer: the page less the margins of its paper.
    QSizeF printableSize() const override;
    // PDF: none; a printer: the margins of its paper.
    QMarginsF unprintableMargins() const override;

    // In the output folder's note of interrupted runs, named at the next start;
    // where that note cannot be written, on standard error.
    void tellAtNextStart(const QString &text) override;

    bool toPdf() const;
    // Path of the PDF file of the open job or, after endDoc(), of the last one.
    QString lastPdfPath() const { return lastPdf_; }
    // Chooses a system printer by name; an empty name goes back to the default.
    void setSystemPrinterName(const QString &name);
    // Forces PDF output (tests, machines without a print system).
    void setForcePdf(bool on) { forcePdf_ = on; }
    // The printer object the print dialog edits, and taking over what was chosen there.
    QPrinter &qprinter();
    void adoptDialogChoice();
    // Asks the print system about the printer now, in the background.
    void refreshStatus();
    PrintQueue &queue() { return *queue_; }
    // What the print system last said of the printer jobs go to (it is never
    // asked on this thread but the first time, briefly).
    PrinterStatus status() const { return printerStatus(); }
    // Program end: ends the open job and waits a few seconds at most for pages
    // still on their way; what does not reach the printer is saved as PDF.
    void shutdown();

    // A job to a PDF file: taken unless the file was lost; one written for want
    // of a printer (not forced) is not taken, and the failure names its file and
    // folder. A job to a printer: waits for the print system's answer to every
    // page of the job last ended, at most the queue's patience for its last page
    // and a little more (the queue gives up on a server that hangs within its
    // patience and saves the page), running the event loop without user input
    // unless `wait` asks whether to leave. Left: the pages not begun are taken out
    // of the queue and saved, the one being handed over is copied, all as PDF
    // files in the output folder now, and the failure names them; what the print
    // system answers later about them is told no more, and saves no second copy.
    // The program's end during the wait: nothing is returned to tell; the pages
    // still on their way are saved at its end and named at the next start.
    // A failure returned here is the one the notice handler would have told, and
    // it no longer is.
    HandOver awaitHandOver(const HandOverWait &wait = {}) override;

protected:
    void beginJob() override;
    void beginPage() override;
    void finishPage() override;
    void runEnded() override;
    void drawText(double x, double y, const QFont &font, const QString &text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void finishJob() override;
    double defaultPageWidth() const override;
    double defaultPageHeight() const override;
    bool jobEndsWithItsWindow() const override { return jobToPdf_; }

private:
    PrinterStatus printerStatus() const;
    void askStatusNow();
    QSizeF printerPaperPt() const;
    QMarginsF printerMarginsPt() const;
    QSizeF paperAsSetPt() const;
    QString defaultMediaAsDrawn() const;
    void tellWhatTheLastEndSaved(const QStringList &rescued, const QString &stillKept);
    // "…没有保存为PDF文件：不能写入文件夹…，<why>。"; with what the user can do
    // while the program still holds the pages.
    QString unsavedText(int pages, const QString &why) const;
    QString unsavedNow(int pages, const QString &why) const;
    void noteUnsaved(const QString &spoolFile);
    QStringList saveOrKeepUnsaved();
    void tellWhatTheLastRunsLeft();
    void openPage();
    void submitPage();
    void finishPdf();
    void onOutcome(const PrintQueue::Outcome &o);
    bool unanswered(const QList<quint64> &pages) const;
    void reportFailures();
    QString failureText(const QList<PrintQueue::Outcome> &failed) const;
    static QString printerNamed(const QString &name);
    void tellPdfFolderOnce();
    QString noPrinterReason() const;
    QString noPrinterText(const QString &why, const QString &pdf) const;
    QList<quint64> unansweredOf(const QList<quint64> &pages) const;
    QString leftText(const QList<PrintQueue::Left> &left) const;
    void tellPdfLost();
    void tellPageLost(const QString &file);
    QString titleNow() const;

    QString folder_;
    QString printerName_;
    bool forcePdf_ = false;
    std::unique_ptr<PrintQueue> queue_;
    std::unique_ptr<PdfPageWriter> writer_;
    std::unique_ptr<QTemporaryDir> spool_;
    std::unique_ptr<QPrinter> dialogPrinter_;
    QPageSize dialogPaper_;
    QMarginsF dialogMarginsPt_;
    bool jobToPdf_ = false;
    bool pageHeld_ = false; // the open spool file's last page is finished and waits for the rest of its run
    QString jobPrinter_;
    QString lastPdf_;
    bool toldPdfFolder_ = false;
    // Why the open job, and the message that the job last ended, went to a PDF
    // file for want of a printer (empty: it did not, or the user chose PDF).
    QString jobNoPrinter_, endedNoPrinter_;
    bool jobLostTold_ = false;
    bool toldPaperUnknown_ = false;
    bool toldStopped_ = false;
    mutable bool waitedForStatus_ = false;
    bool shutDown_ = false;
    QList<PrintQueue::Outcome> failures_; // not yet told
    // Pages that reached no printer and that the output folder's disk refused: still
    // in the spool, saved at the end (or kept for the next start).
    QStringList unsaved_;
    // The pages handed to the queue for the open job and for the job last ended,
    // whether one of them failed, and by when the queue has an outcome for each.
    QList<quint64> jobPages_, endedPages_;
    bool jobFailed_ = false, endedFailed_ = false;
    QDeadlineTimer pageAnswerBy_, endedAnswerBy_;
    QSet<quint64> unanswered_; // handed to the queue, no outcome yet
    QSet<quint64> toldAhead_;  // no outcome yet when awaitHandOver() gave up on them and told why
    QSet<quint64> toldUnsaved_; // of those, the ones it told as not saved (the disk refused the copy)
    // While awaitHandOver() waits: its loop, and the failures of the pages it
    // waits for, which it tells instead of the notice handler.
    QEventLoop *handOverWait_ = nullptr;
    QList<PrintQueue::Outcome> handOverFailures_;
};

} // namespace mq
