#include "waybill/fixed/zjs.h"
#include "waybill/core/fixedcontrols.h"
#include "waybill/core/ticks.h"
#include "waybill/fixed/zjsboxes.h"

namespace mq {

namespace {

using namespace ctl;

std::vector<ControlSpec> controls()
{
    auto row = fixedRow;
    std::vector<ControlSpec> c = {
        {Kind::Label, "Label1", QStringLiteral("宅急送"), 240, 120, 1800, 420, nullptr, "仿宋_GB2312", 15.75, Bold},
        label("Label2", QStringLiteral("全国统一服务热线：4006789000"), 2160, 240, 2880),
        // Payment and signature on the right half.
        label("Label25", QStringLiteral("付款方式"), 6600, row(1) + 30, 975),
        option("Option8", QStringLiteral("现结"), 7680, row(1), 855),
        option("Option7", QStringLiteral("月结"), 8640, row(1), 855),
        option("Option9", QStringLiteral("到付"), 9600, row(1), 855),
        option("Option3", QStringLiteral("打印签名"), 6600, row(3), 1575),
        option("Option4", QStringLiteral("不打印签名"), 8280, row(3), 1815),
    };
    addCaptioned(c, "Label10", QStringLiteral("寄件人签名"), 6600, row(2), 1095, "Text21", 2400);
    addSiteLabel(c, "Label11", 6600, 240);
    addSearchRow(c, {"Label13", "Text18", "Command6", "Command1", "Command2"}, 720);
    zjsboxes::addWaybillBoxes(c, nullptr, row(1));
    addPrintAndExit(c, 6600, row(5));
    addHeightHint(c, QStringLiteral("14"), 6600, row(7));
    addHidden(c, {"Text20", "Text14", "Text15", "Text5", "Text22", "Text6", "Text8", "Text1", "Text31", "Text7"});
    return c;
}

// The payment: a group of its own, so that the signature switch leaves the payment
// shown whose mark prints. Each option writes all three marks.
using T = TickOp;
const TickStep kCash[] = {{T::Mark, "Text20", kTickMark}, {T::Mark, "Text14", QString()}, {T::Mark, "Text15", QString()}};
const TickStep kAccount[] = {{T::Mark, "Text20", QString()}, {T::Mark, "Text14", kTickMark}, {T::Mark, "Text15", QString()}};
const TickStep kCollect[] = {{T::Mark, "Text20", QString()}, {T::Mark, "Text14", QString()}, {T::Mark, "Text15", kTickMark}};
const TickHandler kTicks[] = {{"Option8", kCash}, {"Option7", kAccount}, {"Option9", kCollect}};
const char *const kPayment[] = {"Option8", "Option7", "Option9"};
const OptionGroup kGroups[] = {{kPayment, "Option8", kCash}};

// Every activation: "现结" with its mark.
const TickStep kActivationTicks[] = {{T::Check, "Option8"}, {T::GroupMarks, "Option8"}};

// Items 1 to 19 of the ZJS paper, then "到付" and the signature; the destination's
// area code in 14 points, every other field in 9.
std::vector<PrintField> printTable()
{
    std::vector<PrintField> t = zjsboxes::printRows(9, false);
    t.push_back({"Text15", nullptr, 8664, nullptr, 4161, 9});
    t.push_back({"Text21", nullptr, 7695, nullptr, 5985, 9});
    return t;
}

} // namespace

const FixedLayoutSpec &zjs::waybill()
{
    static const std::vector<ControlSpec> kControls = controls();
    static const std::vector<PrintField> kPrint = printTable();
    static const FixedLayoutSpec spec = [] {
        FixedLayoutSpec s = zjsboxes::baseSpec("zjs", QStringLiteral("宅急送"), kControls);
        s.height = 7920;
        s.carrier.ticks = kTicks;
        s.optionGroups = kGroups;
        s.activationTicks = kActivationTicks;
        s.carrier.print = kPrint;
        return s;
    }();
    return spec;
}

zjs::zjs(Platform &platform, QWidget *parent) : FixedLayoutWaybillForm(platform, waybill(), parent) {}

} // namespace mq
