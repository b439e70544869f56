#include "customers/biffpieces.h"

#include <QtEndian>
#include <cstring>

namespace mq {

namespace {

constexpr quint8 kWide = 0x01;
constexpr quint8 kPhonetic = 0x04;
constexpr quint8 kRich = 0x08;
constexpr quint8 kReserved = quint8(~(kWide | kPhonetic | kRich));

} // namespace

bool BiffPieces::read(void *to, qint64 bytes)
{
    auto *out = static_cast<char *>(to);
    while (bytes > 0) {
        if (leftInPiece() == 0) {
            if (piece_ + 1 >= pieces_.size())
                return false;
            ++piece_;
            pos_ = 0;
            continue;
        }
        const qint64 n = std::min(bytes, leftInPiece());
        if (out) {
            std::memcpy(out, pieces_[piece_].data() + pos_, size_t(n));
            out += n;
        }
        pos_ += n;
        bytes -= n;
    }
    return true;
}

bool BiffPieces::u8(quint8 &v)
{
    return read(&v, 1);
}

template <class T>
bool BiffPieces::little(T &v)
{
    uchar b[sizeof(T)];
    if (!read(b, sizeof(T)))
        return false;
    v = qFromLittleEndian<T>(b);
    return true;
}

bool BiffPieces::u16(quint16 &v)
{
    return little(v);
}

bool BiffPieces::u32(quint32 &v)
{
    return little(v);
}

bool BiffPieces::skip(qint64 bytes)
{
    return bytes >= 0 && read(nullptr, bytes);
}

bool BiffPieces::chars(int count, bool wide, QString &out)
{
    out.clear();
    out.reserve(count);
    while (count > 0) {
        if (leftInPiece() == 0) {
            // The string goes on in the next piece, which opens with its own flags.
            if (piece_ + 1 >= pieces_.size())
                return false;
            ++piece_;
            pos_ = 0;
            quint8 flags = 0;
            if (!u8(flags) || (flags & ~kWide))
                return false;
            wide = flags & kWide;
            continue;
        }
        const int size = wide ? 2 : 1;
        const qint64 n = std::min<qint64>(count, leftInPiece() / size);
        if (n == 0)
            return false; // a character cut in two
        const char *p = pieces_[piece_].data() + pos_;
        if (wide) {
            const qsizetype at = out.size();
            out.resize(at + n);
            qFromLittleEndian<quint16>(p, n, out.data() + at);
        } else {
            out.append(QLatin1StringView(p, n));
        }
        pos_ += n * size;
        count -= int(n);
    }
    return true;
}

bool BiffPieces::string(int countBytes, QString &out)
{
    quint16 count = 0;
    if (countBytes == 1) {
        quint8 c = 0;
        if (!u8(c))
            return false;
        count = c;
    } else if (!u16(count)) {
        return false;
    }
    quint8 flags = 0;
    if (!u8(flags) || (flags & kReserved))
        return false;
    quint16 runs = 0;
    quint32 phonetic = 0;
    if ((flags & kRich) && !u16(runs))
        return false;
    if ((flags & kPhonetic) && !u32(phonetic))
        return false;
    return chars(count, flags & kWide, out) && skip(qint64(runs) * 4) && skip(phonetic);
}

} // namespace mq
