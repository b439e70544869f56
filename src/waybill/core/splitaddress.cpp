#include "waybill/core/splitaddress.h"
#include "printing/textrules.h"

namespace mq {

namespace {
constexpr int kFirstLineLength = 19;
} // namespace

SplitAddress splitAddress(const QString &address)
{
    // Characters, not UTF-16 units: a character outside the BMP counts one and
    // stays whole on its line.
    if (charLength(address) <= kFirstLineLength)
        return {address, QString(), false};
    const QString first = leftChars(address, kFirstLineLength);
    return {first, address.mid(first.size()), true};
}

} // namespace mq
