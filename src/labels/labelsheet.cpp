#include "labels/labelsheet.h"
#include "printing/numberrule.h"
#include "printing/twips.h"
#include <QPageSize>
#include <QSizeF>

namespace mq::labelsheet {

namespace {

// The left edge of each column's text; the contact line is indented under it.
constexpr double kColumnX[kColumns] = {300, 4100, 7900};
constexpr double kContactIndent = 1050;
// The top of row 1's post code, the distance between rows and each line's drop.
constexpr double kFirstRowY = 200;
constexpr double kRowStep = 1550;
constexpr double kLineDrop[4] = {0, 350, 700, 1050};

// The cut lines: the sheet's left and top edge, the line under row 1 and each
// column's right edge.
constexpr double kLeftEdge = 200;
constexpr double kTopEdge = 200;
constexpr double kUnderFirstRow = 1650;
constexpr double kColumnRight[kColumns] = {4000, 7800, 12000};

double underRow(int row)
{
    return kUnderFirstRow + kRowStep * (row - 1);
}

// The sheet count: at least one sheet, at most the run's 16-bit sheet counter.
const NumberKind kSheetCount{1, 32767, -1, std::nullopt, "张"};

} // namespace

int rowOf(int label)
{
    return (label - 1) / kColumns + 1;
}

int columnOf(int label)
{
    return (label - 1) % kColumns + 1;
}

QString cellBox(int label, Line line)
{
    return QStringLiteral("Text%1").arg(4 * label + 7 + static_cast<int>(line));
}

Point linePosition(int label, Line line)
{
    const int i = static_cast<int>(line);
    const double x = kColumnX[columnOf(label) - 1] + (line == Line::Contact ? kContactIndent : 0);
    return {x, kFirstRowY + kRowStep * (rowOf(label) - 1) + kLineDrop[i]};
}

CutLines cutLinesAfter(int label)
{
    const int row = rowOf(label), column = columnOf(label);
    const double firstGap = kColumnRight[0], secondGap = kColumnRight[1];
    CutLines c{};
    c.lines[0] = {{kLeftEdge, underRow(row)}, {kColumnRight[column - 1], underRow(row)}};
    c.lines[1] = {{firstGap, kTopEdge}, {firstGap, underRow(row)}};
    c.count = 2;
    if (label > 1)
        c.lines[c.count++] = {{secondGap, kTopEdge}, {secondGap, underRow(column == 1 ? row - 1 : row)}};
    return c;
}

double rightEdgeOf(int label)
{
    return kColumnRight[columnOf(label) - 1];
}

Room roomOf(int label, Line line)
{
    const Point at = linePosition(label, line);
    const int i = static_cast<int>(line);
    const bool last = line == Line::Contact;
    const double height = last ? underRow(rowOf(label)) - at.y : kLineDrop[i + 1] - kLineDrop[i];
    return {rightEdgeOf(label) - kTextGap - at.x, height, last};
}

std::optional<double> sheetCountOf(const QString &text)
{
    return typedNumber(text, kSheetCount);
}

int sheetsFor(int labels)
{
    return (labels + kLabels - 1) / kLabels;
}

double a4WidthTwips()
{
    return QPageSize(QPageSize::A4).size(QPageSize::Point).width() * kTwipsPerPoint;
}

double a4HeightTwips()
{
    return QPageSize(QPageSize::A4).size(QPageSize::Point).height() * kTwipsPerPoint;
}

} // namespace mq::labelsheet
