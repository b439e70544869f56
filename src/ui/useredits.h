#pragma once
#include <QSet>
#include <QString>
#include <functional>

class QWidget;

namespace mq {

class FormWindow;

// The boxes the user typed into (or pasted into, or wrote with an input method)
// since the window opened or last printed. A box that code writes another text
// into holds the user's text no more (a customer chosen from the list fills it
// anew); a print forgets them all.
//
// A step that refreshes the window from its records and lists runs through keep():
// every box typed into then holds what it held before the step, so a window coming
// back to the front after a setting or a picker shows the waybill as typed.
class UserEdits {
public:
    explicit UserEdits(FormWindow &window) : window_(window) {}

    // Watches a box of the window for typing; any other control is left alone.
    void watch(QWidget *control);

    // Runs `step`; then each box typed into that the step changed gets its text
    // back (without its change hook).
    void keep(const std::function<void()> &step);

    // Code writes `text` into `box`: unless it is what the box holds, or a step run
    // by keep() is writing, the box holds the user's text no more. Call before the
    // write.
    void writing(const QString &box, const QString &text);
    // After a print: nothing the window shows is the user's change any more.
    void forget() { boxes_.clear(); }

    bool typed(const QString &box) const { return boxes_.contains(box); }

private:
    FormWindow &window_;
    QSet<QString> boxes_;
    bool keeping_ = false;
};

} // namespace mq
