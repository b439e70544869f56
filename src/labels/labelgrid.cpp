#include "labels/labelgrid.h"
#include "labels/fittedlineview.h"
#include "printing/fontalias.h"
#include "ui/formwindow.h"
#include <QLineEdit>
#include <array>
#include <cstdlib>

namespace mq {

namespace {

using labelsheet::kLabels;
using labelsheet::Line;

// On screen: each column's left edge, the top of row 1, the distance between
// rows and between a label's boxes, and the boxes' height and widths by line.
constexpr int kLeft[labelsheet::kColumns] = {240, 3720, 7200};
constexpr int kTop = 120;
constexpr int kRowStep = 1080;
constexpr int kLineStep = 240;
constexpr int kHeight = 270;
constexpr int kWidth[4] = {735, 3375, 2775, 1335};

// Four boxes are wider or narrower than their line's width.
int cellWidth(int label, Line line)
{
    const struct {
        int label;
        Line line;
        int width;
    } odd[] = {{6, Line::Address, 3255}, {8, Line::PostCode, 1695}, {14, Line::PostCode, 2175}, {26, Line::PostCode, 975}};
    for (const auto &o : odd)
        if (o.label == label && o.line == line)
            return o.width;
    return kWidth[static_cast<int>(line)];
}

// The names of the 120 boxes and five lines, kept for the control table's pointers.
const std::vector<QByteArray> &controlNames()
{
    static const std::vector<QByteArray> names = [] {
        std::vector<QByteArray> n;
        for (int k = 1; k <= kLabels; ++k)
            for (Line line : labelsheet::kLines)
                n.push_back(labelsheet::cellBox(k, line).toLatin1());
        for (int i = 1; i <= 5; ++i)
            n.push_back(QByteArray("Line") + QByteArray::number(i));
        return n;
    }();
    return names;
}

} // namespace

void LabelGrid::addControls(std::vector<ControlSpec> &table)
{
    const std::vector<QByteArray> &names = controlNames();
    std::size_t i = 0;
    for (int k = 1; k <= kLabels; ++k) {
        const int left = kLeft[labelsheet::columnOf(k) - 1];
        const int top = kTop + kRowStep * (labelsheet::rowOf(k) - 1);
        for (Line line : labelsheet::kLines)
            table.push_back({Kind::TextBox, names[i++].constData(), {}, left,
                             top + kLineStep * static_cast<int>(line), cellWidth(k, line), kHeight});
    }
    // The frame round the grid and the line between its first two rows.
    const struct {
        int x1, y1, x2, y2;
    } frame[] = {{120, 120, 120, 10920}, {120, 120, 10680, 120}, {120, 10920, 10680, 10920},
                 {10680, 120, 10680, 10920}, {120, 1140, 10680, 1140}};
    for (const auto &f : frame)
        table.push_back({Kind::Line, names[i++].constData(), {}, std::min(f.x1, f.x2), std::min(f.y1, f.y2),
                         std::abs(f.x2 - f.x1), std::abs(f.y2 - f.y1)});
}

void LabelGrid::setLine(int label, Line line, const QString &text, Overlay overlay)
{
    window_.setText(labelsheet::cellBox(label, line), text);
    if (QLineEdit *b = window_.box(labelsheet::cellBox(label, line))) {
        b->setCursorPosition(0);
        if (FittedLineView *v = overlay == Overlay::Hide ? FittedLineView::find(b) : nullptr)
            v->hide();
    }
}

void LabelGrid::write(int label, const Label &lines)
{
    // A run shows each written line fitted at once (showFitted), before anything is
    // painted: hiding its view in between would only cost a hide and a show per line.
    const std::array<const QString *, 4> texts{&lines.postCode, &lines.address, &lines.company, &lines.contact};
    for (Line line : labelsheet::kLines)
        setLine(label, line, *texts[static_cast<std::size_t>(line)], Overlay::Keep);
}

void LabelGrid::showFitted(int label, Line line, const QFont &font, const LabelFit::Fit &fit)
{
    if (QLineEdit *b = window_.box(labelsheet::cellBox(label, line)))
        FittedLineView::over(b)->showFit(font, fit);
}

QString LabelGrid::text(int label, Line line) const
{
    return window_.text(labelsheet::cellBox(label, line));
}

void LabelGrid::clearLabel(int label)
{
    for (Line line : labelsheet::kLines)
        setLine(label, line, QString());
}

void LabelGrid::clearAfter(int label)
{
    const int row = labelsheet::rowOf(label);
    for (int k = label + 1; k <= row * labelsheet::kColumns; ++k)
        clearLabel(k);
    if (row < labelsheet::kRows)
        clearRowsFrom(row + 1);
}

void LabelGrid::clearRowsFrom(int row)
{
    for (int k = (row - 1) * labelsheet::kColumns + 1; k <= kLabels; ++k)
        clearLabel(k);
}

void LabelGrid::restyle(const std::function<void(QFont &)> &change)
{
    for (int k = 1; k <= kLabels; ++k)
        for (Line line : labelsheet::kLines)
            if (QLineEdit *b = window_.box(labelsheet::cellBox(k, line))) {
                QFont f = b->font();
                change(f);
                b->setFont(f);
                if (FittedLineView *v = FittedLineView::find(b))
                    v->hide();
            }
}

void LabelGrid::applyFontSize(double points)
{
    restyle([points](QFont &f) { f.setPointSizeF(points); });
}

void LabelGrid::applyFontName(const QString &face)
{
    const QString family = resolveFontFamily(face);
    restyle([&family](QFont &f) { f.setFamily(family); });
}

} // namespace mq
