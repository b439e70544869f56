/*
 * Describes a parcel form whose party blocks run from name and phone through company to address,
 * on screen and in print alike. The control table from parties() is completed by
 * PostalParcelForm::controls, joined with kPrint in a layout and made into a spec by parcelSpec.
 * The spec is built at the first call of waybill() and reused by later windows. Screen places and
 * print places are separate tables, so moving a box on screen leaves its printed text where it
 * was.
 */
#include "parcels/gnptbg.h"
#include "waybill/core/fixedcontrols.h"

namespace mq {

namespace {

using namespace ctl;

// The recipient above the sender; in each block the name and phone line, then the
// company, then the address; the sender's post code last.
std::vector<ControlSpec> parties()
{
    // The box names are fixed by the shared fill table and roles of PostalParcelForm, which
    // address them by name: a box may move, but a new name would cut it off from its data. Below
    // the first row, labels stand 120 twips lower than their box, as Label12 at 3600 beside Text25
    // at 3480. Text3 starts further right than Text25 but keeps the right edge: 1560 + 3375 =
    // 4935.
    std::vector<ControlSpec> c = {
        label("Label13", QStringLiteral("姓名"), 600, 2880, 480),
        box("Text23", 1080, 2880, 1215, 315, ReadOnly),
        label("Label14", QStringLiteral("电话"), 2280, 2880, 600),
        box("Text29", 2880, 2880, 1935),
        {Kind::Label, "Label10", QStringLiteral("收    件    人"), 240, 3240, 255, 975},
        label("Label12", QStringLiteral("单位名称"), 600, 3600, 840),
        box("Text25", 1440, 3480, 3495, 315, ReadOnly),
        label("Label11", QStringLiteral("地址"), 600, 4200, 480),
        box("Text2", 1080, 4080, 3855, 315, ReadOnly),
        box("Text38", 1080, 4560, 3855, 315, Hidden),
        label("Label18", QStringLiteral("姓名"), 600, 5280, 480),
        box("Text4", 1080, 5160, 1215, 315, ReadOnly),
        label("Label19", QStringLiteral("电话"), 2400, 5280, 480),
        box("Text28", 2880, 5160, 1935),
        {Kind::Label, "Label15", QStringLiteral("发  件  人"), 240, 5400, 255, 975},
        label("Label17", QStringLiteral("单位名称"), 600, 5880, 840),
        box("Text3", 1560, 5760, 3375, 315, ReadOnly),
        label("Label16", QStringLiteral("地址"), 600, 6480, 480),
        box("Text30", 1080, 6360, 3855, 315, ReadOnly),
        label("Label20", QStringLiteral("邮政编码"), 2040, 6960, 840),
    };
    addPostCodeDigits(c, true, 600, 2400, 360);
    // Same top as Label20, and starting where that label ends: 2040 + 840 = 2880.
    addPostCodeDigits(c, false, 2880, 6960, 360);
    return c;
}

// Every item at 9 points. Recipient digits 349 then 350 twips apart, sender digits
// 250; the "是" tick 50 twips above the "否" tick.
const PrintField kPrint[] = {
    {"Text15", nullptr, 1678, nullptr, 2452, 9}, {"Text16", nullptr, 2027, nullptr, 2452, 9},
    {"Text17", nullptr, 2377, nullptr, 2452, 9}, {"Text18", nullptr, 2727, nullptr, 2452, 9},
    {"Text19", nullptr, 3077, nullptr, 2452, 9}, {"Text20", nullptr, 3427, nullptr, 2452, 9},
    {"Text23", nullptr, 2332, nullptr, 2915, 9}, {"Text29", nullptr, 4373, nullptr, 2915, 9},
    {"Text25", nullptr, 2624, nullptr, 3323, 9}, {"Text2", nullptr, 2624, nullptr, 3673, 9},
    {"Text38", nullptr, 2624, nullptr, 3973, 9}, {"Text4", nullptr, 2332, nullptr, 4489, 9},
    {"Text28", nullptr, 4373, nullptr, 4489, 9}, {"Text3", nullptr, 2624, nullptr, 4839, 9},
    {"Text30", nullptr, 2624, nullptr, 5189, 9}, {"Text9", nullptr, 4656, nullptr, 6042, 9},
    {"Text10", nullptr, 4906, nullptr, 6042, 9}, {"Text11", nullptr, 5156, nullptr, 6042, 9},
    {"Text12", nullptr, 5406, nullptr, 6042, 9}, {"Text13", nullptr, 5656, nullptr, 6042, 9},
    {"Text14", nullptr, 5906, nullptr, 6042, 9}, {"Text26", nullptr, 6996, nullptr, 2715, 9},
    {"Text27", nullptr, 6996, nullptr, 3198, 9}, {"Text32", nullptr, 7987, nullptr, 3856, 9},
    {"Text33", nullptr, 8862, nullptr, 3906, 9}, {"Text34", nullptr, 7579, nullptr, 4433, 9},
    {"Text35", nullptr, 6705, nullptr, 5364, 9}, {"Text36", nullptr, 8104, nullptr, 5364, 9},
    {"Text37", nullptr, 7113, nullptr, 5713, 9},
};

} // namespace

const FixedLayoutSpec &gnptbg::waybill()
{
    // The short name becomes the window caption and the lookup's tag, the longer one the title
    // label on the form. kPrint is held as a span, not copied, so it has to stay a table of static
    // lifetime.
    static const ParcelFormLayout kLayout{
        "gnptbg", QStringLiteral("国内普通包裹"),
        PostalParcelForm::controls(QStringLiteral("国内普通包裹详情单"), parties()), kPrint};
    static const FixedLayoutSpec spec = parcelSpec(kLayout);
    return spec;
}

gnptbg::gnptbg(Platform &platform, QWidget *parent) : PostalParcelForm(platform, waybill(), parent) {}

} // namespace mq
