#pragma once
#include <QString>

namespace mq {

// An address longer than 19 characters goes over two lines: its first 19
// characters, then the rest on a second line that is shown only then.
struct SplitAddress {
    QString firstLine;
    QString secondLine;
    bool secondLineShown = false;
};

SplitAddress splitAddress(const QString &address);

} // namespace mq
