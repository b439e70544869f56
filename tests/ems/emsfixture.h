#pragma once
// The EMS domestic, Sure and Nengda window tests: the frame of the window tests on
// records with post codes, these windows in the program's registry.
#include "support/windows/carrierwindows.h"
#include "support/windows/windowfixture.h"
#include "waybill/ems/emswindows.h"

namespace mq::test {

// The sender and the customers, with the post codes "310012" for the sender and
// "100871" for every customer.
inline bool seedEmsRecords(TestPlatform &p)
{
    return seedWaybillRecords(p) &&
           seedPostCodes(p.programFolder(), QStringLiteral("bssz"), QStringLiteral("310012")) &&
           seedPostCodes(p.programFolder(), QStringLiteral("khb"), QStringLiteral("100871"));
}

// A first customer whose address runs over two lines (24 characters).
inline const QList<CustomerRow> kLongAddress{
    {"上海远方贸易", "021", "55554444", "上海市黄浦区南京东路一百号远方大厦十二楼东", "上海", "黄浦", "赵六",
     "13700001111", "SHYFMY"},
    kCustomers[1],
};

// The customers of the print tests: the long address first, post codes "100871".
inline bool seedLongAddress(const QString &folder)
{
    return seedCustomers(folder, kLongAddress) && seedPostCodes(folder, QStringLiteral("khb"), QStringLiteral("100871"));
}

// Every printed box filled: an item name, and in the Nengda window the quantity,
// the insured amount and the "到付" tick.
inline void fillEmsWaybill(FormWindow &w, const QString &form)
{
    enter(w, QStringLiteral("Text26"), QStringLiteral("文件"));
    if (form == QLatin1String("gznd")) {
        enter(w, QStringLiteral("Text27"), QStringLiteral("2"));
        enter(w, QStringLiteral("Text41"), QStringLiteral("500"));
        pressTick(w, QStringLiteral("Check3"));
    }
}

} // namespace mq::test
