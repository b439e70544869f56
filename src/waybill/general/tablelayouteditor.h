#pragma once
#include "platform/storedvaluereport.h"
#include "ui/controlspec.h"
#include "waybill/general/tablelayoutspec.h"
#include <QByteArray>
#include <QStringList>
#include <QString>
#include <deque>
#include <vector>

namespace mq {

class FormWindow;
class View;

// The editor tab of a general-purpose waybill: one millimetre box per field of
// the window's layout row. The row is copied into hidden twips boxes, which the
// print reads; the editor shows them in whole millimetres (rounded down), unlocks
// the boxes for an edit, puts the stored values back on cancel and writes the
// row on save. A box the user did not change keeps its stored twips.
class TableLayoutEditor {
public:
    TableLayoutEditor(FormWindow &window, const TableLayoutSpec &spec, View &layout);

    // The controls of the tab on the page `page`; generated names go into `names`,
    // which must outlive the build.
    static std::vector<ControlSpec> controls(const TableLayoutSpec &spec, const char *page,
                                             std::deque<QByteArray> &names);
    // Every hidden box from the layout view's current row ("0" for every field
    // when the table has no row, and for a field that holds no usable offset: each
    // such field is returned, named by its box).
    StoredValueReport readRow();
    // Every millimetre box from its hidden box, then locked.
    void show();
    // "修改(&M)": the boxes open for typing, the tab's exit is disabled.
    void unlock();
    // "取消(&C)": the stored values back into the boxes, locked.
    void cancel();
    // "保存(&S)": writes the fields this window changed into the row as it is in
    // the file at that moment (one transaction), so what another copy of the
    // program saved meanwhile in other fields stays; then the hidden boxes show the
    // row as stored, and the boxes lock. A field the other copy also changed takes
    // this save's value, and the user is told which (otherCopySavedNote). On failure
    // a message says why; the boxes stay open and the hidden boxes as they were.
    bool save();
    bool locked() const { return locked_; }

    // The name in messages of the value of the field held in `holder` (see
    // valueName); empty where no field is held there.
    QString boxNameOfHolder(const char *holder) const;

private:
    void setLocked(bool locked);
    // A box's name where it is typed into: its side, row and column ("发件人姓名 左右").
    QString boxName(const LayoutField &f) const;
    // A field's value as the messages about stored values and about another
    // copy's save name it: by the printed item it moves alone, as the question
    // before a print names it, and its axis ("寄件人 电话 左右"); else by its box.
    QString valueName(const LayoutField &f) const;

    bool locked_ = false; // as built, until setLocked()
    FormWindow &window_;
    const TableLayoutSpec &spec_;
    View &layout_;
    QStringList shown_; // what each millimetre box showed after the last load, cancel or save
    QStringList read_;  // each field as this window last read it from the row ("0" without a row)
};

} // namespace mq
