#pragma once
#include "waybill/core/waybillform.h"

class QSpinBox;

namespace mq {

// "批量打印": one customer's company, address and phone as three lines, one copy
// per page, 1 to 200 copies in one print job. The customer comes from the list of
// the main database (searches and "刷新(&R)"; no sender, no picker, no print
// adjustment); the three boxes print as they stand, hand edits included, on every
// copy. Each line's offsets and font size are the window's own, kept in
// "pldy.ini" and edited on the second tab ("左右", "上下" in millimetres, "字号").
class pldy : public WaybillForm {
    Q_OBJECT
public:
    explicit pldy(Platform &platform, QWidget *parent = nullptr);
    static const WaybillSpec &waybill();

    // The activation step of the waybill form, then the printable height.
    void activate() override;

    // "打印(&P)": checks the number of copies and that a copy has something on the
    // page (and on the page), asks, prints them, tells the end.
    void printBatchCopies();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void showPrintSizes();
    QSpinBox *spinner() const;
    // Puts the spinner's arrows at the right of the copies box, without a number of their own.
    void attachSpinnerToCopies();
    // Steps the number in the copies box (from the spinner's value when it holds none), within 1 to 200.
    void stepCopies(int steps);
};

} // namespace mq
