/*
 * Lays a fitted text over a line edit, drawn in one or more lines, while the box keeps its own
 * text underneath. over() gives a box its single view, showFit() fills and shows it, and it hides
 * again once the box gets the focus or the user types. It does not come back by itself: that takes
 * another showFit().
 */
#include "labels/fittedlineview.h"
#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace mq {

FittedLineView::FittedLineView(QLineEdit *box) : QWidget(box), box_(box)
{
    // Clicks pass through to the box, which can then take the focus and so hide the view.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(box->rect());
    box->installEventFilter(this);
    connect(box, &QLineEdit::textEdited, this, &QWidget::hide);
    hide();
}

FittedLineView *FittedLineView::over(QLineEdit *box)
{
    if (FittedLineView *v = find(box))
        return v;
    // The box must not be null here, unlike in find(). As its parent, the box deletes the view.
    return new FittedLineView(box);
}

FittedLineView *FittedLineView::find(const QLineEdit *box)
{
    return box ? box->findChild<FittedLineView *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void FittedLineView::showFit(const QFont &font, const LabelFit::Fit &fit)
{
    QFont f(font);
    f.setPointSizeF(fit.points);
    setFont(f);
    lines_.clear();
    for (const LabelFit::Piece &piece : fit.pieces)
        lines_ << piece.text;
    setGeometry(box_->rect());
    show();
    raise();
    update();
}

void FittedLineView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Inside the box's frame, with the box's colours.
    const int frame = box_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box_);
    const QRectF inside = QRectF(rect()).adjusted(frame, frame, -frame, -frame);
    // Covers the box's own text, even when there are no lines to draw.
    painter.fillRect(inside, box_->palette().color(QPalette::Base));
    if (lines_.isEmpty())
        return;
    const QRectF area = inside.adjusted(2, 0, -2, 0);
    const QFontMetricsF metrics(font(), this);
    double widest = 0;
    for (const QString &line : lines_)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const double height = metrics.height() * static_cast<double>(lines_.size());
    // The text is only ever shrunk. With an area of 100 by 20 and text of 125 by 30, the width
    // gives 0.8; the height would still be 24, so the scale drops to 20 / 30.
    double scale = 1;
    if (widest > area.width())
        scale = area.width() / widest;
    if (height * scale > area.height())
        scale = area.height() / height;
    painter.setClipRect(inside);
    painter.translate(area.left(), area.top() + (area.height() - height * scale) / 2);
    painter.scale(scale, scale);
    painter.setFont(font());
    painter.setPen(box_->palette().color(QPalette::Text));
    for (qsizetype i = 0; i < lines_.size(); ++i)
        painter.drawText(QPointF(0, metrics.height() * static_cast<double>(i) + metrics.ascent()), lines_[i]);
}

bool FittedLineView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == box_) {
        if (event->type() == QEvent::FocusIn)
            hide();
        else if (event->type() == QEvent::Resize)
            setGeometry(box_->rect());
    }
    // The events are only observed, so the box still handles them itself.
    return QWidget::eventFilter(watched, event);
}

} // namespace mq
