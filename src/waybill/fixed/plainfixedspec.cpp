/*
 * Builds the starting spec that plain carrier windows then complete: the outer controls member is
 * the layout table, while carrier.controls holds button and option ids.
 */
#include "waybill/fixed/plainfixedspec.h"

namespace mq {

FixedLayoutSpec plainFixedSpec(const char *formName, const QString &caption, ControlTable controls,
                               const LookupSpec &lookup)
{
    FixedLayoutSpec s{.carrier = {.formName = formName,
                                  .caption = caption,
                                  .controls = kUsualControls.with({.senderOn = nullptr, .senderOff = nullptr}),
                                  .overallX = kUsualOverallX,
                                  .overallY = kUsualOverallY},
                      .height = 7200,
                      .controls = controls,
                      .lookup = lookup};
    // Width is left at its default here; a window needing another sets it on the returned copy.
    s.deriveLines = DeriveLines::OnSelectionAndActivation;
    return s;
}

} // namespace mq
