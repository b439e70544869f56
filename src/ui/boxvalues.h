#pragma once
#include <QString>

namespace mq {

// What the print engine reads of a window: the text each named box holds. A
// window implements it (FormWindow); placing fields, font blocks and the page's
// checks read nothing else, so they work on any source of box values.
class BoxValues {
public:
    virtual ~BoxValues() = default;
    // The text of the box or control `name`; empty where there is none.
    virtual QString text(const QString &name) const = 0;
};

} // namespace mq
