#include "ui/useredits.h"
#include "ui/formwindow.h"
#include <QHash>
#include <QLineEdit>

namespace mq {

void UserEdits::watch(QWidget *control)
{
    // textEdited comes from the user only (typing, pasting, an input method),
    // never from code setting the text.
    if (auto *box = qobject_cast<QLineEdit *>(control)) {
        watched_ << box->objectName();
        QObject::connect(box, &QLineEdit::textEdited, &window_,
                         [this, name = box->objectName()] { boxes_.insert(name); });
    }
}

void UserEdits::together(const QStringList &boxes)
{
    const QSet<QString> group(boxes.cbegin(), boxes.cend());
    if (!group.isEmpty() && !groups_.contains(group))
        groups_.append(group);
}

QSet<QString> UserEdits::held() const
{
    QSet<QString> held = boxes_;
    for (const QSet<QString> &group : groups_)
        if (group.intersects(boxes_))
            held.unite(group);
    return held;
}

void UserEdits::keep(const std::function<void()> &step)
{
    if (keeping_) { // a step within a step: the outer one keeps
        step();
        return;
    }
    QHash<QString, QString> typed;
    for (const QString &box : held())
        typed.insert(box, window_.text(box));
    keeping_ = true;
    step();
    QHash<QString, QString> stepped;
    for (const QString &box : std::as_const(watched_))
        if (!typed.contains(box))
            stepped.insert(box, window_.text(box));
    const auto putBack = [this](const QHash<QString, QString> &texts) {
        bool wrote = false;
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            if (window_.text(it.key()) != it.value()) {
                window_.setText(it.key(), it.value());
                wrote = true;
            }
        return wrote;
    };
    // A box copied into another on every change may write over one already set
    // back: again, until each holds its text (a round for each box at most).
    for (qsizetype round = 0; round <= watched_.size(); ++round) {
        const bool typedBack = putBack(typed);
        if (!putBack(stepped) && !typedBack)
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
