#include "qtprinter.h"
#include "twips.h"
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <QtDebug>

namespace mq {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kLineWidthPoints = 0.5;

double twipsFromMillimetres(double mm) { return mm * kTwipsPerInch / kMillimetresPerInch; }

} // namespace

QtPrinter::QtPrinter(QString outputFolder)
    : folder_(std::move(outputFolder)), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    forcePdf_ = qEnvironmentVariable("MQ_FORCE_PDF") == QLatin1String("1");
}

QtPrinter::~QtPrinter()
{
    endDoc(); // program end ends the open job
}

QString QtPrinter::systemPrinterName() const
{
    if (!printerName_.isEmpty()) {
        const QPrinterInfo chosen = QPrinterInfo::printerInfo(printerName_);
        if (!chosen.isNull())
            return chosen.printerName();
    }
    const QPrinterInfo def = QPrinterInfo::defaultPrinter();
    return def.isNull() ? QString() : def.printerName();
}

bool QtPrinter::toPdf() const
{
    return forcePdf_ || systemPrinterName().isEmpty();
}

QString QtPrinter::deviceName() const
{
    return toPdf() ? QStringLiteral("PDF") : systemPrinterName();
}

void QtPrinter::setSystemPrinterName(const QString &name)
{
    if (name == printerName_)
        return;
    endDoc(); // a job goes to one device
    printerName_ = name;
}

QPrinter &QtPrinter::qprinter()
{
    if (!jobOpen())
        configure(*printer_);
    return *printer_;
}

QPageSize QtPrinter::nativePageSize() const
{
    if (customSizeApplied_) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(systemPrinterName());
        if (!info.isNull() && info.defaultPageSize().isValid())
            return info.defaultPageSize();
        return QPageSize(QPageSize::A4);
    }
    return printer_->pageLayout().pageSize(); // the printer's own, or the print dialog's choice
}

void QtPrinter::configure(QPrinter &p) const
{
    const bool pdf = toPdf();
    if (pdf) {
        p.setOutputFormat(QPrinter::PdfFormat);
    } else {
        p.setOutputFormat(QPrinter::NativeFormat);
        p.setPrinterName(systemPrinterName());
    }

    // The size as set, before the orientation turns it.
    const bool landscape = orientation() == Orientation::Landscape;
    QPageSize size;
    if (hasCustomPageSize()) {
        const double w = landscape ? height() : width();
        const double h = landscape ? width() : height();
        size = QPageSize(QSizeF(w / kTwipsPerPoint, h / kTwipsPerPoint), QPageSize::Point);
    } else {
        size = pdf ? QPageSize(QPageSize::A4) : nativePageSize();
    }
    p.setPageSize(size);
    customSizeApplied_ = hasCustomPageSize();
    p.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);

    if (pdf) {
        // Zero margins: the printable area is the whole page.
        p.setFullPage(true);
        p.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    } else {
        // The origin is the top left of the area the printer can print on.
        p.setFullPage(false);
        p.setPageMargins(p.pageLayout().minimumMargins(), p.pageLayout().units());
    }
}

double QtPrinter::defaultPageWidth() const
{
    const QPageSize size = toPdf() ? QPageSize(QPageSize::A4) : nativePageSize();
    return twipsFromMillimetres(size.size(QPageSize::Millimeter).width());
}

double QtPrinter::defaultPageHeight() const
{
    const QPageSize size = toPdf() ? QPageSize(QPageSize::A4) : nativePageSize();
    return twipsFromMillimetres(size.size(QPageSize::Millimeter).height());
}

double QtPrinter::scaleHeight() const
{
    if (toPdf())
        return height(); // the whole page
    if (!jobOpen())
        configure(*printer_);
    return printer_->pageLayout().paintRect(QPageLayout::Point).height() * kTwipsPerPoint;
}

QString QtPrinter::nextPdfPath()
{
    const QDir dir(folder_);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path;
    do {
        path = dir.filePath(QStringLiteral("打印-%1-%2.pdf").arg(stamp).arg(++jobCounter_));
    } while (QFileInfo::exists(path));
    return path;
}

void QtPrinter::startPainter()
{
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        qWarning() << "cannot start printing on" << deviceName() << printer_->outputFileName();
        painter_.reset();
    }
}

void QtPrinter::endPainter()
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

void QtPrinter::beginJob()
{
    configure(*printer_);
    jobToPdf_ = toPdf();
    if (jobToPdf_) {
        QDir().mkpath(folder_);
        lastPdf_ = nextPdfPath();
        printer_->setOutputFileName(lastPdf_);
    } else {
        printer_->setOutputFileName(QString());
    }
    startPainter();
}

void QtPrinter::beginPage()
{
    if (jobToPdf_) {
        if (painter_)
            printer_->newPage();
    } else {
        // The finished page leaves as a job of its own, so the paper comes out now.
        endPainter();
        startPainter();
    }
}

void QtPrinter::finishJob()
{
    endPainter();
}

double QtPrinter::deviceUnits(double twips) const
{
    return twips * printer_->resolution() / kTwipsPerInch;
}

void QtPrinter::drawText(double x, double y, const QFont &font, const QString &text)
{
    if (!painter_)
        return;
    painter_->setFont(font);
    const QFontMetricsF metrics(font, printer_.get());
    painter_->drawText(QPointF(deviceUnits(x), deviceUnits(y) + metrics.ascent()), text);
}

void QtPrinter::drawLine(double x1, double y1, double x2, double y2)
{
    if (!painter_)
        return;
    QPen pen(Qt::black);
    pen.setWidthF(deviceUnits(kLineWidthPoints * kTwipsPerPoint));
    painter_->setPen(pen);
    painter_->drawLine(QPointF(deviceUnits(x1), deviceUnits(y1)), QPointF(deviceUnits(x2), deviceUnits(y2)));
}

double QtPrinter::lineHeight(const QFont &font) const
{
    const QFontMetricsF metrics(font, printer_.get());
    return metrics.height() * kTwipsPerInch / printer_->resolution();
}

} // namespace mq
