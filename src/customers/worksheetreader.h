#pragma once
#include "customers/sheetcells.h"
#include "customers/xlssheet.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

namespace mq {

class BiffRecords;
class XlsNumberFormats;

// Reads one worksheet of a workbook stream into its cells, record by record from
// its BOF to its EOF (the charts embedded in it passed over), each record
// checked against its size and each cell against the sheet's recorded size and
// rows: a damaged sheet is refused with its reason (why()) instead of yielding
// a shifted or missing value.
class WorksheetReader {
public:
    // The sheet `name` of `stream`, its texts from the workbook's shared `strings`,
    // its numbers shown by `formats`; the cells of the first `columns` columns
    // are kept in `sheet` (the others are checked all the same).
    WorksheetReader(const QByteArray &stream, const QString &name, const std::vector<QString> &strings,
                    const XlsNumberFormats &formats, XlsSheet &sheet, int columns);

    // Reads the sheet starting at `offset` in the stream; false with why() when damaged.
    bool read(qint64 offset);
    const QString &why() const { return why_; }

private:
    // The records of the sheet, one step each: false when the sheet is damaged.
    bool readStart(BiffRecords &records);
    bool readCellRecord(BiffRecords &records);
    bool readEnd();
    // Rows and cells come together (with the records of their formulas): a record
    // of another kind between them is damage, one after the last of them is not.
    bool checkCellTable(quint16 type);
    bool readDimensions(QByteArrayView d);
    bool readRowRecord(QByteArrayView d, quint32 row);
    bool readSharedText(QByteArrayView d, quint32 row, quint16 column);
    bool readText(BiffRecords &records, QByteArrayView d, quint32 row, quint16 column);
    bool readNumber(QByteArrayView d, quint32 row, quint16 column);
    bool readRk(QByteArrayView d, quint32 row, quint16 column);
    bool readRks(QByteArrayView d, quint32 row, quint16 column); // MULRK: numbers of a row's neighbouring cells
    bool readBlank(QByteArrayView d, quint32 row, quint16 column);
    bool readBlanks(QByteArrayView d, quint32 row, quint16 column); // MULBLANK
    bool readBoolOrError(QByteArrayView d, quint32 row, quint16 column);
    bool readFormula(QByteArrayView d, quint32 row, quint16 column);
    bool readFormulaText(BiffRecords &records);

    bool putNumber(quint32 row, quint16 column, double value, quint16 xf);
    bool put(quint32 row, quint16 column, XlsCell cell);
    bool fail(const QString &why);
    bool badCell(quint32 row, quint16 column);
    bool badRange();

    const QByteArray &stream_;
    const QString &name_;
    const std::vector<QString> &strings_;
    const XlsNumberFormats &formats_;
    XlsSheet &sheet_;
    SheetCells cells_;
    int depth_ = 1;          // embedded charts bring their own BOF ... EOF
    qint32 formulaRow_ = -1; // the formula cell whose text comes in the next STRING record
    quint16 formulaColumn_ = 0;
    bool inCells_ = false;        // a row or cell record has been read
    bool foreignInCells_ = false; // and a record of another kind after it
    QString why_;
};

} // namespace mq
