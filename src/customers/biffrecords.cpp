#include "customers/biffrecords.h"

#include "customers/biffpieces.h"

#include <QtEndian>

namespace mq {

bool BiffRecords::header(qint64 at, quint16 &type, quint16 &length) const
{
    if (at < 0 || at + 4 > stream_.size())
        return false;
    type = qFromLittleEndian<quint16>(stream_.constData() + at);
    length = qFromLittleEndian<quint16>(stream_.constData() + at + 2);
    return true;
}

bool BiffRecords::next()
{
    if (damaged_ || next_ >= stream_.size())
        return false;
    quint16 length = 0;
    if (!header(next_, type_, length) || next_ + 4 + length > stream_.size()) {
        damaged_ = true;
        return false;
    }
    offset_ = next_;
    data_ = QByteArrayView(stream_.constData() + next_ + 4, length);
    next_ += 4 + length;
    return true;
}

void BiffRecords::continued(BiffPieces &pieces)
{
    pieces.add(data_);
    quint16 type = 0, length = 0;
    while (header(next_, type, length) && type == kContinue && next())
        pieces.add(data_);
}

} // namespace mq
