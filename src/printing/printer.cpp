#include "printing/printer.h"
#include "printing/fontalias.h"
#include "printing/fontmeasure.h"
#include "printing/textrules.h"
#include "printing/twips.h"
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <unordered_map>

namespace mq {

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
        jobLost_ = false;
        pagePending_ = false;
        page_ = 1;
        ++jobNumber_;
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
    orientation_ = Orientation::Portrait;
    pageW_ = pageH_ = 0;
    pageSetupChanged();
}

void Printer::newPage()
{
    // Without an open job the next output starts one on its first page anyway.
    if (jobOpen_ && !pagePending_) {
        pagePending_ = true;
        finishPage();
    }
    x_ = 0;
    y_ = 0;
}

void Printer::endRun()
{
    if (runs_ == 0 || --runs_ > 0)
        return;
    runEnded();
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

void Printer::tellAtNextStart(const QString &text)
{
    qWarning("%s", qPrintable(text));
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
    return fontFor(fontName_, fontSize_, bold_, stretch_);
}

QFont Printer::fontFor(const QString &name, double points, bool bold, int stretch)
{
    QFont f(resolveFontFamily(name));
    f.setPointSizeF(points > 0 ? points : 9);
    f.setBold(bold);
    // Set only away from 100: a font at its normal width stays the very font it
    // was, with the metrics kept for it.
    if (stretch != 100)
        f.setStretch(std::clamp(stretch, 1, 4000));
    return f;
}

namespace {

bool haveFontDatabase()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

// The share of its normal width `font` prints at (a font without a stretch set: 1).
double widthFactor(const QFont &font)
{
    const int stretch = font.stretch();
    return stretch == QFont::AnyStretch ? 1.0 : stretch / 100.0;
}

// Fonts whose metrics a printer keeps; past that it starts afresh.
constexpr std::size_t kKeptFonts = 256;

struct FontHash {
    std::size_t operator()(const QFont &f) const noexcept { return qHash(f); }
};

} // namespace

struct Printer::Measures {
    // The device pages are drawn on, at its resolution: every printer measures
    // alike, so a decision taken on text is the same whichever printer prints.
    QPdfWriter device{QString()};
    std::unordered_map<QFont, std::unique_ptr<FontMeasure>, FontHash> byFont;
    QFont lastFont;
    FontMeasure *last = nullptr; // of lastFont: lines in a row are mostly in one font
};

Printer::Printer() = default;
Printer::~Printer() = default;

FontMeasure &Printer::measure(const QFont &font) const
{
    if (!measures_) {
        measures_ = std::make_shared<Measures>();
        measures_->device.setResolution(kPdfResolution);
    }
    Measures &m = *measures_;
    if (m.last && font == m.lastFont)
        return *m.last;
    auto it = m.byFont.find(font);
    if (it == m.byFont.end()) {
        if (m.byFont.size() >= kKeptFonts)
            m.byFont.clear();
        it = m.byFont.emplace(font, std::make_unique<FontMeasure>(font, &m.device, kTwipsPerInch,
                                                                  kPdfResolution))
                 .first;
    }
    m.lastFont = font;
    m.last = it->second.get();
    return *m.last;
}

double Printer::lineHeight(const QFont &font) const
{
    if (!haveFontDatabase())
        return font.pointSizeF() * 1.2 * kTwipsPerPoint;
    return measure(font).lineHeight();
}

double Printer::textWidth(const QFont &font, const QString &text) const
{
    if (!haveFontDatabase())
        return font.pointSizeF() * kTwipsPerPoint * widthFactor(font) * charLength(text);
    return measure(font).width(text);
}

QRectF Printer::inkBox(const QFont &font, const QString &text) const
{
    if (!haveFontDatabase())
        return {0, 0, textWidth(font, text), lineHeight(font)};
    return measure(font).inkBox(text);
}

QStringList Printer::wrapLines(const QFont &font, const QString &text, double widthTwips) const
{
    if (haveFontDatabase())
        return measure(font).wrap(text, widthTwips);
    // As many whole characters as the width holds, at least one, a line.
    const qsizetype across =
        std::max<qsizetype>(1, qsizetype(widthTwips / (font.pointSizeF() * kTwipsPerPoint * widthFactor(font))));
    QStringList lines;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0, count = 0;
    while (graphemes.toNextBoundary() > 0)
        if (++count == across || graphemes.position() == text.size()) {
            lines << text.mid(from, graphemes.position() - from);
            from = graphemes.position();
            count = 0;
        }
    return lines;
}

} // namespace mq
