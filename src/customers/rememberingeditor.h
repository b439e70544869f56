#pragma once
#include "app/recordeditor.h"
#include "records/view.h"
#include <functional>

namespace mq {

class DataGrid;
class FormWindow;

// The record editor of the customer and item-name manage windows: the shared
// RecordEditor plus a remembered row, kept by its identity. Loading remembers the
// first row, "修改(&M)" the current row and a delete (done or cancelled) the row
// shown afterwards; "取消(&C)" and a save that is written make it current again.
// When the list no longer holds it (a search or a re-query left it out, or it was
// deleted), the current row stays.
class RememberingEditor {
public:
    RememberingEditor(FormWindow &window, View &view, DataGrid *grid, RecordEditor::Config config);

    // What the manage windows share: "删除(&D)" (`Command2`) is disabled while
    // editing along with "修改(&M)" and "退出(&X)", and the list keeps one row.
    static RecordEditor::Config baseConfig();

    // Shows the first row, remembers it and enters the viewing state.
    void load();
    // Lists every row again and shows the first; the state and the remembered row
    // stay. A list that cannot be read is told, and holds no row.
    void listAll();
    // Shows the current row (a grid click, a search).
    void showCurrent() { editor_.showCurrent(); }

    void beginEdit();
    // Runs the checks; when they pass, writes the trimmed boxes into the current
    // row and returns to the remembered row. False when a check or the write
    // failed; a refused write keeps the edited row, its typing and the editing state.
    bool save(const std::function<bool()> &checks);
    void cancel();
    void removeCurrent();

    bool editing() const { return editor_.editing(); }
    View::Bookmark remembered() const { return remembered_; }
    RecordEditor &editor() { return editor_; }

private:
    void returnToRemembered();

    RecordEditor editor_;
    FormWindow &window_;
    View &view_;
    DataGrid *grid_;
    int minimumRows_;
    View::Bookmark remembered_ = 0;
};

} // namespace mq
