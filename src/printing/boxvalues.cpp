/*
 * Turns the text a window supplies through text() into a number by heldNumber's rule.
 */
#include "printing/boxvalues.h"
#include "printing/numberrule.h"

namespace mq {

double BoxValues::number(const QString &name) const
{
    return heldNumber(text(name));
}

} // namespace mq
