#include "customers/sheetcells.h"

#include <algorithm>

namespace mq {

bool SheetCells::put(quint32 row, quint16 column, XlsCell cell)
{
    if (row >= rowLimit || column >= columnLimit)
        return fail(xlsCellName(row, column) + QStringLiteral("超出了工作表记录的范围"));
    const quint64 key = (quint64(row) << 16) | column;
    if (seen_.contains(key))
        return fail(xlsCellName(row, column) + QStringLiteral("重复出现"));
    seen_.insert(key);
    auto span = spans_.find(row);
    if (span == spans_.end())
        spans_.insert(row, {column, column});
    else
        *span = {std::min(span->first, column), std::max(span->second, column)};
    if (column >= columns_)
        return true;
    if (sheet_.cells.size() <= row)
        sheet_.cells.resize(row + 1);
    std::vector<XlsCell> &r = sheet_.cells[row];
    if (r.empty())
        r.resize(columns_);
    cell.present = true;
    r[column] = std::move(cell);
    return true;
}

bool SheetCells::complete()
{
    QSet<quint32> rows(declared_.keyBegin(), declared_.keyEnd());
    if (sized && rowLimit > 0)
        rows.insert(rowLimit - 1);
    qsizetype read = 0;
    for (quint32 r : std::as_const(rows))
        read += spans_.contains(r);
    if (read < rows.size())
        return fail(QStringLiteral("工作表记有%1行数据，只读出%2行").arg(rows.size()).arg(read));
    for (auto d = declared_.cbegin(); d != declared_.cend(); ++d) {
        // Some writers record the first column as A whatever it is; the last is exact.
        const Span got = spans_.value(d.key());
        if (got.first < d.value().first || got.second != d.value().second)
            return fail(QStringLiteral("第%1行的单元格应到%2列，读出的到%3列")
                            .arg(d.key() + 1)
                            .arg(xlsColumnLetter(d.value().second), xlsColumnLetter(got.second)));
    }
    return true;
}

bool SheetCells::fail(const QString &text)
{
    problem = text;
    return false;
}

} // namespace mq
