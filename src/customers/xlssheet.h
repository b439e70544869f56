#pragma once
#include <QString>
#include <vector>

namespace mq {

// One cell of a worksheet as text.
struct XlsCell {
    QString text;          // for an error value, its name (#N/A, #DIV/0!)
    bool present = false;  // the sheet holds a record for it
    bool readable = true;  // false for an error value
};

// The cells of one worksheet as read.
struct XlsSheet {
    // Rows as the sheet records them (one past its last row with a cell).
    quint32 rows = 0;
    // [row][column] for the columns kept; a row without cells is empty.
    std::vector<std::vector<XlsCell>> cells;
};

// The letters of a column as a spreadsheet shows them (0: A, 26: AA).
inline QString xlsColumnLetter(int column)
{
    QString letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

// A cell as messages name it: "第3行B列".
inline QString xlsCellName(quint32 row, quint16 column)
{
    return QStringLiteral("第%1行%2列").arg(row + 1).arg(xlsColumnLetter(column));
}

} // namespace mq
