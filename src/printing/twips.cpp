#include "printing/twips.h"
#include "printing/textrules.h"
#include <cfenv>
#include <cmath>

namespace mq {

double roundHalfEven(double v)
{
    // nearbyint follows the current rounding mode; under FE_TONEAREST an exact
    // half goes to the even neighbour.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    std::fesetround(previous);
    return r;
}

QString wholeMillimetres(double twips)
{
    return writtenNumber(std::floor(Twips(twips).toMillimetres()));
}

} // namespace mq
