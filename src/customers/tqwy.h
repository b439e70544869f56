#pragma once
#include "ui/formwindow.h"

class QWidget;

namespace mq {

class CarrierWindow;
struct WebEntryRow;

// "网络录入": the user reads a recipient off a web page into seven boxes; on
// confirmation they go into the carrier window that opened the dialog. The dialog
// only hides, so its boxes and page stay for the next opening; the browser is made
// when the user first enters a site.
class tqwy : public FormWindow {
    Q_OBJECT
public:
    explicit tqwy(Platform &platform, QWidget *parent = nullptr);

    void activate() override;
    // Writes the typed recipient into the window of the tag in Label5.
    bool confirmWebEntry();
    void openWebAddress();
    QWidget *browser() const { return browser_; }

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void writeRow(CarrierWindow &target, const WebEntryRow &row);
    void hideKeepingBoxes();

    QWidget *browser_ = nullptr;
};

} // namespace mq
