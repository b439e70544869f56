#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace mq {

class View;

// A window's value of one field of the first row of a table that another running
// copy of the program may save too (a layout row, the print adjustment).
struct MergedField {
    QString field; // the row's field
    QString read;  // as this window last read it from the row
    QString value; // this window's value
    bool changed;  // this window changed it: the user typed it, or the window holds
                   // it in place of a stored value it could not use
};

// What a merge did.
struct RowMerge {
    bool ok = false;         // false: nothing written, View::errorString() says why
    bool readFailed = false; // the table could not be read again (nothing written)
    QList<bool> wrote;       // each field in the order given: written by this save
    // Each field as the row now holds it, in the order given: this window's value
    // where it was written, else what the file held at the write.
    QStringList stored;
    // The fields (their positions in the order given) another copy had saved since
    // this window read them and this save wrote anew with another value.
    QList<int> overwritten;
};

// Writes the fields this window changed into the first row of `view`'s table as
// the file holds it at that moment: the table is read again, then the row is read
// and written in one write transaction (View::update with the row as stored
// before), so what another copy saved meanwhile in other fields stays. A table
// without a row gets one with every value. A table that cannot be read again is
// neither added a row nor written.
RowMerge mergeIntoRow(View &view, const QList<MergedField> &fields);

} // namespace mq
