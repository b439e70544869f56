#include "customers/xlsbook.h"

#include "customers/biffpieces.h"
#include "customers/biffrecords.h"
#include "customers/compoundfile.h"
#include "printing/textrules.h"

#include <QDate>
#include <QSet>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace mq {

namespace {

namespace rec {
constexpr quint16 kBof = 0x0809;
constexpr quint16 kEof = 0x000A;
constexpr quint16 kFilePass = 0x002F;
constexpr quint16 kDateMode = 0x0022;
constexpr quint16 kFormat = 0x041E;
constexpr quint16 kXf = 0x00E0;
constexpr quint16 kBoundSheet = 0x0085;
constexpr quint16 kSst = 0x00FC;
constexpr quint16 kDimensions = 0x0200;
constexpr quint16 kRow = 0x0208;
constexpr quint16 kLabelSst = 0x00FD;
constexpr quint16 kLabel = 0x0204;
constexpr quint16 kRString = 0x00D6;
constexpr quint16 kNumber = 0x0203;
constexpr quint16 kRk = 0x027E;
constexpr quint16 kMulRk = 0x00BD;
constexpr quint16 kBlank = 0x0201;
constexpr quint16 kMulBlank = 0x00BE;
constexpr quint16 kBoolErr = 0x0205;
constexpr quint16 kFormula = 0x0006;
constexpr quint16 kString = 0x0207;
} // namespace rec

constexpr quint16 kBiff8 = 0x0600;
constexpr quint16 kGlobals = 0x0005;
constexpr quint16 kWorksheet = 0x0010;

quint16 u16(QByteArrayView d, qsizetype at)
{
    return qFromLittleEndian<quint16>(d.data() + at);
}

quint32 u32(QByteArrayView d, qsizetype at)
{
    return qFromLittleEndian<quint32>(d.data() + at);
}

double f64(QByteArrayView d, qsizetype at)
{
    const quint64 bits = qFromLittleEndian<quint64>(d.data() + at);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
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

enum class Kind { Number, Date, Time, DateTime, Elapsed };

// What a number format shows: the date and time codes outside quoted text,
// escapes and colours in its first section.
Kind formatKind(quint16 id, const QString &code)
{
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) || (id >= 50 && id <= 58))
        return Kind::Date;
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 33) || (id >= 45 && id <= 47))
        return Kind::Time;
    if (id == 22)
        return Kind::DateTime;
    bool date = false, time = false, elapsed = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i].toLower();
        if (c == u';')
            break;
        if (c == u'"') {
            i = code.indexOf(u'"', i + 1);
            if (i < 0)
                break;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else if (c == u'[') {
            const qsizetype end = code.indexOf(u']', i + 1);
            const QString inside = code.mid(i + 1, end < 0 ? -1 : end - i - 1).toLower();
            if (!inside.isEmpty() && QStringLiteral("hms").contains(inside[0]) &&
                inside.count(inside[0]) == inside.size())
                elapsed = true; // [h], [mm], [ss]: hours past a day
            if (end < 0)
                break;
            i = end;
        } else if (c == u'y' || c == u'd') {
            date = true;
        } else if (c == u'h' || c == u's') {
            time = true;
        } else if (c == u'm') {
            date = date || !time; // minutes after hours, else months
        }
    }
    if (elapsed)
        return Kind::Elapsed;
    if (date && time)
        return Kind::DateTime;
    return date ? Kind::Date : time ? Kind::Time : Kind::Number;
}

QString cellName(quint32 row, quint16 column)
{
    return QStringLiteral("第%1行%2列").arg(row + 1).arg(XlsBook::columnLetter(column));
}

// A worksheet being read: its cells kept by row and column, each checked
// against the sheet's recorded size and against being given twice.
class SheetCells {
public:
    SheetCells(XlsBook::Sheet &sheet, int columns) : sheet_(sheet), columns_(columns) {}

    bool sized = false;
    quint32 rowLimit = 65536;
    quint16 columnLimit = 256;
    QString problem;

    bool put(quint32 row, quint16 column, XlsBook::Cell cell)
    {
        if (row >= rowLimit || column >= columnLimit)
            return fail(cellName(row, column) + QStringLiteral("超出了工作表记录的范围"));
        const quint64 key = (quint64(row) << 16) | column;
        if (seen_.contains(key))
            return fail(cellName(row, column) + QStringLiteral("重复出现"));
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
        std::vector<XlsBook::Cell> &r = sheet_.cells[row];
        if (r.empty())
            r.resize(columns_);
        cell.present = true;
        r[column] = std::move(cell);
        return true;
    }

