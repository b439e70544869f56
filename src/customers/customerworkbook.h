#pragma once
#include <QString>
#include <QStringList>

#include "customers/xlsbook.h"

namespace mq {

// The customer workbook "khb.xls" (Excel 97-2003) of the program folder: its
// sheet "sheet1" (the name compared without regard to case, whatever its place
// among the sheets). Row 0 holds the headers; every later row is one customer of
// kColumns cells, taken by position. The whole sheet is read and checked when
// the workbook opens, so a damaged file is refused there; it is never written.
class CustomerWorkbook {
public:
    static constexpr const char *kFileName = "khb.xls";
    static constexpr const char *kSheetName = "sheet1";
    static constexpr int kColumns = 13;

    enum class Status { Open, Missing, Unreadable, OtherFormat, NoSheet, Damaged };

    // Opens the file and selects its customer sheet; the status says why not.
    Status open(const QString &filePath);
    void close();
    bool isOpen() const;
    // What went wrong at the last open, for the user (empty when it opened).
    QString errorText() const { return error_; }

    // Rows the sheet records, the header row included (0 when not open).
    int rowCount() const;
    // The kColumns cells of a row as text: a number as its decimal digits (in a
    // format of zeros only with the leading zeros it shows: 0351), TRUE as 1, a
    // date as 2024-01-31, a time as 08:30:00, an empty cell (or one past the
    // sheet's last column) as empty text. Texts are taken unchanged. Returns
    // false when a cell holds an error value; *badColumn then says which one
    // and its cell holds the error's name (#DIV/0!, #N/A; empty when unknown).
    bool readRow(int row, QStringList &cells, int *badColumn = nullptr) const;
    // True when every cell of the row is empty.
    static bool isEmptyRow(const QStringList &cells);

    // The number of the row and the letter of the column as a spreadsheet shows them.
    static int rowNumber(int row) { return row + 1; }
    static QString columnLetter(int column);

private:
    Status fail(Status s, const QString &text);

    XlsBook::Sheet sheet_;
    bool open_ = false;
    QString error_;
};

} // namespace mq
