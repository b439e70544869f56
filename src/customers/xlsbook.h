#pragma once
#include "customers/xlsnumberformats.h"
#include "customers/xlssheet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace mq {

// An Excel 97-2003 workbook (BIFF8 in a compound file) read from its bytes: the
// names of its sheets and the cells of one worksheet as text. Only what the
// customer import needs is read: texts (shared, inline, formula results),
// numbers, dates and times, booleans and blanks. Everything is checked against
// the records that hold it, so a damaged file is refused with its reason
// instead of yielding a shifted or missing value. A worksheet is read by a
// WorksheetReader, its numbers shown by the workbook's XlsNumberFormats.
class XlsBook {
public:
    enum class Result { Ok, NotWorkbook, Encrypted, Damaged };

    using Cell = XlsCell;
    using Sheet = XlsSheet;

    // Reads the workbook's shared records (sheets, shared strings, formats).
    Result open(const QByteArray &file);
    // Why the last open or readSheet failed, for the user.
    QString why() const { return why_; }

    const QStringList &sheetNames() const { return names_; }

    // Reads worksheet `index`, keeping the cells of the first `columns` columns
    // (the others are checked all the same).
    Result readSheet(int index, int columns, Sheet &sheet);

    // A cell's number as the sheet shows its kind: a date as 2024-01-31, a time
    // as 08:30:00, both as 2024-01-31 08:30:00, else its written digits.
    QString numberText(double value, quint16 xf) const { return numbers_.text(value, xf); }

    // The letters of a column as a spreadsheet shows them (0: A, 26: AA).
    static QString columnLetter(int column) { return xlsColumnLetter(column); }

private:
    Result damaged(const QString &why);
    bool readStrings(class BiffRecords &records);

    QByteArray stream_;
    QStringList names_;
    std::vector<quint32> sheetOffsets_;
    std::vector<bool> isWorksheet_;
    std::vector<QString> strings_;
    XlsNumberFormats numbers_;
    QString why_;
};

} // namespace mq
