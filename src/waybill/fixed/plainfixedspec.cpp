#include "waybill/fixed/plainfixedspec.h"

namespace mq {

FixedLayoutSpec plainFixedSpec(const char *formName, const QString &caption, ControlTable controls,
                               const LookupSpec &lookup)
{
    FixedLayoutSpec s{.carrier = {.formName = formName, .caption = caption},
                      .height = 7200,
                      .controls = controls,
                      .lookup = lookup};
    s.carrier.controls.senderOn = nullptr;
    s.carrier.controls.senderOff = nullptr;
    s.deriveLines = DeriveLines::OnSelectionAndActivation;
    return s;
}

} // namespace mq
