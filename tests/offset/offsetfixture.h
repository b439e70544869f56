#pragma once
// The TTK, Hongtong, Yunda and drop-ship window tests: the frame of the window
// tests, its clock at 2026-03-07 09:05.
#include "support/windows/carrierwindows.h"
#include "support/windows/windowfixture.h"
#include "ui/datagrid.h"

namespace mq::test {

inline bool seedOffsetRecords(TestPlatform &p)
{
    p.fixedClock().time = QDateTime(QDate(2026, 3, 7), QTime(9, 5));
    return seedWaybillRecords(p);
}

// Every printed box filled: a chosen customer, an item name, a quantity, a long
// address where the address splits, the SMS tick where there is one; nothing
// printed yet.
inline void fillOffsetWaybill(TestPlatform &p, FormWindow &w)
{
    gridOf(w)->clickRow(1);
    enter(w, QStringLiteral("Text15"), QStringLiteral("文件"));
    if (w.box(QStringLiteral("Text86")))
        enter(w, QStringLiteral("Text86"), QStringLiteral("2"));
    if (w.box(QStringLiteral("Text48")) && waybillSpec(w).carrier.roles.recipientAddressLine2)
        enter(w, QStringLiteral("Text48"), QStringLiteral("二楼"));
    if (w.control(QStringLiteral("Check8")))
        click(w, QStringLiteral("Check8"));
    if (w.button(QStringLiteral("Command6")) && waybillSpec(w).carrier.controls.copyMobile)
        click(w, QStringLiteral("Command6"));
    p.recorder().clear();
}

} // namespace mq::test
