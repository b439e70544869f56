#pragma once
#include "waybill/core/fixedlayoutspec.h"

namespace mq {

// A fixed-layout carrier without the sender switch, without the joined origin and
// destination lines and without the sender-contact copy, whose recipient lines are
// joined again at every activation: what the windows built on it share. Each
// window then names its own boxes, tables and differences.
FixedLayoutSpec plainFixedSpec(const char *formName, const QString &caption, ControlTable controls,
                               const LookupSpec &lookup);

} // namespace mq
