#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace mq {

class CustomerWorkbook;

// Adds the customers of the workbook to `khb` of the main database, all or
// nothing: every row from `fromRow` on is read and checked first (rows whose
// cells are all empty are skipped), then all are stored in one transaction. A
// row that cannot be read, a value longer than its field allows, a company the
// book or an earlier row already holds (compared as "客户添加" compares, letter
// case aside) or a failed write stores nothing, and the error names the row
// (and the column, or the row or customer it repeats).
class CustomerImport {
public:
    struct Result {
        bool ok = false;
        QString error;        // for the user, when !ok
        int added = 0;
        qint64 firstRowid = 0; // the rows added, in order: firstRowid..lastRowid
        qint64 lastRowid = 0;
    };

    static Result run(const CustomerWorkbook &workbook, int fromRow, const QString &programFolder);

    // The first row at or after `row` that is not empty, with its cells, or -1
    // when there is none or a row cannot be read (*error then says which).
    static int nextDataRow(const CustomerWorkbook &workbook, int row, QStringList &cells, QString *error = nullptr);
};

} // namespace mq
