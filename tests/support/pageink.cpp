/*
 * Renders the first page of a file to a gray PNG with Ghostscript, scans the pixels for the box
 * around the dark ones and converts that box to points. Each failure returns early with `error`
 * set; a blank page sets it too, but by then `pagePt` is already filled in.
 */
#include "pageink.h"
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace mq::test {

namespace {

constexpr int kDotsPerInch = 144;
// At 144 dots per inch a dot is 0.5 pt, so measured edges fall on multiples of half a point.
constexpr double kPointsPerDot = 72.0 / kDotsPerInch;

} // namespace

PageInk inkOfFirstPage(const QString &file)
{
    PageInk ink;
    const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
    if (gs.isEmpty()) {
        ink.error = QStringLiteral("gs is not installed (Debian package ghostscript)");
        return ink;
    }
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("page.png"));
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(gs, {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"),
                 QStringLiteral("-sDEVICE=pnggray"), QStringLiteral("-r%1").arg(kDotsPerInch),
                 QStringLiteral("-dFirstPage=1"), QStringLiteral("-dLastPage=1"), QStringLiteral("-sOutputFile=") + png,
                 file});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ink.error = QStringLiteral("gs could not render %1: %2").arg(file, QString::fromLocal8Bit(p.readAll()));
        return ink;
    }
    const QImage image(png);
    if (image.isNull()) {
        ink.error = QStringLiteral("gs wrote no page for ") + file;
        return ink;
    }
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    // The box starts inside out: the first dark dot sets all four edges, and a page without one
    // leaves `right` at -1.
    int left = gray.width(), top = gray.height(), right = -1, bottom = -1;
    for (int y = 0; y < gray.height(); ++y) {
        const uchar *row = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x) {
            if (row[x] >= 128)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    ink.pagePt = QSizeF(gray.width(), gray.height()) * kPointsPerDot;
    if (right < 0) {
        ink.error = QStringLiteral("the page of %1 has no ink").arg(file);
        return ink;
    }
    // The dots on both edges belong to the ink, hence the + 1: dots 10 to 19 are 10 dots, 5 pt
    // wide.
    ink.inkPt = QRectF(left * kPointsPerDot, top * kPointsPerDot, (right - left + 1) * kPointsPerDot,
                       (bottom - top + 1) * kPointsPerDot);
    return ink;
}

} // namespace mq::test
