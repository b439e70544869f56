#include "records/rowmerge.h"
#include "records/view.h"

namespace mq {

RowMerge mergeIntoRow(View &view, const QList<MergedField> &fields)
{
    RowMerge merge;
    if (!view.refresh()) {
        merge.readFailed = true;
        return merge;
    }
    const bool hadRow = view.hasCurrent();
    if (!hadRow)
        view.addNew(); // a new row takes every value of the window
    for (const MergedField &f : fields) {
        merge.wrote << (!hadRow || f.changed);
        if (merge.wrote.last())
            view.setField(f.field, f.value);
    }
    QStringList before; // the row as it stood at the write
    if (!view.update(hadRow ? &before : nullptr))
        return merge;
    merge.ok = true;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const MergedField &f = fields[i];
        const QString was = hadRow ? before.value(view.columnIndex(f.field)) : QString();
        if (!merge.wrote[i]) {
            merge.stored << was;
            continue;
        }
        merge.stored << f.value;
        if (hadRow && was != f.read && was != f.value)
            merge.overwritten << int(i);
    }
    return merge;
}

} // namespace mq
