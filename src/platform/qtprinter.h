#pragma once
#include "printing/printer.h"
#include "printqueue.h"
#include <QMarginsF>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <memory>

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
//   at the next start.
// - Without one (none installed, the print service unreachable, or MQ_FORCE_PDF=1),
//   each logical job is one PDF file in outputFolder with zero margins; the first
//   such job of a run tells the user where the files go (not when forced).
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
    void tellWhatTheLastEndSaved();
    void openPage();
    void submitPage();
    void onOutcome(const PrintQueue::Outcome &o);
    void reportFailures();
    void tellPdfFolderOnce();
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
    bool jobLostTold_ = false;
    bool toldPaperUnknown_ = false;
    bool toldStopped_ = false;
    mutable bool waitedForStatus_ = false;
    bool shutDown_ = false;
    QList<PrintQueue::Outcome> failures_; // not yet told
};

} // namespace mq
