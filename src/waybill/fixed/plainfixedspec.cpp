#include "waybill/fixed/plainfixedspec.h"

namespace mq {

FixedLayoutSpec plainFixedSpec(const char *formName, const QString &caption, ControlTable controls,
                               const LookupSpec &lookup)
{
    FixedLayoutSpec s{.carrier = {.formName = formName, .caption = caption},
                      .height = 7200,
                      .controls = controls,
                      .lookup = lookup};
    CarrierRoles &r = s.carrier.roles;
    r.senderProvince = nullptr;
    r.senderCity = nullptr;
    r.recipientProvince = nullptr;
    r.recipientCity = nullptr;
    r.destination = nullptr;
    r.itemName = "Text26";
    s.carrier.controls.senderOn = nullptr;
    s.carrier.controls.senderOff = nullptr;
    s.deriveLines = DeriveLines::OnSelectionAndActivation;
    return s;
}

} // namespace mq
