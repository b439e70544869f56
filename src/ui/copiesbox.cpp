#include "ui/copiesbox.h"
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>

namespace mq {

CopiesBox::CopiesBox(QLineEdit &box, QSpinBox &spinner, const NumberKind &rule)
    : QObject(&box), box_(box), spinner_(spinner), rule_(rule)
{
    const int least = static_cast<int>(rule_.low);
    show(least);
    spinner_.setRange(least, static_cast<int>(rule_.high));
    spinner_.setSingleStep(1);
    spinner_.setValue(least);
    attachArrows();
    connect(&spinner_, &QSpinBox::valueChanged, this, [this](int n) { show(n); });
    connect(&box_, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (const std::optional<int> n = asked(t)) {
            const QSignalBlocker quiet(spinner_);
            spinner_.setValue(*n);
        }
    });
    box_.installEventFilter(this);
}

std::optional<int> CopiesBox::asked() const
{
    return asked(box_.text());
}

std::optional<int> CopiesBox::asked(const QString &typed) const
{
    if (const std::optional<double> n = typedNumber(typed, rule_))
        return static_cast<int>(*n);
    return std::nullopt;
}

void CopiesBox::attachArrows()
{
    // The arrows' width as the style draws them: a spin box this wide has no room
    // for its own number, and its text field is hidden besides.
    QStyleOptionSpinBox opt;
    opt.initFrom(&spinner_);
    constexpr int kProbeWidth = 200;
    opt.rect = QRect(0, 0, kProbeWidth, box_.height());
    opt.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    opt.buttonSymbols = QAbstractSpinBox::UpDownArrows;
    opt.frame = true;
    const QRect up = spinner_.style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp, &spinner_);
    const int arrows = std::max(kProbeWidth - up.left(), 12);
    if (QLineEdit *own = spinner_.findChild<QLineEdit *>()) {
        own->hide();
        own->setMaximumWidth(0);
    }
    spinner_.setFocusPolicy(Qt::NoFocus); // the focus stays in the box
    spinner_.setGeometry(box_.x() + box_.width(), box_.y(), arrows, box_.height());
}

void CopiesBox::step(int steps)
{
    const int from = asked().value_or(spinner_.value());
    const int to = std::clamp(from + steps, spinner_.minimum(), spinner_.maximum());
    {
        const QSignalBlocker quiet(spinner_);
        spinner_.setValue(to);
    }
    show(to);
}

void CopiesBox::show(int n)
{
    box_.setText(QString::number(n));
    // Shown from its start, as every box the user is not typing in.
    if (!box_.hasFocus())
        box_.setCursorPosition(0);
}

bool CopiesBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched == &box_) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace mq
