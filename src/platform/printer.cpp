/*
 * Keeps the state of a print job (page setup, cursor, page and job numbers) and turns text and
 * line requests into begin, draw and finish calls. A job or a further page begins only when
 * something is drawn, through ensureOutput(). A changed page setup ends the open job first, and
 * endDoc() also puts the setup back. Text is measured in twips, with an estimate when there is no
 * font database.
 */
#include "printer.h"
#include "fontalias.h"
#include "twips.h"
#include <QFontMetricsF>
#include <QGuiApplication>

namespace mq {

Printer::~Printer() = default;

void Printer::setOrientation(Orientation o)
{
    if (o == orientation_)
        return;
    endJob(); // each job has one page setup
    orientation_ = o;
    pageSetupChanged();
}

void Printer::setPageSize(double widthTwips, double heightTwips)
{
    if (widthTwips == pageW_ && heightTwips == pageH_)
        return;
    // Ended before the new size is stored, so finishJob() still sees the size its pages were drawn
    // for.
    endJob();
    pageW_ = widthTwips;
    pageH_ = heightTwips;
    pageSetupChanged();
}

void Printer::resetPageSize()
{
    setPageSize(0, 0);
}

double Printer::width() const
{
    const double w = hasCustomPageSize() ? pageW_ : defaultPageWidth();
    const double h = hasCustomPageSize() ? pageH_ : defaultPageHeight();
    // The size is held upright and swapped for landscape: 5000 by 8000 twips becomes 8000 wide and
    // 5000 high.
    return orientation_ == Orientation::Landscape ? h : w;
}

double Printer::height() const
{
    const double w = hasCustomPageSize() ? pageW_ : defaultPageWidth();
    const double h = hasCustomPageSize() ? pageH_ : defaultPageHeight();
    return orientation_ == Orientation::Landscape ? w : h;
}

void Printer::ensureOutput()
{
    if (!jobOpen_) {
        jobOpen_ = true;
        pagePending_ = false;
        page_ = 1;
        ++jobNumber_;
        // The first page comes with the job, so beginPage() is called only from page 2 on.
        beginJob();
    } else if (pagePending_) {
        pagePending_ = false;
        ++page_;
        beginPage();
    }
}

void Printer::print(const QString &text)
{
    const QFont font = resolvedFont();
    if (!text.isEmpty()) {
        ensureOutput();
        drawText(x_, y_, font, text);
    }
    // Empty text still moves down a line, but opens no job or page.
    x_ = 0;
    y_ += lineHeight(font);
}

void Printer::line(double x1, double y1, double x2, double y2)
{
    ensureOutput();
    drawLine(x1, y1, x2, y2);
    x_ = x2;
    y_ = y2;
}

// The job number keeps a window that closes late from ending a job begun after its own.
void Printer::windowClosed(int printedJob)
{
    if (!jobOpen_)
        putBackPageSetup(); // set, but nothing printed on it
    else if (printedJob == jobNumber_ && (jobEndsWithItsWindow() || hasOwnPageSetup()))
        endDoc();
}

void Printer::putBackPageSetup()
{
    if (!hasOwnPageSetup())
        return;
    // Set directly, not through the setters: both callers get here with no job open.
    orientation_ = Orientation::Portrait;
    pageW_ = pageH_ = 0;
    pageSetupChanged();
}

void Printer::newPage()
{
    // Without an open job the next output starts one on its first page anyway.
    if (jobOpen_ && !pagePending_) {
        // The next page waits for output, so two calls in a row make one page break.
        pagePending_ = true;
        finishPage();
    }
    x_ = 0;
    y_ = 0;
}

void Printer::endDoc()
{
    endJob();
    putBackPageSetup();
}

void Printer::endJob()
{
    if (!jobOpen_)
        return;
    finishJob();
    jobOpen_ = false;
    pagePending_ = false;
    page_ = 0;
    x_ = 0;
    y_ = 0;
}

void Printer::notify(const QString &text) const
{
    if (notice_)
        notice_(text);
    else
        qWarning("%s", qPrintable(text));
}

QFont Printer::resolvedFont() const
{
    return fontFor(fontName_, fontSize_, bold_);
}

QFont Printer::fontFor(const QString &name, double points, bool bold)
{
    QFont f(resolveFontFamily(name));
    // Qt takes only point sizes above 0.
    f.setPointSizeF(points > 0 ? points : 9);
    f.setBold(bold);
    return f;
}

namespace {

bool haveFontDatabase()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

// Measured on a large pixel size so that no screen resolution enters; the result
// is in twips of `font`'s point size.
constexpr int kEm = 1000;

QFontMetricsF bigMetrics(const QFont &font)
{
    QFont big(font);
    big.setPixelSize(kEm);
    return QFontMetricsF(big);
}

} // namespace

double Printer::lineHeight(const QFont &font) const
{
    // Estimate: 10 points give 10 * 1.2 * 20 = 240 twips.
    if (!haveFontDatabase())
        return font.pointSizeF() * 1.2 * kTwipsPerPoint;
    return bigMetrics(font).height() / kEm * font.pointSizeF() * kTwipsPerPoint;
}

QRectF Printer::inkBox(const QFont &font, const QString &text) const
{
    const double twipsPerEm = font.pointSizeF() * kTwipsPerPoint;
    if (!haveFontDatabase())
        return {0, 0, twipsPerEm * text.size(), lineHeight(font)};
    const QFontMetricsF metrics = bigMetrics(font);
    // Qt measures ink from the baseline; adding the ascent makes y count from the line's top.
    const QRectF ink = metrics.tightBoundingRect(text).translated(0, metrics.ascent());
    return {ink.x() / kEm * twipsPerEm, ink.y() / kEm * twipsPerEm, ink.width() / kEm * twipsPerEm,
            ink.height() / kEm * twipsPerEm};
}

} // namespace mq
