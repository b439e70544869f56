#include "customers/customerwindows.h"
#include "customers/companypicker.h"
#include "customers/khsz1.h"
#include "customers/khsz2.h"
#include "customers/khsz3.h"
#include "customers/khxxdr.h"
#include "customers/njsz1.h"
#include "customers/njsz2.h"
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
    registry.add<khsz1>(QStringLiteral("khsz1"));
    registry.add<khsz2>(QStringLiteral("khsz2"));
    registry.add<khsz3>(QStringLiteral("khsz3"));
    registry.add<njsz1>(QStringLiteral("njsz1"));
    registry.add<njsz2>(QStringLiteral("njsz2"));
    registry.add<khxxdr>(QStringLiteral("khxxdr"));
    registry.add<sjqk>(QStringLiteral("sjqk"));
}

} // namespace mq
