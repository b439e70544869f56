#include "ui/useredits.h"
#include "ui/formwindow.h"
#include <QHash>
#include <QLineEdit>

namespace mq {

void UserEdits::watch(QWidget *control)
{
    // textEdited comes from the user only (typing, pasting, an input method),
    // never from code setting the text.
    if (auto *box = qobject_cast<QLineEdit *>(control))
        QObject::connect(box, &QLineEdit::textEdited, &window_,
                         [this, name = box->objectName()] { boxes_.insert(name); });
}

void UserEdits::keep(const std::function<void()> &step)
{
    if (keeping_) { // a step within a step: the outer one keeps
        step();
        return;
    }
    QHash<QString, QString> typed;
    for (const QString &box : std::as_const(boxes_))
        typed.insert(box, window_.text(box));
    keeping_ = true;
    step();
    // A box copied into another on every change may write over one already set
    // back: again, until each holds its text (a round for each box at most).
    for (qsizetype round = 0; round <= typed.size(); ++round) {
        bool wrote = false;
        for (auto it = typed.cbegin(); it != typed.cend(); ++it)
            if (window_.text(it.key()) != it.value()) {
                window_.setText(it.key(), it.value());
                wrote = true;
            }
        if (!wrote)
            break;
    }
    keeping_ = false;
}

void UserEdits::writing(const QString &box, const QString &text)
{
    if (!keeping_ && boxes_.contains(box) && window_.text(box) != text)
        boxes_.remove(box);
}

} // namespace mq
