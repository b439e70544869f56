#pragma once
#include "labels/labelsheet.h"
#include <QFont>
#include <QList>
#include <QString>

namespace mq {

class Printer;

// Fits one printed label line into its room on the label (labelsheet::roomOf): its
// band, as wide as the label less its gaps and as tall as the distance to the
// label's next line (or its lower edge), so that no two lines of a label print on
// each other at any size. A line too wide or too tall for its band is drawn
// smaller, down to 6 points; beyond that it wraps, at that size, onto further
// lines within the band. Only when even the wrapped lines overflow the band does
// the size go lower, to the smallest size a user may type; a text the band cannot
// hold even there is cut after its last line that fits, which ends in "…".
// Text is measured and broken into lines by the printer that prints it, so the
// decision matches where its ink lands, and the preview asks the same printer.
class LabelFit {
public:
    explicit LabelFit(const Printer &printer) : printer_(printer) {}

    // Lines are shrunk to this size before they wrap. The smallest size at all is
    // the lowest the number rule lets a user type (fontPoints).
    static constexpr double kSmallest = 6;

    struct Piece {
        QString text;
        double dy; // whole twips below the line's own position, as the printer places it
    };
    struct Fit {
        double points;
        QList<Piece> pieces; // one, or the wrapped lines from the top
        bool cut = false;    // the band could not hold the whole text: the last piece ends in "…"
    };
    // What ends a cut line.
    static constexpr QChar kEllipsis{0x2026};

    // `font` is the printer's font for the line at the size the user chose. A line
    // that fits, and an empty one, is one piece at that size. Every piece lies
    // within the band: its dy plus the printer's line height is at most room.height.
    Fit fit(const QString &text, const QFont &font, const labelsheet::Room &room) const;

private:
    bool fitsAcross(const QFont &font, const QString &text, double width) const;
    // `lines` at the size of `font`, one under the other, as many as a band
    // `height` tall holds; cut when some are left out.
    Fit stacked(const QFont &font, const QStringList &lines, double height) const;
    // `line` shortened by whole characters until it, followed by kEllipsis, fits `width`.
    QString endedInEllipsis(const QFont &font, const QString &line, double width) const;

    const Printer &printer_;
};

} // namespace mq
