#include "waybill/core/splitaddress.h"

namespace mq {

namespace {
constexpr int kFirstLineLength = 19;
} // namespace

SplitAddress splitAddress(const QString &address)
{
    if (address.size() <= kFirstLineLength)
        return {address, QString(), false};
    return {address.left(kFirstLineLength), address.mid(kFirstLineLength), true};
}

} // namespace mq
