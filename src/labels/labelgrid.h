#pragma once
#include "labels/labelfit.h"
#include "labels/labelsheet.h"
#include "ui/controlspec.h"
#include <QString>
#include <functional>
#include <vector>

class QFont;

namespace mq {

class FormWindow;

// The on-screen picture of one sheet: 30 labels of four boxes each, Text11 to
// Text130 (label k in Text(4k+7) .. Text(4k+10)), laid out three across and ten
// down like the printed sheet, inside a frame of five lines.
class LabelGrid {
public:
    explicit LabelGrid(FormWindow &window) : window_(window) {}

    // The rows of the window's control table for the 120 boxes and the frame.
    static void addControls(std::vector<ControlSpec> &table);

    // The four lines of a customer, as a label shows and prints them.
    struct Label {
        QString postCode, address, company, contact;
    };
    // Writes the four lines, each box showing its text from the start. The label's
    // fitted picture stays until showFitted() gives the new one, as a run does for
    // every line it writes before anything is painted.
    void write(int label, const Label &lines);
    QString text(int label, labelsheet::Line line) const;

    // Shows a line of a label as it prints: in the print's `font` at the fitted
    // size, wrapped where the print wraps it (FittedLineView). The box keeps the
    // whole text; the picture goes when the label is emptied and when the grid is
    // restyled.
    void showFitted(int label, labelsheet::Line line, const QFont &font, const LabelFit::Fit &fit);

    // Empties the labels after `label` on the sheet: the rest of its row, then
    // every row below it.
    void clearAfter(int label);
    // Empties every box of rows `row` to 10.
    void clearRowsFrom(int row);

    // Screen only: every box of the grid gets the size or the face, and shows its
    // own text again.
    void applyFontSize(double points);
    void applyFontName(const QString &face);

private:
    void clearLabel(int label);
    enum class Overlay { Hide, Keep };
    void setLine(int label, labelsheet::Line line, const QString &text, Overlay overlay = Overlay::Hide);
    void restyle(const std::function<void(QFont &)> &change);

    FormWindow &window_;
};

} // namespace mq
