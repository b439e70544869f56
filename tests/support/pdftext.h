#pragma once
#include <QList>
#include <QString>

// Words of a PDF with their boxes, as `pdftotext -bbox` reads them back.
namespace mq::test {

struct PdfWord {
    int page = 0; // 1-based
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0; // points from the page's top left
    QString text;
    double xTwips() const { return xMin * 20; }
    double yTwips() const { return yMin * 20; }
};

struct PdfPage {
    double width = 0, height = 0; // points
};

struct PdfText {
    QList<PdfPage> pages{};
    QList<PdfWord> words{};
    QString error{};
    const PdfWord *find(const QString &text) const;
};

PdfText readPdfWords(const QString &pdfPath);

} // namespace mq::test
