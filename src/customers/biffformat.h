#pragma once
#include <QByteArrayView>
#include <QtEndian>
#include <cstring>

namespace mq::biff {

// The record types of an Excel 97-2003 workbook stream this program reads.
namespace rec {
inline constexpr quint16 kBof = 0x0809;
inline constexpr quint16 kEof = 0x000A;
inline constexpr quint16 kFilePass = 0x002F;
inline constexpr quint16 kDateMode = 0x0022;
inline constexpr quint16 kFormat = 0x041E;
inline constexpr quint16 kXf = 0x00E0;
inline constexpr quint16 kBoundSheet = 0x0085;
inline constexpr quint16 kSst = 0x00FC;
inline constexpr quint16 kDimensions = 0x0200;
inline constexpr quint16 kRow = 0x0208;
inline constexpr quint16 kLabelSst = 0x00FD;
inline constexpr quint16 kLabel = 0x0204;
inline constexpr quint16 kRString = 0x00D6;
inline constexpr quint16 kNumber = 0x0203;
inline constexpr quint16 kRk = 0x027E;
inline constexpr quint16 kMulRk = 0x00BD;
inline constexpr quint16 kBlank = 0x0201;
inline constexpr quint16 kMulBlank = 0x00BE;
inline constexpr quint16 kBoolErr = 0x0205;
inline constexpr quint16 kFormula = 0x0006;
inline constexpr quint16 kString = 0x0207;
inline constexpr quint16 kDbCell = 0x00D7;
inline constexpr quint16 kArray = 0x0221;
inline constexpr quint16 kSharedFormula = 0x04BC;
inline constexpr quint16 kTable = 0x0236;
inline constexpr quint16 kUncalced = 0x005E;
} // namespace rec

// The records of a sheet's rows and cells.
inline bool isCellRecord(quint16 type)
{
    switch (type) {
    case rec::kRow:
    case rec::kLabelSst:
    case rec::kLabel:
    case rec::kRString:
    case rec::kNumber:
    case rec::kRk:
    case rec::kMulRk:
    case rec::kBlank:
    case rec::kMulBlank:
    case rec::kBoolErr:
    case rec::kFormula:
    case rec::kString:
        return true;
    default:
        return false;
    }
}

// The BOF record's version and the kinds of substream it starts.
inline constexpr quint16 kBiff8 = 0x0600;
inline constexpr quint16 kGlobals = 0x0005;
inline constexpr quint16 kWorksheet = 0x0010;

// Little-endian values within a record's data (the caller has checked its size).
inline quint16 u16(QByteArrayView d, qsizetype at)
{
    return qFromLittleEndian<quint16>(d.data() + at);
}

inline quint32 u32(QByteArrayView d, qsizetype at)
{
    return qFromLittleEndian<quint32>(d.data() + at);
}

inline double f64(QByteArrayView d, qsizetype at)
{
    const quint64 bits = qFromLittleEndian<quint64>(d.data() + at);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

} // namespace mq::biff
