#include "customers/xlsbook.h"

#include "customers/biffformat.h"
#include "customers/biffpieces.h"
#include "customers/biffrecords.h"
#include "customers/compoundfile.h"
#include "customers/worksheetreader.h"

#include <algorithm>

namespace mq {

using namespace biff;

XlsBook::Result XlsBook::damaged(const QString &why)
{
    why_ = why;
    return Result::Damaged;
}

bool XlsBook::readStrings(BiffRecords &records)
{
    BiffPieces pieces;
    records.continued(pieces);
    quint32 total = 0, unique = 0;
    if (!pieces.u32(total) || !pieces.u32(unique))
        return false;
    // Each string takes three bytes at least: a count that no damage can inflate.
    strings_.clear();
    strings_.reserve(std::min<quint32>(unique, quint32(stream_.size() / 3)));
    QString s;
    for (quint32 i = 0; i < unique; ++i) {
        if (!pieces.string(2, s))
            return false;
        strings_.push_back(s);
    }
    return true;
}

XlsBook::Result XlsBook::open(const QByteArray &file)
{
    *this = XlsBook();
    QString why;
    switch (CompoundFile::readStream(file, QStringLiteral("Workbook"), stream_, &why)) {
    case CompoundFile::Result::Ok:
        break;
    case CompoundFile::Result::Damaged:
        return damaged(why);
    default:
        return Result::NotWorkbook;
    }

    BiffRecords records(stream_, 0);
    if (!records.next() || records.type() != rec::kBof || records.data().size() < 4 ||
        u16(records.data(), 0) != kBiff8 || u16(records.data(), 2) != kGlobals)
        return Result::NotWorkbook;
    while (records.next()) {
        const QByteArrayView d = records.data();
        switch (records.type()) {
        case rec::kEof:
            return Result::Ok;
        case rec::kFilePass:
            return Result::Encrypted;
        case rec::kDateMode:
            if (d.size() >= 2)
                numbers_.setDate1904(u16(d, 0) == 1);
            break;
        case rec::kXf:
            if (d.size() < 4)
                return damaged(QStringLiteral("单元格格式记录不完整"));
            numbers_.addCellFormat(u16(d, 2));
            break;
        case rec::kFormat: {
            BiffPieces p;
            records.continued(p);
            quint16 id = 0;
            QString code;
            if (!p.u16(id) || !p.string(2, code))
                return damaged(QStringLiteral("数字格式记录不完整"));
            numbers_.addFormat(id, code);
            break;
        }
        case rec::kBoundSheet: {
            BiffPieces p;
            p.add(d);
            quint32 offset = 0;
            quint8 state = 0, type = 0;
            QString name;
            if (!p.u32(offset) || !p.u8(state) || !p.u8(type) || !p.string(1, name))
                return damaged(QStringLiteral("工作表目录记录不完整"));
            names_ << name;
            sheetOffsets_.push_back(offset);
            isWorksheet_.push_back(type == 0);
            break;
        }
        case rec::kSst:
            if (!readStrings(records))
                return damaged(QStringLiteral("共享文字表不完整"));
            break;
        default:
            break;
        }
    }
    return damaged(records.damaged() ? QStringLiteral("工作簿的记录超出了文件末尾")
                                     : QStringLiteral("工作簿的记录没有结束标记"));
}

XlsBook::Result XlsBook::readSheet(int index, int columns, Sheet &sheet)
{
    sheet = Sheet();
    why_.clear();
    if (index < 0 || index >= names_.size() || !isWorksheet_[index])
        return damaged(QStringLiteral("工作表不存在"));
    WorksheetReader reader(stream_, names_[index], strings_, numbers_, sheet, columns);
    return reader.read(sheetOffsets_[index]) ? Result::Ok : damaged(reader.why());
}

} // namespace mq
