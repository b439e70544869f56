#pragma once
// The STO, YTO and ZTO window tests: the frame of the window tests and these forms.
#include "support/windows/carrierwindows.h"
#include "support/windows/windowfixture.h"
#include "ui/datagrid.h"

namespace mq::test {

// The column of a table-driven test that runs in all three windows.
inline void formColumn(bool withRows = false)
{
    if (withRows)
        formRows({"stkd", "ytsd", "ztsd"});
    else
        formRows();
}

// Every printed box of an STO, YTO or ZTO window filled: a chosen customer, an item
// name, the SMS tick; nothing printed yet.
inline void fillWaybill(TestPlatform &p, FormWindow &w)
{
    gridOf(w)->clickRow(1);
    enter(w, QStringLiteral("Text15"), QStringLiteral("文件"));
    if (waybillSpec(w).showsMobiles)
        click(w, QStringLiteral("Check8"));
    p.recorder().clear();
}

} // namespace mq::test
