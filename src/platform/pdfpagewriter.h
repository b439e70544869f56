#pragma once
#include <QPageLayout>
#include <QPointF>
#include <QString>
#include <memory>

class QFont;
class QPainter;
class QPdfWriter;

namespace mq {

// Draws pages into one PDF file. Positions are twips from an origin that lies
// `originPt` points from the top left of the page (the printable area of the
// printer the file is meant for; none for a plain PDF).
class PdfPageWriter {
public:
    PdfPageWriter();
    ~PdfPageWriter();

    // False when the file cannot be written.
    bool open(const QString &path, const QPageLayout &layout, QPointF originPt, const QString &title);
    bool isOpen() const;
    QString path() const { return path_; }
    void newPage();
    void drawText(double x, double y, const QFont &font, const QString &text);
    void drawLine(double x1, double y1, double x2, double y2);
    // Finishes the file; false when it could not be written.
    bool close();

    // The resolution pages are drawn at, in dots per inch.
    static constexpr int kResolution = 1200;

private:
    double device(double twips) const;

    QString path_;
    QPointF origin_; // device units
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<QPainter> painter_;
};

} // namespace mq
