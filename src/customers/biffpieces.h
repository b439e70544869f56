#pragma once
#include <QByteArrayView>
#include <QString>
#include <vector>

namespace mq {

// The data of one workbook record and the CONTINUE records that carry it on,
// read as one sequence. Every read is checked against what is there: a read
// past the end fails and reads nothing further. The characters of a string go
// on in the next piece after a new flags byte (one or two bytes a character),
// as Excel 97-2003 splits its long strings; other data goes straight on.
class BiffPieces {
public:
    void add(QByteArrayView piece) { pieces_.push_back(piece); }

    bool u8(quint8 &v);
    bool u16(quint16 &v);
    bool u32(quint32 &v);
    bool skip(qint64 bytes);

    // A string of Excel 97-2003 (its character count in `countBytes` bytes, 1 or
    // 2, then the flags byte, the count of formatting runs and the size of the
    // phonetic block when the flags say so, the characters, then the runs and
    // the block, which are passed over). Fails on reserved flag bits.
    bool string(int countBytes, QString &out);

private:
    bool read(void *to, qint64 bytes);
    template <class T>
    bool little(T &v);
    bool chars(int count, bool wide, QString &out);
    qint64 leftInPiece() const { return piece_ < pieces_.size() ? pieces_[piece_].size() - pos_ : 0; }

    std::vector<QByteArrayView> pieces_;
    std::size_t piece_ = 0;
    qint64 pos_ = 0;
};

} // namespace mq
