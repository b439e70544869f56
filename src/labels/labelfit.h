#pragma once
#include "labels/labelsheet.h"
#include <QFont>
#include <QList>
#include <QString>

namespace mq {

class Printer;

// Fits one printed label line into its room on the label (labelsheet::roomOf). A
// line too wide for its label is drawn smaller, down to 6 points; beyond that it
// wraps, at that size, onto further lines in the room below it, before the
// label's next line. Only when even the wrapped lines overflow that room does the
// size go lower, to the smallest size a user may type; no character is ever left out.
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
        double dy; // twips below the line's own position
    };
    struct Fit {
        double points;
        QList<Piece> pieces; // one, or the wrapped lines from the top
    };

    // `font` is the printer's font for the line at the size the user chose. A line
    // that fits, and an empty one, is one piece at that size.
    Fit fit(const QString &text, const QFont &font, const labelsheet::Room &room) const;

private:
    bool fitsAcross(const QFont &font, const QString &text, double width) const;

    const Printer &printer_;
};

} // namespace mq
