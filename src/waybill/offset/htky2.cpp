#include "waybill/offset/htky2.h"
#include "waybill/offset/ttkd.h"
#include <algorithm>

namespace mq {

namespace {

// The recipient's mobile and phone stand one above the other at the right; no
// destination.
const PrintField kPrint[] = {
    {"Text4", "text58", 1995, "text18", 1995, 11},  {"Text50", "text19", 4560, "text18", 1995, 11},
    {"Text3", "text42", 1710, "text43", 2565, 11},  {"Text30", "text20", 1710, "text21", 3420, 11},
    {"Text53", "text57", 1710, "text55", 4845, 11}, {"Text9", "text44", 3990, "text55", 4845, 11},
    {"Text23", "text76", 6270, "text18", 1995, 11}, {"Text25", "text79", 6840, "text43", 2565, 11},
    {"Text2", "text78", 6840, "text21", 3420, 11},  {"Text48", "text78", 6840, "text83", 3990, 11},
    {"Text24", "text89", 8835, "text90", 1710, 11}, {"Text10", "text89", 8835, "text80", 1995, 11},
    {"Text15", "text51", 1140, "text59", 5700, 11}, {"Text86", "text82", 2280, "text59", 5700, 11},
    {"Text17", "text61", 1710, "text67", 7410, 9},  {"Text16", "text74", 1995, "text75", 7695, 9},
    {"Text46", "text74", 2565, "text75", 7695, 9},  {"Text47", "text74", 2964, "text75", 7695, 9},
};

// The recipient keys between TTK's sender keys and its overall offset. text77
// moves nothing and has no box: it is written back as read.
const LayoutKey kRecipientKeys[] = {
    {"text76", "Text29", Side::Recipient, 0, Column::LeftRight},
    {"text77", nullptr, Side::Recipient, 0, Column::LeftRight, KeyKind::Carried},
    {"text78", "Text39", Side::Recipient, 3, Column::LeftRight}, {"text79", "Text41", Side::Recipient, 5, Column::LeftRight},
    {"text80", "Text65", Side::Recipient, 2, Column::UpDown},    {"text82", "Text45", Side::Sender, 7, Column::LeftRight},
    {"text83", "Text81", Side::Recipient, 4, Column::UpDown},    {"text89", "Text87", Side::Recipient, 1, Column::LeftRight},
    {"text90", "Text88", Side::Recipient, 1, Column::UpDown},
};

// TTK's keys with these recipient keys in place of its own.
std::vector<LayoutKey> hongtongKeys()
{
    const std::span<const LayoutKey> ttk = ttkd::waybill().layout.keys;
    auto recipientStart = std::find_if(ttk.begin(), ttk.end(), [](const LayoutKey &k) { return k.side == Side::Recipient; });
    std::vector<LayoutKey> keys(ttk.begin(), recipientStart);
    keys.insert(keys.end(), std::begin(kRecipientKeys), std::end(kRecipientKeys));
    keys.insert(keys.end(), ttk.end() - 2, ttk.end());
    return keys;
}

// TTK's waybill tab under its own title with the destination hidden: the recipient phone takes its
// place at the right end of the contact row, the mobile stands above it.
std::vector<ControlSpec> hongtongTab()
{
    const ControlTable ttk = ttkd::waybill().tab;
    std::vector<ControlSpec> tab(ttk.begin(), ttk.end());
    auto at = [&tab](const char *name) -> ControlSpec & {
        return *std::find_if(tab.begin(), tab.end(), [name](const ControlSpec &c) { return qstrcmp(c.name, name) == 0; });
    };
    const ControlSpec destination = at("Text32"), destinationLabel = at("Label15");
    const struct {
        const char *name;
        const ControlSpec &place;
        int up;
    } moves[] = {{"Label18", destinationLabel, 0}, {"Text10", destination, 0}, {"Label22", destinationLabel, 420},
                 {"Text24", destination, 420}};
    for (const auto &m : moves) {
        ControlSpec &c = at(m.name);
        c.left = m.place.left;
        c.top = m.place.top - m.up;
    }
    at("Label1").caption = QStringLiteral("鸿通快运");
    at("Text32").flags |= Hidden;
    at("Label15").flags |= Hidden;
    return tab;
}

} // namespace

const WaybillSpec &htky2::waybill()
{
    static const std::vector<ControlSpec> tab = hongtongTab();
    static const std::vector<LayoutKey> keys = hongtongKeys();
    static const WaybillSpec spec = [] {
        WaybillSpec s = ttkd::waybill();
        s.carrier.formName = "htky2";
        s.carrier.caption = QStringLiteral("鸿通快运");
        s.callerTag = QStringLiteral("鸿通快运");
        s.title = QStringLiteral("鸿通快运");
        s.carrier.print = kPrint;
        s.layout.keys = keys;
        s.layout.recipientRows = {"收件人", "手机", "联系电话", "地址", "地址二", "单位名称"};
        s.tab = tab;
        return s;
    }();
    return spec;
}

htky2::htky2(Platform &platform, QWidget *parent) : WaybillForm(platform, waybill(), parent)
{
    // "网址：" heads the address only where the settings give one.
    control(QStringLiteral("Label11"))->setVisible(!text(QStringLiteral("Label12")).isEmpty());
}

} // namespace mq
