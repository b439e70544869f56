#pragma once
#include <QString>

namespace mq {

// A control's name as the tables write it (Latin-1: "Text7"), as a window looks
// its controls up.
inline QString controlName(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace mq
