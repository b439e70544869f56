#pragma once
#include "app/recordeditor.h"
#include "platform/storedvaluereport.h"
#include "records/view.h"
#include "ui/formwindow.h"
#include <memory>

namespace mq {

// "打印机设置": the program-wide print adjustment, shown in millimetres and kept
// in twips in the one row of `dytj`; prints a test letter shifted by the stored
// offsets and opens the print dialog. A stored value that is no offset within
// half a metre is held and shown as 0 and told once; a save writes only the boxes
// this window changed into the row as it is then, so what another running copy
// of the program saved meanwhile stays (and where both changed the same value,
// the user is told).
class dyjsz : public FormWindow {
    Q_OBJECT
public:
    explicit dyjsz(Platform &platform, QWidget *parent = nullptr);

    // Twips as stored -> whole millimetres shown (rounded down).
    static QString twipsToShownMillimetres(const QString &storedTwips);
    // Millimetres typed (by the number rule; refused: 0) or read -> twips stored
    // (fraction kept).
    static QString millimetresToStoredTwips(const QString &typed);
    static QString millimetresToStoredTwips(double millimetres);
    // Where the test letter lands for the stored offsets (twips), in twips.
    static QPointF testLetterPosition(double storedX, double storedY);

    // Opened from a print's question: editing begun; a successful "保存", and
    // "取消(&C)", close the window, back to the one that opened it.
    void openForChange() override;
    // Escape: editing ends as "取消(&C)" ends it; opened from a print's question,
    // the window then closes, back to the waybill.
    void leaveOpenSetting() override;

protected:
    // A table the file could not read to its end (a damaged page) is told here,
    // then the stored values the window could not use.
    void activate() override;

private:
    // The row's fields into the hidden boxes as the window holds them (an unusable
    // one as 0, noted to be told) and remembered as read.
    void readRow();
    // The hidden boxes in the millimetre boxes, remembered as shown.
    void showStored();
    // The row read again from the file, then shown (a failed read is told).
    void readAgain();
    // The stored values noted by readRow() and not yet told, told.
    void tellUnusable();
    void edit();
    void save();
    void cancel();
    void testPrint();

    View view_;
    std::unique_ptr<RecordEditor> editor_;
    bool closeWhenSaved_ = false;
    QString read_[2];  // each field as last read from the row
    QString shown_[2]; // what each millimetre box showed after the last read or save
    StoredValueReport untold_;
    QList<UnusableValue> told_;
};

} // namespace mq
