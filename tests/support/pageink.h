#pragma once
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace mq::test {

// Where the ink of a page lies, read by rendering the page with Ghostscript (a
// PDF file, or the PostScript a printer receives).
struct PageInk {
    QString error; // empty when the page could be read
    QSizeF pagePt; // the page's size in points
    QRectF inkPt;  // the smallest rectangle around every dark dot, points from the page's top left
};

// The first page of `file`.
PageInk inkOfFirstPage(const QString &file);

} // namespace mq::test
