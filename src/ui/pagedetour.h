#pragma once
#include <QPointer>
#include <QWidget>
#include <utility>

class QTabWidget;

namespace mq {

// The tabs and their page that show `w` (nearest tabs up); none where it stands
// on no tab.
std::pair<QTabWidget *, QWidget *> tabPageOf(QWidget *w);

// A visit to another page of a window's tabs that comes back: go() brings the
// page showing a control to the front and remembers the page it left; back()
// returns there, once. A window's settings tab opened from a print's question
// goes back to the waybill once its settings are saved.
class PageDetour {
public:
    void go(QWidget *onPage);
    void back();

private:
    QPointer<QWidget> left_;
};

} // namespace mq
