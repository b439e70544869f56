#pragma once
#include "labels/labelsheet.h"
#include "platform/dialogs.h"
#include <QString>
#include <functional>
#include <memory>
#include <span>

namespace mq {

class FormWindow;
class LabelFit;
class LabelGrid;
class View;

// The walk over the customers that the preview and both prints share. It starts
// with the customer in the window's hidden boxes (Text1 .. Text9), reads the sheet
// count in Text136 before every sheet, writes each customer into the next label
// of the grid, moves on and reloads the boxes. When the customers run out it
// empties the labels left over, goes back to the first customer and says so;
// when the sheet count runs out first it returns silently, standing on the next
// customer, so that the next run goes on from there. A printed line too wide for
// its label is fitted into it (LabelFit), the same way on every printer.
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
        QString sheetText; // after a full sheet that more customers follow; empty: none
        QString endText;
        std::span<const EndTitle> endTitles;
    };
    static const Kind kPreview;
    static const Kind kPrint;
    static const Kind kPrintWithCutLines;

    LabelRun(FormWindow &window, LabelGrid &grid, View &customers, std::function<void()> showCurrentCustomer);
    ~LabelRun();

    // True when at least one label was written (and, for a print, printed). A print
    // adds `origin` (the print adjustment, twips) to every position.
    bool run(const Kind &kind, labelsheet::Point origin = {0, 0});

private:
    void printLabel(int label, bool cutLines);
    labelsheet::Room roomOnPage(int label, labelsheet::Line line) const;
    void finish(const Kind &kind, int label);
    Message endMessage(const Kind &kind, int label) const;

    FormWindow &window_;
    LabelGrid &grid_;
    View &customers_;
    std::function<void()> showCurrentCustomer_;
    double x0_ = 0, y0_ = 0;
    std::unique_ptr<LabelFit> fit_; // made by the first print
};

} // namespace mq
