#pragma once
// The general-purpose waybill tests: the frame of the window tests on both sender
// rows (the English one last), the customers with post codes and countries.
#include "support/windows/carrierwindows.h"
#include "support/windows/windowfixture.h"

namespace mq::test {

inline bool seedGeneralRecords(TestPlatform &p)
{
    return seedGeneral(p.programFolder());
}

// The column of a test that runs in both windows, with one row each.
inline void bothForms()
{
    formRows({"tytolmgn", "tytolmgj"});
}

} // namespace mq::test
