#pragma once
#include "labels/labelfit.h"
#include <QStringList>
#include <QWidget>

class QLineEdit;

namespace mq {

// A grid box's line drawn as the print puts it on the label: in the print's face
// at the fitted size, the wrapped lines one under the other, from the start of the
// text. It lies over the box, which keeps the whole text; it lets clicks through
// and goes away when the box takes the focus or its text is edited. Where the box
// is smaller than the line's room on paper, the picture is drawn smaller as a
// whole, so that nothing the print shows is cut off on screen.
class FittedLineView : public QWidget {
    Q_OBJECT
public:
    explicit FittedLineView(QLineEdit *box);

    // The view over `box`, made on the first call.
    static FittedLineView *over(QLineEdit *box);
    // The view over `box` when there is one, else nullptr.
    static FittedLineView *find(const QLineEdit *box);

    // Shows the line: `font` is the print's font, drawn at the fit's size.
    void showFit(const QFont &font, const LabelFit::Fit &fit);

    // What the view shows: the printed lines and their size in points.
    const QStringList &lines() const { return lines_; }
    double points() const { return font().pointSizeF(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *box_;
    QStringList lines_;
};

} // namespace mq
