#include "pdfpagewriter.h"
#include "pendingfile.h"
#include "printing/twips.h"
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

bool PdfPageWriter::open(const QString &path, const QPageLayout &layout, QPointF originPt, const QString &title,
                         bool spooled)
{
    abandon();
    path_ = path;
    error_.clear();
    file_ = std::make_unique<PendingFile>(path, !spooled, spooled ? PendingFile::Sync::Skip : PendingFile::Sync::ToDisk);
    if (!file_->open()) {
        error_ = file_->errorString();
        file_.reset();
        return false;
    }
    pdf_ = std::make_unique<QPdfWriter>(file_->device());
    pdf_->setResolution(kResolution);
    pdf_->setTitle(title);
    pdf_->setCreator(QStringLiteral("穆桥快递打印"));
    pdf_->setPageLayout(layout);
    origin_ = originPt * kResolution / 72.0;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(pdf_.get())) {
        error_ = failure();
        abandon();
        return false;
    }
    return true;
}

QString PdfPageWriter::failure() const
{
    return file_->healthy() ? QStringLiteral("无法生成 PDF") : file_->errorString();
}

bool PdfPageWriter::healthy() const
{
    return !file_ || file_->healthy();
}

void PdfPageWriter::abandon()
{
    if (file_ && !file_->healthy())
        error_ = failure(); // why it is given up
    if (painter_)
        painter_->end();
    painter_.reset();
    pdf_.reset();
    file_.reset(); // removes what was written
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
    bool ok = painter_ ? painter_->end() : false; // writes the rest of the file
    painter_.reset();
    pdf_.reset();
    if (!file_->healthy() || !ok || file_->bytesWritten() == 0) {
        error_ = failure();
        file_.reset();
        return false;
    }
    ok = file_->commit();
    if (!ok)
        error_ = file_->errorString();
    file_.reset();
    return ok;
}

} // namespace mq
