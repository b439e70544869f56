#pragma once
#include "customers/xlssheet.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <utility>

namespace mq {

// A worksheet being read: its cells kept by row and column, each checked
// against the sheet's recorded size and against being given twice, and at the
// end each row's cells checked to lie in the columns its row record states
// (a row may hold fewer, or none) and the sheet's last recorded row to be there.
class SheetCells {
public:
    // Keeps the cells of the first `columns` columns in `sheet`.
    SheetCells(XlsSheet &sheet, int columns) : sheet_(sheet), columns_(columns) {}

    bool sized = false; // the sheet recorded its size
    quint32 rowLimit = 65536;
    quint16 columnLimit = 256;
    QString problem; // why put() or complete() failed

    bool put(quint32 row, quint16 column, XlsCell cell);

    // A row record: the row may hold cells from column `first` to the one before
    // `end` (none when `end` is not past `first`).
    void declareRow(quint32 row, quint16 first, quint16 end);

    // The rows came back as the sheet records them.
    bool complete();

private:
    bool fail(const QString &text);

    XlsSheet &sheet_;
    int columns_;
    QSet<quint64> seen_;
    using Span = std::pair<quint16, quint16>; // first and last column
    QHash<quint32, Span> spans_;             // of the cells read, by row
    QHash<quint32, Span> declared_;          // by the row records that name columns
    QSet<quint32> recorded_;                 // the rows of every row record
};

} // namespace mq
