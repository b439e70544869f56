#include "waybill/yunda/dfkd.h"
#include "ui/controls.h"
#include "waybill/core/stofamilytab.h"
#include "waybill/core/stoztolayout.h"
#include "waybill/core/ztsd.h"

namespace mq {

namespace {

// ZTO's print table with the sender phone 285 twips higher.
std::vector<PrintField> dropShipPrint()
{
    const std::span<const PrintField> zto = ztsd::waybill().carrier.print;
    std::vector<PrintField> print(zto.begin(), zto.end());
    for (PrintField &f : print)
        if (qstrcmp(f.box, "Text9") == 0)
            f.y = 3420;
    return print;
}

// Enter walks through the boxes, the sender side first, and ends on "打印(&P)".
const EnterStep kEnterChain[] = {
    {"Text4", "Text50"},  {"Text50", "Text30"}, {"Text30", "Text3"},    {"Text3", "Text9"},    {"Text9", "Text53"},
    {"Text53", "Text15"}, {"Text15", "Text23"}, {"Text23", "Text32"},   {"Text32", "Text2"},   {"Text2", "Text25"},
    {"Text25", "Text10"}, {"Text10", "Text24"}, {"Text24", "Command3"}, {"Text40", "Command3"}, {"Text41", "Command2"},
};

const char *const kSenderBoxes[] = {"Text4", "Text50", "Text30", "Text3", "Text9", "Text53", "Text15"};
const char *const kRecipientBoxes[] = {"Text23", "Text32", "Text2", "Text25", "Text10", "Text24"};
const char *const kAllBoxes[] = {"Text4",  "Text50", "Text30", "Text3", "Text9",  "Text53", "Text23",
                                 "Text15", "Text32", "Text2",  "Text25", "Text10", "Text24"};
const ClearButton kClearButtons[] = {
    {"Command6", kSenderBoxes, "Text4"}, {"Command14", kRecipientBoxes, "Text23"}, {"Command15", kAllBoxes, "Text4"}};

// The STO family's tab with every box open to typing, without title and web
// address, and the clear buttons below the date.
std::vector<ControlSpec> dropShipTab(const WaybillSpec &spec)
{
    using namespace ctl;
    std::vector<ControlSpec> tab;
    for (ControlSpec c : stoFamilyTab(spec)) {
        if (qstrcmp(c.name, "Label1") == 0 || qstrcmp(c.name, "Label11") == 0 || qstrcmp(c.name, "Label12") == 0)
            continue;
        c.flags &= ~ReadOnly;
        tab.push_back(c);
    }
    tab.push_back(button("Command6", QStringLiteral("清除寄件人(&C)"), 1260, 7320, 1695, 495));
    tab.push_back(button("Command14", QStringLiteral("清除收件人(&D)"), 3120, 7320, 1695, 495));
    tab.push_back(button("Command15", QStringLiteral("全清除(&A)"), 4980, 7320, 1335, 495));
    return tab;
}

} // namespace

const WaybillSpec &dfkd::waybill()
{
    static const std::vector<PrintField> print = dropShipPrint();
    static std::vector<ControlSpec> tab;
    static const WaybillSpec spec = [] {
        // ZTO's fill, sender block, keys and editor rows.
        const WaybillSpec &zto = ztsd::waybill();
        WaybillSpec s{.carrier = {.formName = "dfkd",
                                  .caption = QStringLiteral("代发快递打印"),
                                  .roles = withSmsTick(stoFamilyRoles()),
                                  .signature = kStoFamilySignature,
                                  .controls = kStoFamilyControls,
                                  .overallX = kUsualOverallX,
                                  .overallY = kUsualOverallY}};
        s.callerTag = QStringLiteral("代发快递");
        s.refreshPhoneSeparator = QStringLiteral("--");
        s.carrier.fill = zto.carrier.fill;
        s.senderBlock = zto.senderBlock;
        s.carrier.print = print;
        s.layout.keys = stoZtoKeys();
        s.layout.senderRows = stoZtoSenderRows();
        s.layout.recipientRows = stoZtoRecipientRows();
        s.extraHidden = zto.extraHidden;
        tab = dropShipTab(s);
        s.tab = tab;
        s.tabCaptions = QStringLiteral("代发快递打印|代发打印设置");
        s.carrier.roles.siteLabel = nullptr; // the tab's web address is gone with its label
        s.carrier.enterChain = kEnterChain;
        s.clearButtons = kClearButtons;
        return s;
    }();
    return spec;
}

dfkd::dfkd(Platform &platform, QWidget *parent) : WaybillForm(platform, waybill(), parent) {}

} // namespace mq
