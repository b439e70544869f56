#pragma once
#include "app/recordeditor.h"
#include "records/view.h"
#include "ui/formwindow.h"
#include <memory>

namespace mq {

// "打印机设置": the program-wide print adjustment, shown in millimetres and kept
// in twips in the one row of `dytj`; prints a test letter shifted by the stored
// offsets and opens the print dialog.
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

    // Opened from a print's question: editing begun; a successful "保存" closes
    // the window, back to the one that opened it.
    void openForChange() override;

protected:
    // A table the file could not read to its end (a damaged page) is told here.
    void activate() override;

private:
    void readRow();
    void showStored();
    void save();
    void cancel();
    void testPrint();

    View view_;
    std::unique_ptr<RecordEditor> editor_;
    bool closeWhenSaved_ = false;
};

} // namespace mq
