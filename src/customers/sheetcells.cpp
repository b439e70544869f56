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

void SheetCells::declareRow(quint32 row, quint16 first, quint16 end)
{
    recorded_.insert(row);
    if (end > first)
        declared_.insert(row, {first, quint16(end - 1)});
}

bool SheetCells::complete()
{
    // The last row of the sheet's recorded size has cells or a row record of
    // its own (a row of format only); rows recorded without cells are empty.
    if (sized && rowLimit > 0 && !spans_.contains(rowLimit - 1) && !recorded_.contains(rowLimit - 1)) {
        QSet<quint32> rows = recorded_;
        rows.unite(QSet<quint32>(spans_.keyBegin(), spans_.keyEnd()));
        return fail(QStringLiteral("工作表记有%1行数据，只读出%2行").arg(rows.size() + 1).arg(rows.size()));
    }
    for (auto d = declared_.cbegin(); d != declared_.cend(); ++d) {
        // A row record states the columns its cells may take: some writers give
        // every row the sheet's width, or the first column as A whatever it is.
        const auto got = spans_.constFind(d.key());
        if (got != spans_.cend() && (got->first < d.value().first || got->second > d.value().second))
            return fail(QStringLiteral("第%1行的单元格应到%2列，读出的到%3列")
                            .arg(d.key() + 1)
                            .arg(xlsColumnLetter(d.value().second), xlsColumnLetter(got->second)));
    }
    return true;
}

bool SheetCells::fail(const QString &text)
{
    problem = text;
    return false;
}

} // namespace mq
