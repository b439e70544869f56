#include "waybill/yunda/ydky2.h"
#include "waybill/yunda/ydky.h"
#include <algorithm>

namespace mq {

namespace {

// No date; the item name and the signature share the bottom line.
const PrintField kPrint[] = {
    {"Text4", "text58", 1995, "text18", 1425, 11},  {"Text3", "text42", 1995, "text43", 1767, 11},
    {"Text30", "text20", 1425, "text21", 2280, 11}, {"Text9", "text44", 4560, "text55", 3420, 11},
    {"Text23", "text76", 7125, "text18", 1425, 11}, {"Text32", "text77", 9405, "text18", 1425, 11},
    {"Text25", "text79", 7125, "text43", 1767, 11}, {"Text2", "text78", 6555, "text21", 2280, 11},
    {"Text10", "text80", 9690, "text55", 3420, 11}, {"Text15", "text51", 3705, "text59", 6840, 11},
    {"Text17", "text61", 9120, "text67", 6840, 11},
};

// In file order; the six keys without a box move nothing here and are written
// back as read.
const LayoutKey kKeys[] = {
    {"text58", "Text40", Side::Sender, 0, Column::LeftRight},    {"text18", "Text54", Side::Sender, 0, Column::UpDown},
    {"text19", nullptr, Side::Sender, 0, Column::LeftRight, KeyKind::Carried},
    {"text20", "Text63", Side::Sender, 2, Column::LeftRight},    {"text21", "Text56", Side::Sender, 2, Column::UpDown},
    {"text42", "Text64", Side::Sender, 1, Column::LeftRight},    {"text43", "Text60", Side::Sender, 1, Column::UpDown},
    {"text44", "Text27", Side::Sender, 3, Column::LeftRight},    {"text55", "Text28", Side::Sender, 3, Column::UpDown},
    {"text57", nullptr, Side::Sender, 0, Column::LeftRight, KeyKind::Carried},
    {"text51", "Text68", Side::Sender, 4, Column::LeftRight},    {"text59", "Text69", Side::Sender, 4, Column::UpDown},
    {"text61", "Text70", Side::Sender, 5, Column::LeftRight},    {"text67", "Text71", Side::Sender, 5, Column::UpDown},
    {"text74", nullptr, Side::Sender, 0, Column::LeftRight, KeyKind::Carried},
    {"text75", nullptr, Side::Sender, 0, Column::LeftRight, KeyKind::Carried},
    {"text76", "Text29", Side::Recipient, 0, Column::LeftRight}, {"text77", "Text38", Side::Recipient, 1, Column::LeftRight},
    {"text78", "Text39", Side::Recipient, 3, Column::LeftRight}, {"text79", "Text41", Side::Recipient, 2, Column::LeftRight},
    {"text80", "Text65", Side::Recipient, 4, Column::LeftRight},
    {"text82", nullptr, Side::Sender, 0, Column::LeftRight, KeyKind::Carried},
    {"text83", nullptr, Side::Sender, 0, Column::LeftRight, KeyKind::Carried},
};

// The Yunda tab under its own title, without the date.
std::vector<ControlSpec> secondTab()
{
    const char *const dateControls[] = {"Text16", "Label9", "Text46", "Label10", "Text47", "Label19", "Text48", "Label20"};
    std::vector<ControlSpec> tab;
    for (ControlSpec c : ydky::waybill().tab) {
        if (std::any_of(std::begin(dateControls), std::end(dateControls), [&c](const char *d) { return qstrcmp(c.name, d) == 0; }))
            continue;
        if (qstrcmp(c.name, "Label1") == 0)
            c.caption = QStringLiteral("韵达快运二");
        tab.push_back(c);
    }
    return tab;
}

} // namespace

const WaybillSpec &ydky2::waybill()
{
    static const std::vector<ControlSpec> tab = secondTab();
    static const WaybillSpec spec = [] {
        WaybillSpec s = ydky::waybill();
        s.carrier.formName = "ydky2";
        s.carrier.caption = QStringLiteral("韵达快运二");
        s.callerTag = QStringLiteral("韵达快运二");
        s.title = QStringLiteral("韵达快运二");
        s.tabCaptions = QStringLiteral("韵达快运打印|韵达快运打印设置");
        s.carrier.print = kPrint;
        s.layout.keys = kKeys;
        s.layout.senderRows = {"寄件人", "单位名称", "地址", "联系电话", "内件名", "寄件人"};
        s.layout.recipientRows = {"收件人", "目的地", "单位名称", "地址", "联系电话"};
        s.tab = tab;
        s.carrier.roles = stoTabRoles(); // no origin, no date
        s.activation.dates = false;
        return s;
    }();
    return spec;
}

ydky2::ydky2(Platform &platform, QWidget *parent) : WaybillForm(platform, waybill(), parent) {}

} // namespace mq
