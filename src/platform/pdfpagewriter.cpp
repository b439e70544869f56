#include "pdfpagewriter.h"
#include "twips.h"
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

namespace mq {

namespace {
constexpr double kLineWidthPoints = 0.5;
}

PdfPageWriter::PdfPageWriter() = default;

PdfPageWriter::~PdfPageWriter()
{
    close();
}

bool PdfPageWriter::open(const QString &path, const QPageLayout &layout, QPointF originPt, const QString &title)
{
    close();
    path_ = path;
    pdf_ = std::make_unique<QPdfWriter>(path);
    pdf_->setResolution(kResolution);
    pdf_->setTitle(title);
    pdf_->setCreator(QStringLiteral("穆桥快递打印"));
    pdf_->setPageLayout(layout);
    origin_ = originPt * kResolution / 72.0;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(pdf_.get())) {
        painter_.reset();
        pdf_.reset();
        return false;
    }
    return true;
}

bool PdfPageWriter::isOpen() const
{
    return painter_ != nullptr;
}

void PdfPageWriter::newPage()
{
    if (pdf_)
        pdf_->newPage();
}

double PdfPageWriter::device(double twips) const
{
    return twips * kResolution / kTwipsPerInch;
}

void PdfPageWriter::drawText(double x, double y, const QFont &font, const QString &text)
{
    if (!painter_)
        return;
    painter_->setFont(font);
    const QFontMetricsF metrics(font, pdf_.get());
    painter_->drawText(origin_ + QPointF(device(x), device(y) + metrics.ascent()), text);
}

void PdfPageWriter::drawLine(double x1, double y1, double x2, double y2)
{
    if (!painter_)
        return;
    QPen pen(Qt::black);
    pen.setWidthF(device(kLineWidthPoints * kTwipsPerPoint));
    painter_->setPen(pen);
    painter_->drawLine(origin_ + QPointF(device(x1), device(y1)), origin_ + QPointF(device(x2), device(y2)));
}

bool PdfPageWriter::close()
{
    if (!pdf_)
        return true;
    bool ok = painter_ ? painter_->end() : false;
    painter_.reset();
    pdf_.reset(); // closes the file
    ok = ok && QFileInfo(path_).size() > 0;
    return ok;
}

} // namespace mq
