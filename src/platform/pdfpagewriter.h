#pragma once
#include "printing/twips.h"
#include <QPageLayout>
#include <QPointF>
#include <QString>
#include <memory>

class QFont;
class QPainter;
class QPdfWriter;

namespace mq {

class PendingFile;

// Draws pages into one PDF file. Positions are twips from an origin that lies
// `originPt` points from the top left of the page (the printable area of the
// printer the file is meant for; none for a plain PDF).
//
// The file is written whole (PendingFile): under a temporary name until close()
// completes it, so a failed or killed run never leaves a broken PDF under its name.
// A write the disk refuses is seen as it happens (healthy()).
class PdfPageWriter {
public:
    PdfPageWriter();
    ~PdfPageWriter();

    // False when the file cannot be written (errorString() says why).
    // `spooled`: the file lies in the print spool, which goes with the program's
    // run; it is not noted among the leftovers to clean at the next start, nor
    // waited on until it is on the disk (the print server reads it at once).
    bool open(const QString &path, const QPageLayout &layout, QPointF originPt, const QString &title,
              bool spooled = false);
    bool isOpen() const;
    QString path() const { return path_; }
    void newPage();
    void drawText(double x, double y, const QFont &font, const QString &text);
    void drawLine(double x1, double y1, double x2, double y2);
    // False once a write of the open file failed: what is drawn from then on is lost.
    bool healthy() const;
    // Finishes the file and puts it under its name; false when it could not be
    // written (no file is left then; errorString() says why).
    bool close();
    // Gives up the open file: nothing is left of it.
    void abandon();
    // The reason of the last failure, in Chinese.
    QString errorString() const { return error_; }

    // The resolution pages are drawn at, in dots per inch.
    static constexpr int kResolution = kPdfResolution;

private:
    double device(double twips) const;
    // Why the open file failed: the disk's reason, else the PDF writer's.
    QString failure() const;

    QString path_;
    QString error_;
    std::unique_ptr<PendingFile> file_;
    QPointF origin_; // device units
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<QPainter> painter_;
};

} // namespace mq
