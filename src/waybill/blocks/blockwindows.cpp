/*
 * Ties the five font-block waybill classes to the string names they are registered under, each
 * name being spelled exactly like its class, in one call on the registry.
 */
#include "waybill/blocks/blockwindows.h"
#include "ui/windowregistry.h"
#include "waybill/blocks/bsky.h"
#include "waybill/blocks/dbkd.h"
#include "waybill/blocks/kjkd.h"
#include "waybill/blocks/sfkd.h"
#include "waybill/blocks/sfkd2.h"

namespace mq {

void registerBlockWindows(WindowRegistry &registry)
{
    registry.add<sfkd>(QStringLiteral("sfkd"));
    registry.add<sfkd2>(QStringLiteral("sfkd2"));
    registry.add<bsky>(QStringLiteral("bsky"));
    registry.add<kjkd>(QStringLiteral("kjkd"));
    registry.add<dbkd>(QStringLiteral("dbkd"));
}

} // namespace mq
