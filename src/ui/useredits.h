#pragma once
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace mq {

class FormWindow;

// The boxes the user typed into (or pasted into, or wrote with an input method)
// since the window opened. A box stays typed until the user types over it or code
// writes another text into it (a customer chosen from the list fills it anew);
// printing changes nothing of it, and closing the window ends it.
//
// A step that refreshes the window from its records and lists runs through keep():
// every box typed into then holds what it held before the step, and every other
// box what the step left in it, so a window coming back to the front after a
// setting or a picker shows the waybill as typed.
class UserEdits {
public:
    explicit UserEdits(FormWindow &window) : window_(window) {}

    // Watches a box of the window for typing; any other control is left alone.
    void watch(QWidget *control);

    // These boxes are one value (the parts of a date): keep() keeps them all where
    // any of them was typed, and lets the step write them all otherwise.
    void together(const QStringList &boxes);

    // Runs `step`; then each box typed into (with the boxes that are one value with
    // it) that the step changed gets its text back, without its change hook. A box
    // not typed into that a text put back was copied into gets the step's text back.
    void keep(const std::function<void()> &step);

    // Code writes `text` into `box`: unless it is what the box holds, or a step run
    // by keep() is writing, the box holds the user's text no more. Call before the
    // write.
    void writing(const QString &box, const QString &text);

    bool typed(const QString &box) const { return boxes_.contains(box); }

private:
    // The boxes keep() holds: those typed into and those that are one value with them.
    QSet<QString> held() const;

    FormWindow &window_;
    QStringList watched_;
    QSet<QString> boxes_;
    QList<QSet<QString>> groups_;
    bool keeping_ = false;
};

} // namespace mq
