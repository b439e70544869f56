#pragma once
// The windows that print on a page of their own making (a size, a paper form or
// an orientation), and the STO waybill that prints on the printer's own paper:
// each opened as the main window opens it, printed once and closed.
#include "envelopes/fivetolm.h"
#include "labels/bqdy.h"
#include "support/windowtest.h"
#include "waybill/core/stkd.h"
#include "waybill/fixed/cywl.h"
#include "waybill/fixed/ztky.h"
#include "waybill/general/dhl.h"
#include "waybill/general/fedex.h"
#include "waybill/general/tnt.h"
#include "waybill/general/tytolmgj.h"
#include "waybill/general/tytolmgn.h"
#include "waybill/general/ups.h"

namespace mq::test {

struct PrintCase {
    const char *name;
    void (*print)(Platform &);
};

inline void printSto(Platform &p)
{
    pressAndClose<stkd>(p, "Command3");
}

// The envelope window, "横向打印" (the envelope across, a portrait page of 700 x 600 pt)
// or "纵向打印" (the page turned: 600 x 700 pt), then "打印C5(7)".
inline void printEnvelope(Platform &p, const char *orientationOption)
{
    pressAndClose<fivetolm>(p, "Command1", [orientationOption](fivetolm &w) { click(w, orientationOption); });
}

inline const PrintCase kPaperSettingWindows[] = {
    {"DHL", [](Platform &p) { pressAndClose<dhl>(p, "Command3"); }},
    {"TNT", [](Platform &p) { pressAndClose<tnt>(p, "Command3"); }},
    {"FedEx", [](Platform &p) { pressAndClose<fedex>(p, "Command3"); }},
    {"UPS", [](Platform &p) { pressAndClose<ups>(p, "Command3"); }},
    {"通用快递(国内)", [](Platform &p) { pressAndClose<tytolmgn>(p, "Command3"); }},
    {"通用快递(国际)", [](Platform &p) { pressAndClose<tytolmgj>(p, "Command3"); }},
    {"中铁快运", [](Platform &p) { pressAndClose<ztky>(p, "Command3"); }},
    {"长宇物流", [](Platform &p) { pressAndClose<cywl>(p, "Command3"); }},
    {"信封 横向打印", [](Platform &p) { printEnvelope(p, "Option3"); }},
    {"信封 纵向打印", [](Platform &p) { printEnvelope(p, "Option4"); }},
    {"标签 有剪切线", [](Platform &p) { pressAndClose<bqdy>(p, "Command2"); }},
};

} // namespace mq::test
