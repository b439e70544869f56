#pragma once
#include "labels/labelgrid.h"
#include "labels/labelrun.h"
#include "records/view.h"
#include "ui/formwindow.h"
#include <optional>

namespace mq {

// "打印标签": the customers of the second database as sheets of 30 address labels.
// The current customer and the print adjustment wait in hidden boxes; the counts
// show how many labels there are and how many A4 sheets they need. "预览" pages
// through the sheets in the grid, the two prints put them on paper with or
// without cut lines, from the current customer on.
class bqdy : public FormWindow {
    Q_OBJECT
public:
    explicit bqdy(Platform &platform, QWidget *parent = nullptr);

    void activate() override;

private:
    void buildControls();
    void load();
    void showCurrentCustomer();
    void print(const LabelRun::Kind &kind);
    void preview();
    void applyFontSize();
    bool sheetCountUsable();
    bool fontSizeUsable();
    std::optional<labelsheet::Point> usableOrigin();
    void refuse(const QString &text, const QString &control);

    LabelGrid grid_;
    View customers_;
    View adjustment_;
    LabelRun run_;
    QString loadError_; // an unreadable file or no customers: told once the window shows
};

} // namespace mq
