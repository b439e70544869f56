#pragma once
#include <QByteArray>
#include <QByteArrayView>

namespace mq {

class BiffPieces;

// Walks the records of a workbook stream from an offset: a type and a length of
// two bytes each, then the data. A record that runs past the end of the stream
// ends the walk as damage.
class BiffRecords {
public:
    static constexpr quint16 kContinue = 0x003C;

    BiffRecords(const QByteArray &stream, qint64 offset) : stream_(stream), next_(offset) {}

    // Moves to the next record; false at the end of the stream or on damage.
    bool next();
    bool damaged() const { return damaged_; }

    quint16 type() const { return type_; }
    QByteArrayView data() const { return data_; }
    qint64 offset() const { return offset_; }

    // Puts the record's data and that of the CONTINUE records that follow it
    // into `pieces` (moving past them).
    void continued(BiffPieces &pieces);

private:
    bool header(qint64 at, quint16 &type, quint16 &length) const;

    const QByteArray &stream_;
    qint64 next_;
    qint64 offset_ = -1;
    quint16 type_ = 0;
    QByteArrayView data_;
    bool damaged_ = false;
};

} // namespace mq
