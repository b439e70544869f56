#include "customers/worksheetreader.h"

#include "customers/biffformat.h"
#include "customers/biffpieces.h"
#include "customers/biffrecords.h"
#include "customers/xlsnumberformats.h"

#include <QHash>
#include <QSet>

#include <cstring>

namespace mq {

using namespace biff;

namespace {

// A cell holding an error value, by the name the sheet shows for it (none
// for a code of no known error).
XlsCell errorCell(quint8 code)
{
    static const QHash<quint8, QString> names = {
        {0x00, QStringLiteral("#NULL!")}, {0x07, QStringLiteral("#DIV/0!")}, {0x0F, QStringLiteral("#VALUE!")},
        {0x17, QStringLiteral("#REF!")},  {0x1D, QStringLiteral("#NAME?")},  {0x24, QStringLiteral("#NUM!")},
        {0x2A, QStringLiteral("#N/A")},
    };
    return {names.value(code), false, false};
}

// The number an RK value stands for.
double rkValue(quint32 rk)
{
    double v;
    if (rk & 0x02) {
        v = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return (rk & 0x01) ? v / 100 : v;
}

} // namespace

WorksheetReader::WorksheetReader(const QByteArray &stream, const QString &name, const std::vector<QString> &strings,
                                 const XlsNumberFormats &formats, XlsSheet &sheet, int columns)
    : stream_(stream), name_(name), strings_(strings), formats_(formats), sheet_(sheet), cells_(sheet, columns)
{
}

bool WorksheetReader::read(qint64 offset)
{
    BiffRecords records(stream_, offset);
    if (!readStart(records))
        return false;
    while (records.next()) {
        const quint16 type = records.type();
        if (type == rec::kBof) {
            ++depth_;
        } else if (type == rec::kEof) {
            if (--depth_ == 0)
                return readEnd();
        } else if (depth_ == 1 && !readCellRecord(records)) {
            return false;
        }
    }
    return fail(records.damaged() ? QStringLiteral("工作表%1的记录超出了文件末尾").arg(name_)
                                  : QStringLiteral("工作表%1没有结束标记").arg(name_));
}

bool WorksheetReader::readStart(BiffRecords &records)
{
    if (!records.next() || records.type() != rec::kBof || records.data().size() < 4 ||
        u16(records.data(), 2) != kWorksheet)
        return fail(QStringLiteral("找不到工作表%1的开头").arg(name_));
    return true;
}

bool WorksheetReader::readEnd()
{
    if (formulaRow_ >= 0)
        return badCell(quint32(formulaRow_), formulaColumn_);
    if (!cells_.complete())
        return fail(cells_.problem);
    if (!cells_.sized)
        sheet_.rows = quint32(sheet_.cells.size());
    return true;
}

bool WorksheetReader::readCellRecord(BiffRecords &records)
{
    const QByteArrayView d = records.data();
    const quint32 row = d.size() >= 4 ? u16(d, 0) : 0;
    const quint16 column = d.size() >= 4 ? u16(d, 2) : 0;
    if (!checkCellTable(records.type()))
        return false;
    switch (records.type()) {
    case rec::kDimensions:
        return readDimensions(d);
    case rec::kRow:
        return readRowRecord(d, row);
    case rec::kLabelSst:
        return readSharedText(d, row, column);
    case rec::kLabel:
    case rec::kRString:
        return readText(records, d, row, column);
    case rec::kNumber:
        return readNumber(d, row, column);
    case rec::kRk:
        return readRk(d, row, column);
    case rec::kMulRk:
        return readRks(d, row, column);
    case rec::kBlank:
        return readBlank(d, row, column);
    case rec::kMulBlank:
        return readBlanks(d, row, column);
    case rec::kBoolErr:
        return readBoolOrError(d, row, column);
    case rec::kFormula:
        return readFormula(d, row, column);
    case rec::kString:
        return readFormulaText(records);
    default:
        return true;
    }
}

bool WorksheetReader::checkCellTable(quint16 type)
{
    // The records a row block holds besides the rows and cells read here.
    static const QSet<quint16> others = {rec::kDbCell, rec::kArray, rec::kSharedFormula, rec::kTable,
                                         rec::kUncalced, BiffRecords::kContinue};
    const bool cell = isCellRecord(type);
    if (cell && foreignInCells_)
        return fail(QStringLiteral("工作表%1的单元格之间有无法识别的记录").arg(name_));
    if (cell)
        inCells_ = true;
    else if (inCells_ && !others.contains(type))
        foreignInCells_ = true; // damage when more cells follow, else the records after the cells
    return true;
}

bool WorksheetReader::readDimensions(QByteArrayView d)
{
    if (d.size() < 12 || cells_.sized)
        return badRange();
    cells_.sized = true;
    cells_.rowLimit = u32(d, 4);
    cells_.columnLimit = u16(d, 10);
    if (u32(d, 0) > cells_.rowLimit || cells_.rowLimit > 65536 || u16(d, 8) > cells_.columnLimit ||
        cells_.columnLimit > 256)
        return badRange();
    sheet_.rows = cells_.rowLimit;
    return true;
}

bool WorksheetReader::readRowRecord(QByteArrayView d, quint32 row)
{
    if (d.size() != 16)
        return fail(QStringLiteral("工作表%1第%2行的行记录已损坏").arg(name_).arg(row + 1));
    cells_.declareRow(row, u16(d, 2), u16(d, 4));
    return true;
}

bool WorksheetReader::readSharedText(QByteArrayView d, quint32 row, quint16 column)
{
    if (d.size() != 10)
        return badCell(row, column);
    if (u32(d, 6) >= strings_.size())
        return fail(xlsCellName(row, column) + QStringLiteral("的文字在共享文字表中找不到"));
    return put(row, column, {strings_[u32(d, 6)]});
}

bool WorksheetReader::readText(BiffRecords &records, QByteArrayView d, quint32 row, quint16 column)
{
    BiffPieces p;
    records.continued(p);
    QString text;
    if (d.size() < 6 || !p.skip(6) || !p.string(2, text))
        return badCell(row, column);
    return put(row, column, {text});
}

bool WorksheetReader::readNumber(QByteArrayView d, quint32 row, quint16 column)
{
    if (d.size() != 14)
        return badCell(row, column);
    return putNumber(row, column, f64(d, 6), u16(d, 4));
}

bool WorksheetReader::readRk(QByteArrayView d, quint32 row, quint16 column)
{
    if (d.size() != 10)
        return badCell(row, column);
    return putNumber(row, column, rkValue(u32(d, 6)), u16(d, 4));
}

bool WorksheetReader::readRks(QByteArrayView d, quint32 row, quint16 column)
{
    if (d.size() < 12 || (d.size() - 6) % 6 != 0 || u16(d, d.size() - 2) != column + (d.size() - 6) / 6 - 1)
        return badCell(row, column);
    for (qsizetype i = 0; i < (d.size() - 6) / 6; ++i)
        if (!putNumber(row, quint16(column + i), rkValue(u32(d, 6 + i * 6)), u16(d, 4 + i * 6)))
            return false;
    return true;
}

bool WorksheetReader::readBlank(QByteArrayView d, quint32 row, quint16 column)
{
    if (d.size() != 6)
        return badCell(row, column);
    return put(row, column, {});
}

bool WorksheetReader::readBlanks(QByteArrayView d, quint32 row, quint16 column)
{
    if (d.size() < 8 || d.size() % 2 != 0 || u16(d, d.size() - 2) != column + (d.size() - 6) / 2 - 1)
        return badCell(row, column);
    for (qsizetype i = 0; i < (d.size() - 6) / 2; ++i)
        if (!put(row, quint16(column + i), {}))
            return false;
    return true;
}

bool WorksheetReader::readBoolOrError(QByteArrayView d, quint32 row, quint16 column)
{
    // Eight bytes as a rule; some writers add a byte of padding.
    if (d.size() < 8)
        return badCell(row, column);
    if (d[7])
        return put(row, column, errorCell(quint8(d[6])));
    return put(row, column, {QString::number(quint8(d[6]) ? 1 : 0)});
}

bool WorksheetReader::readFormula(QByteArrayView d, quint32 row, quint16 column)
{
    if (d.size() < 20)
        return badCell(row, column);
    if (u16(d, 12) != 0xFFFF)
        return putNumber(row, column, f64(d, 6), u16(d, 4));
    switch (quint8(d[6])) {
    case 0: // the text follows in a STRING record
        if (formulaRow_ >= 0)
            return badCell(quint32(formulaRow_), formulaColumn_);
        formulaRow_ = qint32(row);
        formulaColumn_ = column;
        return true;
    case 1:
        return put(row, column, {QString::number(quint8(d[8]) ? 1 : 0)});
    case 2:
        return put(row, column, errorCell(quint8(d[8])));
    case 3:
        return put(row, column, {});
    default:
        return badCell(row, column);
    }
}

bool WorksheetReader::readFormulaText(BiffRecords &records)
{
    if (formulaRow_ < 0)
        return true;
    BiffPieces p;
    records.continued(p);
    QString text;
    if (!p.string(2, text))
        return badCell(quint32(formulaRow_), formulaColumn_);
    const quint32 row = quint32(formulaRow_);
    formulaRow_ = -1;
    return put(row, formulaColumn_, {text});
}

bool WorksheetReader::putNumber(quint32 row, quint16 column, double value, quint16 xf)
{
    return put(row, column, {formats_.text(value, xf)});
}

bool WorksheetReader::put(quint32 row, quint16 column, XlsCell cell)
{
    return cells_.put(row, column, std::move(cell)) || fail(cells_.problem);
}

bool WorksheetReader::fail(const QString &why)
{
    why_ = why;
    return false;
}

bool WorksheetReader::badCell(quint32 row, quint16 column)
{
    return fail(xlsCellName(row, column) + QStringLiteral("的记录已损坏"));
}

bool WorksheetReader::badRange()
{
    return fail(QStringLiteral("工作表%1的范围记录已损坏").arg(name_));
}

} // namespace mq
