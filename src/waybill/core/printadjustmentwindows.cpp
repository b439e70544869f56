#include "waybill/core/printadjustmentwindows.h"

namespace mq {

const QStringList &windowsMovedByPrintAdjustment()
{
    static const QStringList forms = {
        QStringLiteral("bsky"), QStringLiteral("cces"), QStringLiteral("cywl"), QStringLiteral("dbkd"),
        QStringLiteral("dfkd"), QStringLiteral("dhl"), QStringLiteral("dtkd"), QStringLiteral("emsgj"),
        QStringLiteral("fedex"), QStringLiteral("fkdwl"), QStringLiteral("flsd"), QStringLiteral("gnkdbg"),
        QStringLiteral("gnptbg"), QStringLiteral("gznd"), QStringLiteral("htky"), QStringLiteral("kjkd"),
        QStringLiteral("lykd"), QStringLiteral("qykd"), QStringLiteral("sfkd"), QStringLiteral("stkd"),
        QStringLiteral("tnt"), QStringLiteral("ups"), QStringLiteral("wsbgjjy"), QStringLiteral("xfhsd"),
        QStringLiteral("ydky"), QStringLiteral("ydky2"), QStringLiteral("yskd"), QStringLiteral("zjs"),
        QStringLiteral("zjsdsyd"), QStringLiteral("ztky"), QStringLiteral("ztsd")};
    return forms;
}

} // namespace mq
