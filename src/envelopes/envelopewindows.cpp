#include "envelopes/envelopewindows.h"
#include "envelopes/fivetolm.h"
#include "ui/windowregistry.h"

namespace mq {

void registerEnvelopeWindows(WindowRegistry &registry)
{
    registry.add<fivetolm>(QStringLiteral("fivetolm"));
}

} // namespace mq
