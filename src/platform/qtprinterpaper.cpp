#include "qtprinter.h"
#include "printing/twips.h"
#include <QPrinter>

// QtPrinter: the printer the pages go to, what the print system says of it, and
// the paper the pages are drawn on.

namespace mq {

namespace {

// At the first print of a run the printer's status may still be on its way.
constexpr int kFirstStatusWaitMs = 1000;
// How long a page waits for the print system to say what it prints on now; one
// that hangs costs this once (then the question is still open and not repeated).
constexpr int kFreshStatusWaitMs = 200; // a local server answers in milliseconds

QSizeF a4Points()
{
    return QPageSize(QPageSize::A4).size(QPageSize::Point);
}

} // namespace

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

} // namespace mq
