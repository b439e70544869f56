/*
 * Describes one parcel form as data: its party boxes on screen and the place and point size at
 * which each box's text prints. parties() gives the form's own controls,
 * PostalParcelForm::controls sets them among the shared ones, and parcelSpec turns that table and
 * kPrint into the spec the constructor passes down. Box names tie the tables together, so a name
 * in kPrint has to match a control from parties() or from the shared part.
 */
#include "parcels/gnkdbg.h"
#include "waybill/core/fixedcontrols.h"

namespace mq {

namespace {

using namespace ctl;

// The recipient above the sender; in each block the address, the company, then the
// name and phone line; the sender's post code last.
std::vector<ControlSpec> parties()
{
    // The numbers after a caption or box name are left, top and width in twips, and then a height
    // where one is given. Text2 and Text25 end at the same right edge: 1080 + 3855 = 1440 + 3495 =
    // 4935. Text38, the address's second line, is hidden on screen but still has its own place in
    // kPrint.
    std::vector<ControlSpec> c = {
        {Kind::Label, "Label10", QStringLiteral("收    件    人"), 240, 2880, 255, 975},
        label("Label11", QStringLiteral("地址"), 600, 2910, 480),
        box("Text2", 1080, 2880, 3855, 315, ReadOnly),
        box("Text38", 1080, 3240, 3855, 315, Hidden),
        label("Label12", QStringLiteral("单位名称"), 600, 3630, 840),
        box("Text25", 1440, 3600, 3495, 315, ReadOnly),
        label("Label13", QStringLiteral("姓名"), 600, 4050, 480),
        box("Text23", 1080, 4020, 1215, 315, ReadOnly),
        label("Label14", QStringLiteral("电话"), 2400, 4050, 480),
        box("Text29", 2880, 4020, 1935),
        {Kind::Label, "Label15", QStringLiteral("发  件  人"), 240, 4500, 255, 975},
        label("Label16", QStringLiteral("地址"), 600, 4530, 480),
        box("Text30", 1080, 4500, 3855, 315, ReadOnly),
        label("Label17", QStringLiteral("单位名称"), 600, 4890, 840),
        box("Text3", 1440, 4860, 3495, 315, ReadOnly),
        label("Label18", QStringLiteral("姓名"), 600, 5250, 480),
        box("Text4", 1080, 5220, 1215, 315, ReadOnly),
        label("Label19", QStringLiteral("电话"), 2400, 5250, 480),
        box("Text28", 2880, 5220, 1935),
        label("Label20", QStringLiteral("邮政编码"), 2040, 5610, 840),
    };
    addPostCodeDigits(c, true, 600, 2400, 360);
    // The flag selects the sender's digits here and the recipient's above. The digits start at
    // 2880, just where Label20 ends (2040 + 840).
    addPostCodeDigits(c, false, 2880, 5580, 360);
    return c;
}

// Recipient digits 349, 350, 350, 300 and 350 twips apart, sender digits 250.
const PrintField kPrint[] = {
    {"Text15", nullptr, 1678, nullptr, 2452, 9},  {"Text16", nullptr, 2027, nullptr, 2452, 9},
    {"Text17", nullptr, 2377, nullptr, 2452, 9},  {"Text18", nullptr, 2727, nullptr, 2452, 9},
    {"Text19", nullptr, 3027, nullptr, 2452, 9},  {"Text20", nullptr, 3377, nullptr, 2452, 9},
    {"Text2", nullptr, 2624, nullptr, 3035, 11},  {"Text38", nullptr, 2624, nullptr, 3335, 11},
    {"Text25", nullptr, 2041, nullptr, 3418, 9},  {"Text23", nullptr, 2377, nullptr, 4001, 11},
    {"Text29", nullptr, 4373, nullptr, 4001, 11}, {"Text30", nullptr, 2624, nullptr, 4493, 11},
    {"Text3", nullptr, 2041, nullptr, 4956, 9},   {"Text4", nullptr, 2377, nullptr, 5559, 11},
    {"Text28", nullptr, 4373, nullptr, 5559, 11}, {"Text9", nullptr, 4706, nullptr, 6042, 9},
    {"Text10", nullptr, 4956, nullptr, 6042, 9},  {"Text11", nullptr, 5206, nullptr, 6042, 9},
    {"Text12", nullptr, 5456, nullptr, 6042, 9},  {"Text13", nullptr, 5706, nullptr, 6042, 9},
    {"Text14", nullptr, 5956, nullptr, 6042, 9},  {"Text26", nullptr, 6896, nullptr, 2715, 9},
    {"Text27", nullptr, 6896, nullptr, 3198, 9},  {"Text32", nullptr, 7987, nullptr, 3906, 9},
    {"Text33", nullptr, 8862, nullptr, 3906, 9},  {"Text34", nullptr, 7579, nullptr, 4433, 9},
    {"Text35", nullptr, 6705, nullptr, 5364, 9},  {"Text36", nullptr, 8104, nullptr, 5364, 9},
    {"Text37", nullptr, 7113, nullptr, 5713, 9},
};

} // namespace

const FixedLayoutSpec &gnkdbg::waybill()
{
    // Declared before spec, which is built from it. Statics are destroyed in reverse order, so the
    // layout also outlives the spec at program end.
    static const ParcelFormLayout kLayout{
        "gnkdbg", QStringLiteral("国内快递包裹"),
        PostalParcelForm::controls(QStringLiteral("国内快递包裹详情单"), parties()), kPrint};
    static const FixedLayoutSpec spec = parcelSpec(kLayout);
    return spec;
}

// waybill() is static, so it can be called here before the object exists; all windows of this
// class share the one spec.
gnkdbg::gnkdbg(Platform &platform, QWidget *parent) : PostalParcelForm(platform, waybill(), parent) {}

} // namespace mq
