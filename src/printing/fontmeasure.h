#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPaintDevice;

namespace mq {

// Text in one font measured on one device, in twips, the metrics kept for the next
// question. A width once measured is remembered (a bounded number of texts), so a
// text asked about again, as the preview and the print of the same lines do, is
// not laid out twice. Twips are units × twipsMul / twipsDiv.
class FontMeasure {
public:
    FontMeasure(const QFont &font, const QPaintDevice *device, double twipsMul, double twipsDiv);

    double lineHeight() const { return twips(metrics_.height()); }
    // Advance width of `text` as one line.
    double width(const QString &text) const;
    // The box the ink of `text` covers, its top-left corner at (0, 0).
    QRectF inkBox(const QString &text) const;
    // The lines `text` breaks into where each may be `widthTwips` wide: at
    // line-break opportunities; a word wider than that breaks between graphemes; a
    // grapheme wider still stands alone; blanks at a line's end take no room. Each
    // line keeps its own blanks, so the lines joined give `text` again.
    QStringList wrap(const QString &text, double widthTwips) const;

private:
    double twips(double units) const { return units * mul_ / div_; }

    QFont font_;
    const QPaintDevice *device_;
    QFontMetricsF metrics_;
    double mul_, div_;
    mutable QHash<QString, double> widths_;
};

} // namespace mq