    // A row record: the row holds cells from `first` to `last` (columns).
    void declareRow(quint32 row, quint16 first, quint16 last) { declared_.insert(row, {first, last}); }

    // Every row the sheet records must have come back, from its first cell to its last.
    bool complete()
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
                                .arg(XlsBook::columnLetter(d.value().second), XlsBook::columnLetter(got.second)));
        }
        return true;
    }

    bool fail(const QString &text)
    {
        problem = text;
        return false;
    }

private:
    XlsBook::Sheet &sheet_;
    int columns_;
    QSet<quint64> seen_;
    using Span = std::pair<quint16, quint16>; // first and last column
    QHash<quint32, Span> spans_;             // of the cells read, by row
    QHash<quint32, Span> declared_;          // by the row records
};

} // namespace

QString XlsBook::columnLetter(int column)
{
    QString letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

XlsBook::Result XlsBook::damaged(const QString &why)
{
    why_ = why;
    return Result::Damaged;
}

QString XlsBook::numberText(double value, quint16 xf) const
{
    const quint16 id = xf < xfFormats_.size() ? xfFormats_[xf] : 0;
    const Kind kind = formatKind(id, formats_.value(id));
    if (kind == Kind::Number || !std::isfinite(value) || value < 0 || value >= 2958466)
        return writtenNumber(value);
    qint64 day = kind == Kind::Elapsed ? 0 : qint64(std::floor(value));
    qint64 seconds = std::llround((value - double(day)) * 86400);
    if (seconds >= 86400 && kind != Kind::Elapsed) {
        ++day;
        seconds -= 86400;
    }
    QString date;
    if (!date1904_ && day == 60) {
        date = QStringLiteral("1900-02-29"); // the day the 1900 date system counts though it never was
    } else {
        const QDate epoch = date1904_ ? QDate(1904, 1, 1) : day < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
        date = epoch.addDays(day).toString(QStringLiteral("yyyy-MM-dd"));
    }
    const QString time = QStringLiteral("%1:%2:%3")
                             .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                             .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                             .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    switch (kind) {
    case Kind::Date:
        return date;
    case Kind::Time:
    case Kind::Elapsed:
        return time;
    default:
        return date + QLatin1Char(' ') + time;
    }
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
                date1904_ = u16(d, 0) == 1;
            break;
        case rec::kXf:
            if (d.size() < 4)
                return damaged(QStringLiteral("单元格格式记录不完整"));
            xfFormats_.push_back(u16(d, 2));
            break;
        case rec::kFormat: {
            BiffPieces p;
            records.continued(p);
            quint16 id = 0;
            QString code;
            if (!p.u16(id) || !p.string(2, code))
                return damaged(QStringLiteral("数字格式记录不完整"));
            formats_.insert(id, code);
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
    BiffRecords records(stream_, sheetOffsets_[index]);
    if (!records.next() || records.type() != rec::kBof || records.data().size() < 4 ||
        u16(records.data(), 2) != kWorksheet)
        return damaged(QStringLiteral("找不到工作表%1的开头").arg(names_[index]));

    SheetCells cells(sheet, columns);
    int depth = 1;      // embedded charts bring their own BOF ... EOF
    qint32 formulaRow = -1; // the formula cell whose text comes in the next STRING record
    quint16 formulaColumn = 0;
    auto bad = [&](quint32 row, quint16 column) {
        return damaged(cellName(row, column) + QStringLiteral("的记录已损坏"));
    };
    auto number = [&](quint32 row, quint16 column, double v, quint16 xf) {
        return cells.put(row, column, {numberText(v, xf)});
    };

    while (records.next()) {
        const QByteArrayView d = records.data();
        const quint16 type = records.type();
        if (type == rec::kBof) {
            ++depth;
            continue;
        }
        if (type == rec::kEof) {
            if (--depth > 0)
                continue;
            if (formulaRow >= 0)
                return bad(quint32(formulaRow), formulaColumn);
            if (!cells.complete())
                return damaged(cells.problem);
            if (!cells.sized)
                sheet.rows = quint32(sheet.cells.size());
            return Result::Ok;
        }
        if (depth > 1)
            continue;
        const quint32 row = d.size() >= 4 ? u16(d, 0) : 0;
        const quint16 column = d.size() >= 4 ? u16(d, 2) : 0;
        bool ok = true;
        switch (type) {
        case rec::kDimensions:
            if (d.size() < 12 || cells.sized)
                return damaged(QStringLiteral("工作表%1的范围记录已损坏").arg(names_[index]));
            cells.sized = true;
            cells.rowLimit = u32(d, 4);
            cells.columnLimit = u16(d, 10);
            if (u32(d, 0) > cells.rowLimit || cells.rowLimit > 65536 || u16(d, 8) > cells.columnLimit ||
                cells.columnLimit > 256)
                return damaged(QStringLiteral("工作表%1的范围记录已损坏").arg(names_[index]));
            sheet.rows = cells.rowLimit;
            break;
        case rec::kRow:
            if (d.size() != 16)
                return damaged(QStringLiteral("工作表%1第%2行的行记录已损坏").arg(names_[index]).arg(row + 1));
            if (u16(d, 4) > u16(d, 2)) // a row without cells records none
                cells.declareRow(row, u16(d, 2), quint16(u16(d, 4) - 1));
            break;
        case rec::kLabelSst:
            if (d.size() != 10)
                return bad(row, column);
            if (u32(d, 6) >= strings_.size())
                return damaged(cellName(row, column) + QStringLiteral("的文字在共享文字表中找不到"));
            ok = cells.put(row, column, {strings_[u32(d, 6)]});
            break;
        case rec::kLabel:
        case rec::kRString: {
            BiffPieces p;
            records.continued(p);
            QString text;
            if (d.size() < 6 || !p.skip(6) || !p.string(2, text))
                return bad(row, column);
            ok = cells.put(row, column, {text});
            break;
        }
        case rec::kNumber:
            if (d.size() != 14)
                return bad(row, column);
            ok = number(row, column, f64(d, 6), u16(d, 4));
            break;
        case rec::kRk:
            if (d.size() != 10)
                return bad(row, column);
            ok = number(row, column, rkValue(u32(d, 6)), u16(d, 4));
            break;
        case rec::kMulRk: {
            if (d.size() < 12 || (d.size() - 6) % 6 != 0 ||
                u16(d, d.size() - 2) != column + (d.size() - 6) / 6 - 1)
                return bad(row, column);
            for (qsizetype i = 0; ok && i < (d.size() - 6) / 6; ++i)
                ok = number(row, quint16(column + i), rkValue(u32(d, 6 + i * 6)), u16(d, 4 + i * 6));
            break;
        }
        case rec::kBlank:
            if (d.size() != 6)
                return bad(row, column);
            ok = cells.put(row, column, {});
            break;
        case rec::kMulBlank: {
            if (d.size() < 8 || d.size() % 2 != 0 || u16(d, d.size() - 2) != column + (d.size() - 6) / 2 - 1)
                return bad(row, column);
            for (qsizetype i = 0; ok && i < (d.size() - 6) / 2; ++i)
                ok = cells.put(row, quint16(column + i), {});
            break;
        }
        case rec::kBoolErr:
            if (d.size() != 8)
                return bad(row, column);
            if (d[7])
                ok = cells.put(row, column, {{}, false, false});
            else
                ok = cells.put(row, column, {QString::number(quint8(d[6]) ? 1 : 0)});
            break;
        case rec::kFormula: {
            if (d.size() < 20)
                return bad(row, column);
            if (u16(d, 12) != 0xFFFF) {
                ok = number(row, column, f64(d, 6), u16(d, 4));
                break;
            }
            switch (quint8(d[6])) {
            case 0: // the text follows in a STRING record
                if (formulaRow >= 0)
                    return bad(quint32(formulaRow), formulaColumn);
                formulaRow = qint32(row);
                formulaColumn = column;
                break;
            case 1:
                ok = cells.put(row, column, {QString::number(quint8(d[8]) ? 1 : 0)});
                break;
            case 2:
                ok = cells.put(row, column, {{}, false, false});
                break;
            case 3:
                ok = cells.put(row, column, {});
                break;
            default:
                return bad(row, column);
            }
            break;
        }
        case rec::kString: {
            if (formulaRow < 0)
                break;
            BiffPieces p;
            records.continued(p);
            QString text;
            if (!p.string(2, text))
                return bad(quint32(formulaRow), formulaColumn);
            ok = cells.put(quint32(formulaRow), formulaColumn, {text});
            formulaRow = -1;
            break;
        }
        default:
            break;
        }
        if (!ok)
            return damaged(cells.problem);
    }
    return damaged(records.damaged() ? QStringLiteral("工作表%1的记录超出了文件末尾").arg(names_[index])
                                     : QStringLiteral("工作表%1没有结束标记").arg(names_[index]));
}

} // namespace mq
