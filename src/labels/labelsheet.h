#pragma once
#include <QString>
#include <array>
#include <optional>

// One A4 sheet of address labels: 30 labels, three across and ten down, each of
// four lines. Label k (1 to 30) stands in row (k-1) div 3 + 1 and column
// (k-1) mod 3 + 1. Positions are twips from the sheet's origin (the print
// adjustment is added by the caller).
namespace mq::labelsheet {

inline constexpr int kLabels = 30;
inline constexpr int kColumns = 3;
inline constexpr int kRows = 10;

// The four lines of a label, in the order they are written and printed.
enum class Line { PostCode = 0, Address = 1, Company = 2, Contact = 3 };
inline constexpr std::array<Line, 4> kLines{Line::PostCode, Line::Address, Line::Company, Line::Contact};

int rowOf(int label);    // 1 to 10
int columnOf(int label); // 1 to 3

// The grid box that shows a line of label k: Text(4k+7) .. Text(4k+10).
QString cellBox(int label, Line line);

// Where a line of label k is printed.
struct Point {
    double x;
    double y;
};
Point linePosition(int label, Line line);

// The cut lines drawn after label k, in drawing order: the line under its row
// from the left edge to its column's right edge, the line between columns 1 and 2
// down to its row, and the line between columns 2 and 3 down to the lowest row
// that has a label in column 2 (none after label 1). Drawn after every label, they
// leave exactly the lines between the labels printed so far on the sheet.
struct CutLine {
    Point from;
    Point to;
};
struct CutLines {
    std::array<CutLine, 3> lines;
    int count;
};
CutLines cutLinesAfter(int label);

// The room a line has on its label, from where it is printed: across to the
// label's right edge, less the gap the text keeps from it (as it keeps from the
// left edge), and down to the label's next line or, for the contact line, to the
// label's lower edge. A line wider or taller than its room is fitted into it
// (LabelFit), so no two lines of a label print over each other.
struct Room {
    double width;
    double height;
    bool lowerEdge; // the room ends at the label's lower edge, not at the next line
};
Room roomOf(int label, Line line);
// The right edge of label k (its column's right cut line) and the gap that the
// text keeps from an edge of its label.
double rightEdgeOf(int label);
inline constexpr double kTextGap = 100;

// The sheet count as the user may type it, read by the one number rule: a
// decimal number ("2", "1.5", full-width "２") from 1 to the top of the run's
// sheet counter; otherwise (also "0" and "-1") none.
std::optional<double> sheetCountOf(const QString &text);

// The sheets that n labels need: n / 30 rounded up.
int sheetsFor(int labels);

// A4 in twips, the page every label print uses.
double a4WidthTwips();
double a4HeightTwips();

} // namespace mq::labelsheet
