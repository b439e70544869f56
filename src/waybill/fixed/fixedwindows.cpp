/*
 * Enters fifteen window classes in the registry it is handed, each under a string key spelled like
 * its class name.
 */
#include "waybill/fixed/fixedwindows.h"
#include "ui/windowregistry.h"
#include "waybill/fixed/cces.h"
#include "waybill/fixed/cywl.h"
#include "waybill/fixed/dtkd.h"
#include "waybill/fixed/emsgj.h"
#include "waybill/fixed/fkdwl.h"
#include "waybill/fixed/flsd.h"
#include "waybill/fixed/htky.h"
#include "waybill/fixed/lykd.h"
#include "waybill/fixed/qykd.h"
#include "waybill/fixed/wsbgjjy.h"
#include "waybill/fixed/xfhsd.h"
#include "waybill/fixed/yskd.h"
#include "waybill/fixed/zjs.h"
#include "waybill/fixed/zjsdsyd.h"
#include "waybill/fixed/ztky.h"

namespace mq {

// The registry stays with the caller and is only added to. A new window needs its header above and
// one line below, because add takes the class itself as a template argument. Keep keys distinct
// and equal to the form name in the window's spec, as "fkdwl" is.
void registerFixedWindows(WindowRegistry &registry)
{
    registry.add<htky>(QStringLiteral("htky"));
    registry.add<xfhsd>(QStringLiteral("xfhsd"));
    registry.add<cces>(QStringLiteral("cces"));
    registry.add<qykd>(QStringLiteral("qykd"));
    registry.add<fkdwl>(QStringLiteral("fkdwl"));
    registry.add<dtkd>(QStringLiteral("dtkd"));
    registry.add<ztky>(QStringLiteral("ztky"));
    registry.add<emsgj>(QStringLiteral("emsgj"));
    registry.add<yskd>(QStringLiteral("yskd"));
    registry.add<zjs>(QStringLiteral("zjs"));
    registry.add<cywl>(QStringLiteral("cywl"));
    registry.add<lykd>(QStringLiteral("lykd"));
    registry.add<flsd>(QStringLiteral("flsd"));
    registry.add<wsbgjjy>(QStringLiteral("wsbgjjy"));
    registry.add<zjsdsyd>(QStringLiteral("zjsdsyd"));
}

} // namespace mq
