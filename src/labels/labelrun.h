#pragma once
#include "labels/labelfit.h"
#include "labels/labelsheet.h"
#include "platform/dialogs.h"
#include <QFont>
#include <QString>
#include <array>
#include <functional>
#include <span>

namespace mq {

class FormWindow;
class LabelGrid;
class RunProgress;
class View;

// The walk over the customers that the preview and both prints share. It starts
// with the customer in the window's hidden boxes (Text1 .. Text9), reads the sheet
// count in Text136 before every sheet, writes each customer into the next label
// of the grid, moves on and reloads the boxes. When the customers run out it
// empties the labels left over, goes back to the first customer and says so;
// when the sheet count runs out first it returns silently, standing on the next
// customer, so that the next run goes on from there. A line too wide for its
// label is fitted into it (LabelFit), measured by the printer it prints on; the grid
// shows each label as it is fitted, so the preview shows what the print puts on
// paper. The preview pauses after each full sheet that more customers follow;
// "取消" there ends it, back on the customer it started from. A customer the file
// cannot give (a damaged page) ends a run before its label, every time it is
// met: the message names the file, counts the labels printed and names the row
// where it stopped, and the next run starts where this one did. A run shows how
// far it is ("正在打印第 N 个，共 M 个") with "停止", which ends it before the next
// label: what printed is its job, the message names where it stopped, and the
// next run goes on from there. A print's end is told once the print system
// has taken its job. Where a text had to be cut to stay on its label (it ends in
// "…"), the run says so once, at its end: before its end message, or on its own
// where the run ends without one; the run itself goes on to its end.
class LabelRun {
public:
    // The end message's icon and title after a label, where they are not the
    // usual question mark and "提示".
    struct EndTitle {
        int label;
        MsgIcon icon;
        const char *title; // UTF-8; nullptr: the program's own title
    };

    // What a run does besides filling the grid.
    struct Kind {
        bool prints;   // prints every label (the printer's page is A4 portrait)
        bool cutLines; // and the cut lines after each label
        QString sheetText; // after a full sheet that more customers follow ("确定" goes on,
                           // "取消" ends the run); empty: none
        QString endText;
        std::span<const EndTitle> endTitles;
    };
    static const Kind kPreview;
    static const Kind kPrint;
    static const Kind kPrintWithCutLines;

    LabelRun(FormWindow &window, LabelGrid &grid, View &customers, std::function<void()> showCurrentCustomer);

    // True when at least one label was written (and, for a print, printed). A print
    // adds `origin` (the print adjustment, twips) to every position; the preview
    // fits the lines of the last column to the sheet's edge from there too.
    bool run(const Kind &kind, labelsheet::Point origin = {0, 0});

private:
    // The four lines of a label as they print: the face and size of the two lists,
    // each line fitted into its room on the page.
    struct FittedLabel {
        QString face;
        QFont font; // at the size chosen
        std::array<LabelFit::Fit, 4> lines;
    };
    // Where the walk over the sheets came to.
    struct Walked {
        enum How { SheetsUsedUp, Cancelled, Finished, Unread, Stopped } how = SheetsUsedUp;
        int label = 0;   // the label of the sheet it ended on (Unread: the one not written)
        int written = 0; // labels written (and printed)
        QString unread;  // Unread: why the customer could not be read
        bool cut = false; // a written label has a text cut short
    };
    Walked walk(const Kind &kind, RunProgress &progress);
    FittedLabel fitLabel(int label) const;
    void printLabel(int label, const FittedLabel &fitted, bool cutLines);
    labelsheet::Room roomOnPage(int label, labelsheet::Line line) const;
    Message endMessage(const Kind &kind, int label) const;
    // What a run that stopped before the current customer says (after the file's
    // sentence where that customer could not be read): how many labels it printed
    // (showed), where it stopped and how many it did not reach.
    Message stopMessage(const Kind &kind, int written, bool unread) const;
    // `end` with the note that texts were cut before its text, where `cut`.
    static Message notingCut(Message end, bool cut);

    FormWindow &window_;
    LabelGrid &grid_;
    View &customers_;
    std::function<void()> showCurrentCustomer_;
    double x0_ = 0, y0_ = 0;
};

} // namespace mq
