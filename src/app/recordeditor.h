#pragma once
#include "platform/dialogs.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace mq {

class FormWindow;
class View;
class DataGrid;

// A box of a record window and the field it shows.
struct FieldBox {
    const char *box;
    const char *field;
};

// The record-editor behaviour of the sender, customer, item-name and print
// adjustment windows: the boxes show the current row and are disabled until
// "修改(&M)"; "保存(&S)" checks, writes the trimmed boxes and locks them again
// (a refused write keeps them as typed and open);
// "取消(&C)" shows the stored row again; deleting asks first and keeps the table's
// minimum number of rows. "保存(&S)" and "取消(&C)" are never disabled.
class RecordEditor {
public:
    struct Config {
        QList<FieldBox> boxes;
        // Buttons disabled while editing ("修改(&M)" and "退出(&X)", plus any a window adds).
        QStringList disabledWhileEditing = {QStringLiteral("Command1"), QStringLiteral("Command5")};
        int minimumRows = 1;
        QString tooFewText;                     // "数据库不可小于2条"
        QString tooFewTitle = QStringLiteral("警告");
        QString confirmDeleteText;              // "是否确定删除当前记录?"
        QString confirmDeleteTitle = QStringLiteral("信息提示");
        MsgIcon confirmDeleteIcon = MsgIcon::Question;
        // Remember the current row at "修改(&M)" and return to it at "取消(&C)".
        bool returnToEditedRow = false;
    };

    RecordEditor(FormWindow &window, View &view, DataGrid *grid, Config config);

    // Shows the current row and enters the viewing state.
    void load();
    // Copies the fields of the current row into their boxes, untrimmed; with no
    // current row the boxes keep their text.
    void showCurrent();
    bool editing() const { return editing_; }
    void setEditing(bool on);

    void beginEdit();
    // Runs the checks; when they pass, writes the trimmed boxes into the current row
    // and returns to the viewing state. Returns false when a check failed or the
    // write failed (the user is told); a failed write leaves the boxes as typed and
    // open for editing, so the same save can be pressed again.
    bool save(const std::function<bool()> &checks);
    void cancel();
    // Asks, then deletes the current row; the row after it becomes current, or the
    // first row when the last was deleted.
    void removeCurrent();

    // Writes the trimmed boxes into the current row (or a new row when `append`).
    bool writeBoxes(bool append);
    // Tells the user that a write failed, with the database's reason.
    void reportWriteFailure();

    View &view() { return view_; }
    DataGrid *grid() { return grid_; }

private:
    FormWindow &window_;
    View &view_;
    DataGrid *grid_;
    Config config_;
    bool editing_ = false;
    qint64 editedRow_ = 0;
};

} // namespace mq
