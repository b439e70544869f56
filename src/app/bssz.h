#pragma once
#include "app/recordeditor.h"
#include "records/view.h"
#include "ui/formwindow.h"
#include <memory>

namespace mq {

class DataGrid;

// "本公司设置": the sender records. The first row is the sender of the Chinese
// forms, the last row the sender of the English forms; the window keeps at least
// two rows and moves a sender into either place through its buffer.
class bssz : public FormWindow {
    Q_OBJECT
public:
    explicit bssz(Platform &platform, QWidget *parent = nullptr);

    RecordEditor &editor() { return *editor_; }

protected:
    // A table the file could not read to its end (a damaged page) is told here.
    void activate() override;

private:
    void save();
    void toBuffer();
    void fromBuffer();
    void addRow();
    void exitWindow();

    View view_;
    DataGrid *grid_ = nullptr;
    std::unique_ptr<RecordEditor> editor_;
    bool bufferFilled_ = false;
};

} // namespace mq
