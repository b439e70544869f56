#pragma once
#include <functional>
#include <QString>

namespace mq {

// An address longer than 19 characters goes over two lines: its first 19
// characters, then the rest on a second line that is shown only then.
struct SplitAddress {
    QString firstLine;
    QString secondLine;
    bool secondLineShown = false;
};

// A way of splitting an address over two lines (a window's hook).
using AddressSplitter = std::function<SplitAddress(const QString &address)>;

SplitAddress splitAddress(const QString &address);

} // namespace mq
