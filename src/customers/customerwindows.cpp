#include "customers/customerwindows.h"
#include "customers/companypicker.h"
#include "customers/khxxdr.h"
#include "customers/njxz.h"
#include "customers/sjqk.h"
#include "customers/tqwy.h"
#include "ui/windowregistry.h"

namespace mq {

void registerCustomerWindows(WindowRegistry &registry)
{
    registry.add<xzgsmc>(QStringLiteral("xzgsmc"));
    registry.add<xzgsmcyw>(QStringLiteral("xzgsmcyw"));
    registry.add<njxz>(QStringLiteral("njxz"));
    registry.add<tqwy>(QStringLiteral("tqwy"));
    registry.add<khxxdr>(QStringLiteral("khxxdr"));
    registry.add<sjqk>(QStringLiteral("sjqk"));
}

} // namespace mq
