#pragma once
#include <QString>

namespace mq {

// What the print engine reads of a window: the text each named box holds. A
// window implements it (FormWindow); placing fields, font blocks and the page's
// checks read nothing else, so they work on any source of box values (a map in
// the tests).
class BoxValues {
public:
    virtual ~BoxValues() = default;
    // The text of the box or control `name`; empty where there is none.
    virtual QString text(const QString &name) const = 0;
    // The box's text as the number it holds (heldNumber): how every value the
    // program keeps in a box for itself (an offset in twips, a switch, a code) is
    // read. A box the user types into is read by typedNumber instead.
    double number(const QString &name) const;
};

} // namespace mq
