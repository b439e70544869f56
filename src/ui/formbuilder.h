#pragma once
#include "ui/controlspec.h"
#include <QFont>
#include <QHash>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QAbstractButton;
class QPushButton;

namespace mq {

// Turns a control table into widgets, placed at their twips positions, and keeps
// them by name. Twips become pixels here and nowhere else.
class FormBuilder {
public:
    explicit FormBuilder(QWidget *client);

    // Creates the controls of the table (children of `client` or of their parent control).
    void build(ControlTable table, const QString &defaultFont = QStringLiteral("宋体"), double defaultSize = 9);

    QWidget *control(const QString &name) const;
    QLineEdit *box(const QString &name) const;
    QPushButton *button(const QString &name) const;
    QAbstractButton *toggle(const QString &name) const; // check boxes and option buttons
    QWidget *page(const QString &name) const;          // frame or tab page by name
    void add(const QString &name, QWidget *w);

    // A caption wider than its control's table width: the control (label, check
    // box, option button, button) grows to the width its caption needs, so that
    // no caption is cut; never narrower than the table's width. It keeps its left
    // edge (a right-aligned label its right edge). It grows no further than the
    // next control on its right: where that room is too small, its face is made
    // smaller, down to kSmallestCaption points, instead. A label whose table box is
    // made for more than one line keeps its width and wraps its caption there,
    // growing down by what its lines need beyond its table height where no control
    // stands in the way. Run by build() once every control stands, and whenever a
    // caption is changed through FormWindow::setText.
    void fitCaption(QWidget *w) const;
    static constexpr double kSmallestCaption = 7;
    // Whether `w`, `width` pixels wide, shows its whole caption: on one line, or a
    // word-wrapped label on the lines its height holds. A control without a
    // caption always does.
    static bool captionFits(const QWidget *w, int width);
    // The height a word-wrapped label `width` pixels wide needs for its caption's
    // lines (only the descent of the last line may fall below it); 0 where a word
    // is wider than the label.
    static int wrappedHeight(const QLabel *l, int width);
    // The width in pixels `w` needs to show its caption on one line (each line of
    // a caption with line breaks); 0 for a control without a caption.
    static int oneLineWidth(const QWidget *w);

    static QRect twipsRect(int left, int top, int width, int height);
    static int px(double twips);

private:
    QWidget *client_;
    QHash<QString, QWidget *> controls_;
    QHash<const QWidget *, QSize> tableSizes_; // pixels, as the control table gives them
    QHash<const QWidget *, QFont> tableFonts_; // the face the table gives
};

} // namespace mq
