#pragma once
#include "labels/labelsheet.h"
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QPdfWriter;

namespace mq {

// Fits one printed label line into its room on the label (labelsheet::roomOf). A
// line too wide for its label is drawn smaller, down to 6 points; beyond that it
// wraps, at that size, onto further lines in the room below it, before the
// label's next line. Only when even the wrapped lines overflow that room does the
// size go lower, to the smallest size a user may type; no character is ever left out.
// Text is measured with the metrics of the printer layer's page renderer (the PDF
// device at its resolution), so the decision is the same whichever printer prints
// and matches where the ink lands.
class LabelFit {
public:
    LabelFit();
    ~LabelFit();
    LabelFit(const LabelFit &) = delete;
    LabelFit &operator=(const LabelFit &) = delete;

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

    // Advance width of a text and height of one line, in twips.
    double width(const QFont &font, const QString &text) const;
    double lineHeight(const QFont &font) const;

private:
    QStringList wrap(const QString &text, const QFont &font, double width) const;
    bool fitsAcross(const QFont &font, const QString &text, double width) const;

    std::unique_ptr<QPdfWriter> device_;
};

} // namespace mq
